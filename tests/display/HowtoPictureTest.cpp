// The how-to scene in a real window (under Xvfb with Mesa), reached from the title through the
// loading scene as the game reaches it: the main sheet with its nine categories, and a category
// with its longest entry chosen. Also, with the interface font itself, every shipped entry laid
// out in the entry box: it must fit the box, and every title must fit its row, at 1280 x 720
// and at 1920 x 1080. TORMINAZ_SCREENSHOT_DIR and TORMINAZ_WINDOW as for the window kit's
// pictures; at 1920 x 1080 the pictures are kept with "-1080" in their names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "GameInWindow.h"
#include "InterfaceTextMeasure.h"
#include "app/InterfaceFont.h"
#include "core/data/MasterGameData.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "scenes/howto/HowtoCategory.h"
#include "scenes/howto/HowtoCategoryView.h"
#include "scenes/howto/HowtoMainSheet.h"
#include "scenes/howto/HowtoPageReader.h"
#include "scenes/howto/HowtoScene.h"
#include "scenes/howto/HowtoSceneManager.h"
#include "scenes/loading/LoadingScene.h"
#include "support/TestAssets.h"
#include "TestWindow.h"

namespace {

// The how-to scene of the game's own run in a window, opened from the title's placeholder.
class HowtoInWindow : public GameInWindow {
public:
    HowtoInWindow() : GameInWindow("howto") {
        if (!Open()) return;
        RegisterLoading({"TitleScene", "DungeonScene"});
        Scenes().Register(HowtoScene::kName, HowtoScene::Build);
        Start(LoadingScene::kName);
        if (!RunUntil([this] { return InScene("TitleScene"); }, 60)) return;
        if (MasterGameData* game = MasterGameData::Find()) game->LoadNextScene(HowtoScene::kName, true);
        RunUntil([this] { return (manager = Find<HowtoSceneManager>()) != nullptr; }, 200);
        Run(3);
    }

    HowtoSceneManager* manager = nullptr;
};

// The shipped pages, each read as the scene reads it; a fault logged by the reader fails.
std::vector<std::vector<TextPair>> ShippedPages() {
    std::vector<std::string> faults;
    engine::ScopedLogSink sink([&faults](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) faults.emplace_back(line);
    });
    std::vector<std::vector<TextPair>> pages;
    for (const auto& c : HowtoSceneManager::kCategories) {
        const auto asset = engine::Resources::Current().LoadText(c.page);
        pages.push_back(asset ? HowtoPageReader::Read(c.page, asset->text) : std::vector<TextPair>{});
        EXPECT_FALSE(pages.back().empty()) << c.page;
    }
    for (const std::string& f : faults) ADD_FAILURE() << f;
    return pages;
}

}  // namespace

TEST(HowtoPicture, EveryShippedEntryFitsItsBoxAndEveryTitleItsRow) {
    TestAssets::Use();
    const auto font = engine::Resources::Current().Resolve(kInterfaceFont, {".ttf"});
    ASSERT_TRUE(font) << "no interface font among the assets";
    const auto pages = ShippedPages();
    // The caption box of a button is the button; a little room is left at each end.
    const float rowRoom = 270.0f - 16.0f;
    const glm::vec2 box = HowtoScene::kDetailTextSize;
    for (int windowHeight : {720, 1080}) {
        SCOPED_TRACE(std::to_string(windowHeight) + " lines");
        InterfaceTextMeasure m(font->string(), windowHeight);
        ASSERT_TRUE(m.Ok());
        for (std::size_t c = 0; c < pages.size(); ++c) {
            const char* page = HowtoSceneManager::kCategories[c].page;
            EXPECT_LE(m.Width(HowtoSceneManager::kCategories[c].caption, false), 260.0f - 16.0f) << page;
            for (const TextPair& entry : pages[c]) {
                const std::string text = HowtoCategoryView::DetailText(entry);
                EXPECT_LE(m.Height(text, box.x, false), box.y) << page << ": " << entry.texts[0];
                EXPECT_LE(m.Width(entry.texts[0], false), rowRoom) << page << ": " << entry.texts[0];
            }
        }
    }
}

TEST(HowtoPicture, TheMainSheetAndACategoryWithItsLongestEntry) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    const double area = PixelsPerCanvasArea();
    HowtoInWindow howto;
    ASSERT_NE(howto.manager, nullptr) << "no window or no how-to scene";
    HowtoSceneManager& m = *howto.manager;
    ASSERT_NE(m.hms, nullptr);
    ASSERT_NE(m.hct, nullptr);
    {
        SCOPED_TRACE("the main sheet");
        const TestWindow::Picture shot = howto.Shot("howto-main.png");
        ASSERT_GT(shot.w, 0);
        // The nine buttons in three rows of three, and the back button under them.
        for (int i = 0; i < 9; ++i) {
            const float x = 480.0f + 290.0f * static_cast<float>(i % 3 - 1);
            const float y = 270.0f + 70.0f - 86.0f * static_cast<float>(i / 3);
            EXPECT_GT(ButtonAt(shot, x, y), static_cast<int>(1500 * area)) << "category " << i;
            EXPECT_GT(CountIn(shot, x - 100, y - 14, x + 100, y + 14, White), static_cast<int>(60 * area))
                << "the caption of category " << i;
        }
        EXPECT_GT(ButtonAt(shot, 480.0f, 80.0f), static_cast<int>(1500 * area)) << "もどる";
        EXPECT_GT(CountIn(shot, 380, 440, 580, 480, White), static_cast<int>(150 * area)) << "the title";
    }
    {
        SCOPED_TRACE("a category with its longest entry chosen");
        // The category and entry whose text runs longest.
        int category = 0, entry = 0;
        std::size_t longest = 0;
        for (int c = 0; c < 9; ++c)
            for (std::size_t e = 0; e < m.Entries(c).size(); ++e)
                if (const std::size_t n = m.Entries(c)[e].texts[1].size(); n > longest) {
                    longest = n;
                    category = c;
                    entry = static_cast<int>(e);
                }
        m.hms->ActBt_Category(category);
        HowtoCategory& page = *m.hct;
        while (entry - page.scrollTop >= HowtoCategory::kRows) page.ScrDown();
        page.ActBt_Ones(entry - page.scrollTop);
        howto.Run(3);
        const TestWindow::Picture shot = howto.Shot("howto-page.png");
        ASSERT_GT(shot.w, 0);
        const glm::vec2 at = glm::vec2{480.0f, 270.0f} + HowtoScene::kDetailFrameAt;
        const glm::vec2 half = HowtoScene::kDetailFrameSize * 0.5f;
        EXPECT_GT(CountIn(shot, at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y, White),
                  static_cast<int>(2000 * area))
            << "the entry's text in its frame";
        EXPECT_GT(CountIn(shot, 240, 440, 720, 530, White), static_cast<int>(150 * area)) << "the heading";
        EXPECT_GT(ButtonAt(shot, 162.0f, 404.0f), static_cast<int>(1500 * area)) << "the first row";
        EXPECT_GT(ButtonAt(shot, 95.0f, 507.0f), static_cast<int>(1500 * area)) << "もどる";
    }
}
