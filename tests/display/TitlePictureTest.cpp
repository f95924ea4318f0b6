// The title screen in a real window (under Xvfb with Mesa): the gate's panel with the update
// request and the note of a kept-aside save, the information text, the title menu, the
// warning and the extra options. Each picture must show the logo, and the panel or button of
// its moment where the layout puts it; then a start whose save fails, told on the black screen,
// and the opening's first page that follows. TORMINAZ_SCREENSHOT_DIR and TORMINAZ_WINDOW as for
// the window kit's pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "GameInWindow.h"
#include "core/save/SaveDataBase.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/opening/OpeningScene.h"
#include "scenes/opening/OpeningSceneManager.h"
#include "scenes/title/TitleScene.h"
#include "scenes/title/TitleSceneManager.h"
#include "support/TestAssets.h"
#include "TestWindow.h"

namespace {

bool LogoGold(const std::uint8_t* p) { return p[0] > 220 && p[1] > 180 && p[1] < 240 && p[2] < 150; }

// The title of the game's own run in a window, its gate answered at once (no addresses).
class TitleInWindow : public GameInWindow {
public:
    TitleInWindow() : GameInWindow("title") {
        if (!Open()) return;
        TitleSceneManager::Requests nowhere;
        nowhere.versionAddress = [] { return std::optional<std::string>(); };
        nowhere.infoAddress = nowhere.versionAddress;
        RegisterLoading({"DungeonScene", "HowtoScene", "ZukanScene"});
        Scenes().Register(OpeningScene::kName, OpeningScene::Build);
        Scenes().Register(TitleScene::kName, [nowhere](engine::Scene& s) { TitleScene::Build(s, nowhere); });
        Start(LoadingScene::kName);
        for (int i = 0; i < 30 && !manager; ++i) {
            Run(1);
            manager = Find<TitleSceneManager>();
        }
        Run(3);
    }

    TitleSceneManager* manager = nullptr;
};

}  // namespace

TEST(TitlePicture, TheGatePanelTheMenuTheWarningTheExtraOptionsAndTheStart) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    const double area = PixelsPerCanvasArea();
    TitleInWindow title;
    ASSERT_NE(title.manager, nullptr) << "no window or no title";
    TitleSceneManager& m = *title.manager;
    // The logo's box (top centre-left) and the start button's, in canvas units.
    auto logo = [&](const TestWindow::Picture& shot) { return CountIn(shot, 60, 370, 520, 500, LogoGold); };
    auto start = [&](const TestWindow::Picture& shot) { return CountIn(shot, 380, 35, 580, 80, ButtonBlue); };
    auto panelText = [&](const TestWindow::Picture& shot) { return CountIn(shot, 200, 100, 760, 390, White); };
    {
        SCOPED_TRACE("the update request, with the note of a kept-aside save");
        m.VersionNewer("1.3");
        m.text_notice->text = std::string(TitleSceneManager::kUnreadableLead) +
                              "/home/player/.local/share/Qev/Qev.pavoskelrim.savedata.json.unreadable-20260101-093000";
        m.sheet_notice->SetActive(true);
        title.Run(3);
        const TestWindow::Picture shot = title.Shot("title-update.png");
        ASSERT_GT(shot.w, 0);
        EXPECT_GT(panelText(shot), static_cast<int>(3000 * area));
        EXPECT_GT(CountIn(shot, 400, 110, 560, 160, ButtonBlue), static_cast<int>(3000 * area)) << "ストアにGO";
        EXPECT_GT(CountIn(shot, 30, 420, 930, 500, [](const std::uint8_t* p) { return p[0] > 200 && p[2] < 170; }),
                  static_cast<int>(1500 * area))
            << "the note in its warm colour";
        EXPECT_EQ(start(shot), 0);
    }
    {
        SCOPED_TRACE("the information text");
        m.sheet_notice->SetActive(false);
        m.InfoReceived("お知らせ\n\n新しいフロアを追加しました。\nイベントは来週まで開催中です。");
        title.Run(3);
        const TestWindow::Picture shot = title.Shot("title-info.png");
        EXPECT_GT(logo(shot), static_cast<int>(2000 * area));
        EXPECT_GT(panelText(shot), static_cast<int>(1500 * area));
        EXPECT_EQ(start(shot), 0);
    }
    {
        SCOPED_TRACE("the title menu");
        m.BtAct_info();
        title.Run(3);
        const TestWindow::Picture shot = title.Shot("title-main.png");
        EXPECT_GT(logo(shot), static_cast<int>(2000 * area));
        EXPECT_GT(start(shot), static_cast<int>(3000 * area));
        EXPECT_GT(CountIn(shot, 20, 10, 170, 56, ButtonBlue), static_cast<int>(1500 * area)) << "その他";
        EXPECT_GT(CountIn(shot, 760, 5, 950, 35, White), static_cast<int>(100 * area)) << "the version";
        EXPECT_LT(CountIn(shot, 240, 300, 720, 360, White), static_cast<int>(100 * area)) << "no panel over the sky";
    }
    {
        SCOPED_TRACE("the warning");
        m.BTAct_Start();
        title.Run(3);
        const TestWindow::Picture shot = title.Shot("title-warn.png");
        EXPECT_GT(panelText(shot), static_cast<int>(2000 * area));
        EXPECT_EQ(start(shot), 0);
        m.state = TitleState::MAIN;  // back to the menu without starting
        m.sheet_warn->SetActive(false);
    }
    {
        SCOPED_TRACE("the extra options");
        m.Open_ExOption();
        title.Run(3);
        const TestWindow::Picture shot = title.Shot("title-exoption.png");
        for (float x : {345.0f, 630.0f})
            EXPECT_GT(CountIn(shot, x - 60, 180, x + 60, 220, ButtonBlue), static_cast<int>(2000 * area)) << x;
        EXPECT_EQ(CountIn(shot, 20, 10, 170, 56, ButtonBlue), 0) << "the extra-options button is parked";
    }
    {
        SCOPED_TRACE("a failed save told on the black screen");
        m.ActExOptionCancel();
        // A folder where the save file belongs: the file cannot be put there.
        std::filesystem::create_directories(title.DataFolder() /
                                            (engine::Platform::CompanyName() + SaveDataBase::kFileNameSuffix) / "inside");
        m.BTAct_Start();
        title.Run(2);
        m.BTAct_warn();
        ASSERT_TRUE(title.RunUntil([&] { return m.text_savefail && m.text_savefail->Object().ActiveInHierarchy(); }, 200));
        title.Run(30);
        const TestWindow::Picture shot = title.Shot("title-savefail.png");
        EXPECT_GT(CountIn(shot, 180, 200, 780, 340, White), static_cast<int>(1500 * area)) << "the message";
        EXPECT_EQ(logo(shot), 0) << "the screen is black under it";
    }
    {
        SCOPED_TRACE("the opening's first page");
        OpeningSceneManager* opening = nullptr;
        ASSERT_TRUE(title.RunUntil([&] { return (opening = title.Find<OpeningSceneManager>()) != nullptr; }, 400));
        ASSERT_TRUE(title.RunUntil([&] { return opening->state == OpeningState::MAIN; }, 200));
        title.Run(90);
        const TestWindow::Picture shot = title.Shot("opening.png");
        EXPECT_GT(CountIn(shot, 220, 20, 920, 210, White), static_cast<int>(1000 * area)) << "the page's text";
        EXPECT_GT(CountIn(shot, 40, 20, 220, 210, [](const std::uint8_t* p) { return p[0] > 200 && p[2] > 200; }),
                  static_cast<int>(2000 * area))
            << "the speaker's face";
    }
}
