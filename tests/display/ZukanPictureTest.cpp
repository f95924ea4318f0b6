// The encyclopedia in a real window (under Xvfb with Mesa), reached as the game reaches it
// and with the banner of the Android setting showing: the main sheet, the enemy list with one enemy
// defeated and chosen, its picture above its detail, beside locked rows; and the item list
// with a weapon's detail and its note. Then every shipped detail laid out in the interface
// font must fit its box, and every row's caption its row. TORMINAZ_SCREENSHOT_DIR and
// TORMINAZ_WINDOW as for the window kit's pictures; at 1920 x 1080 the pictures are kept with
// "-1080" in their names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameInWindow.h"
#include "InterfaceTextMeasure.h"
#include "app/InterfaceFont.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/data/MasterGameData.h"
#include "core/player/MasterPlayerData.h"
#include "engine/platform/Settings.h"
#include "engine/res/Resources.h"
#include "scenes/encyclopedia/ZukanMainWindow.h"
#include "scenes/encyclopedia/ZukanScene.h"
#include "scenes/encyclopedia/ZukanTexts.h"
#include "scenes/encyclopedia/Zukan_EnemyWindow.h"
#include "scenes/encyclopedia/Zukan_ItemWindow.h"
#include "scenes/loading/LoadingScene.h"
#include "support/TestAssets.h"
#include "TestWindow.h"

namespace {

// The game's own run in a window, on the Android setting, brought into the encyclopedia.
class ZukanInWindow : public GameInWindow {
public:
    ZukanInWindow() : GameInWindow("encyclopedia") {
        if (!Open()) return;
        engine::Settings::Current().Set("platform", "android");
        RegisterLoading({"TitleScene", "DungeonScene", "HowtoScene"});
        Scenes().Register(ZukanScene::kName, [](engine::Scene& s) { ZukanScene::Build(s); });
        Start(LoadingScene::kName);
        RunUntil([this] { return InScene("TitleScene"); }, 60);
    }

    // Into the encyclopedia; false when its sheets are not there.
    bool Enter() {
        if (!MasterGameData::Find()) return false;
        MasterGameData::Find()->LoadNextScene(ZukanScene::kName, true);
        if (!RunUntil([this] { return Find<Zukan_ItemWindow>() != nullptr; }, 200)) return false;
        Run(3);
        zmw = Find<ZukanMainWindow>();
        zew = Find<Zukan_EnemyWindow>();
        ziw = Find<Zukan_ItemWindow>();
        return zmw && zew && ziw;
    }

    ZukanMainWindow* zmw = nullptr;
    Zukan_EnemyWindow* zew = nullptr;
    Zukan_ItemWindow* ziw = nullptr;
};

// Anything but the dark blue of the window frames: the picture's own colours.
bool Drawn(const std::uint8_t* p) { return p[0] > 120 || p[1] > 120 || p[2] > 170; }

}  // namespace

TEST(ZukanPicture, TheEnemyListWithAPictureAndTheItemListWithADetail) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    const double area = PixelsPerCanvasArea();
    ZukanInWindow zukan;
    ASSERT_TRUE(zukan.Enter()) << "no window or no encyclopedia";
    PlayerState& player = MasterPlayerData::It()->State();
    const MasterGameData& data = *MasterGameData::It();
    {
        SCOPED_TRACE("the main sheet");
        const TestWindow::Picture shot = zukan.Shot("zukan-main.png");
        ASSERT_GT(shot.w, 0);
        for (float y : {350.0f, 270.0f, 170.0f}) EXPECT_GT(ButtonAt(shot, 480, y), static_cast<int>(2500 * area)) << y;
        EXPECT_GT(CountIn(shot, 640, 0, 960, 50, Drawn), static_cast<int>(3000 * area)) << "the banner";
    }
    {
        SCOPED_TRACE("the enemy list");
        // The fourth enemy, which has a note, defeated a few times; the others still locked.
        const EnemyDef& shown = data.GetEbd()[3];
        ASSERT_FALSE(shown.GetSpecialText().empty());
        player.zc.AddDefeat(shown.GetId(), 3);
        zukan.zmw->ActBt_Zenemy();
        zukan.zew->ActBt_Ones(3);
        zukan.Run(4);
        const TestWindow::Picture shot = zukan.Shot("zukan-enemy.png");
        const glm::vec2 box = ZukanScene::kPictureArea;
        EXPECT_GT(CountIn(shot, 670 - box.x / 2, 298, 670 + box.x / 2, 298 + box.y, Drawn), static_cast<int>(8000 * area))
            << "the picture";
        EXPECT_GT(CountIn(shot, 400, 90, 940, 290, White), static_cast<int>(1500 * area)) << "the detail";
        EXPECT_GT(CountIn(shot, 400, 90, 940, 290, Yellow), static_cast<int>(200 * area)) << "the note";
        // Row 3 (the defeated enemy) in white, row 0 dimmed as locked.
        EXPECT_GT(CountIn(shot, 25, 250, 365, 286, White), static_cast<int>(400 * area)) << "the defeated row";
        EXPECT_LT(CountIn(shot, 25, 400, 365, 436, White), static_cast<int>(100 * area)) << "a locked row";
        EXPECT_GT(CountIn(shot, 640, 0, 960, 50, Drawn), static_cast<int>(3000 * area)) << "the banner";
    }
    {
        SCOPED_TRACE("the item list");
        // The first weapon with a note, and its page found but for one row.
        const auto& items = data.GetIbdList();
        std::size_t weapon = 0;
        while (weapon < items.size() &&
               !(items[weapon].IsCategory(ItemCategory::WEAPON) && items[weapon].GetSpecialText() != "-"))
            ++weapon;
        ASSERT_LT(weapon, items.size());
        const std::size_t page = weapon / 6;
        const std::size_t locked = weapon % 6 == 0 ? weapon + 1 : page * 6;
        for (std::size_t i = page * 6; i < page * 6 + 6 && i < items.size(); ++i)
            if (i != locked) player.zc.SetFound(items[i].GetId());
        zukan.zew->ActBt_back();
        zukan.zmw->ActBt_Zitem();
        zukan.ziw->page = static_cast<int>(page);
        zukan.ziw->DrawPage();
        zukan.ziw->ActBt_Ones(static_cast<int>(weapon % 6));
        zukan.Run(4);
        const TestWindow::Picture shot = zukan.Shot("zukan-item.png");
        EXPECT_GT(CountIn(shot, 400, 90, 940, 520, White), static_cast<int>(4000 * area)) << "the detail";
        EXPECT_GT(CountIn(shot, 400, 90, 940, 520, Yellow), static_cast<int>(200 * area)) << "the note";
        EXPECT_GT(CountIn(shot, 25, 455, 365, 530, White), static_cast<int>(800 * area)) << "the header";
    }
}

TEST(ZukanPicture, EveryShippedDetailFitsItsBoxAndEveryCaptionItsRow) {
    TestAssets::Use();
    const auto font = engine::Resources::Current().Resolve(kInterfaceFont, {".ttf"});
    ASSERT_TRUE(font) << "no interface font among the assets";
    MasterDataTables tables;
    MasterDataFiles::LoadInto(tables, TORMINAZ_SOURCE_ASSETS);
    struct Box {
        const char* what;
        glm::vec2 size;
        float spacing;
        bool oneLine;
        std::vector<std::string> texts;
    };
    Box enemies{"enemy detail", ZukanScene::kEnemyDetailSize, ZukanScene::kDetailLineSpacing, false, {}};
    Box items{"item detail", ZukanScene::kItemDetailSize, ZukanScene::kDetailLineSpacing, false, {}};
    Box rows{"row caption", ZukanScene::kRowCaptionSize, 1.0f, true, {}};
    int index = 0;
    for (const EnemyDef& e : tables.GetEbd()) {
        enemies.texts.push_back(ZukanTexts::EnemyDetail(e, 9999));
        rows.texts.push_back(ZukanTexts::Caption(index++, e.GetName(), true));
    }
    index = 0;
    for (const ItemDef& d : tables.GetIbdList()) {
        items.texts.push_back(ZukanTexts::ItemDetail(d, true));
        rows.texts.push_back(ZukanTexts::Caption(index++, d.GetName(), true));
    }
    for (int windowHeight : {720, 1080}) {
        InterfaceTextMeasure m(font->string(), windowHeight);
        ASSERT_TRUE(m.Ok());
        const int px = m.PixelSize();
        for (const Box* box : {&enemies, &items, &rows}) {
            const float line = m.LineHeight() * box->spacing;
            for (const std::string& text : box->texts) {
                const std::size_t drawn = m.DrawnLines(text, box->size.x, box->spacing, true);
                const std::size_t lines = std::count(text.begin(), text.end(), '\n') + 1;
                const float used = static_cast<float>(std::max(drawn, lines)) * line;
                if (box->oneLine)
                    EXPECT_EQ(drawn, 1u) << box->what << " at " << px << " px wraps:\n" << text;
                else
                    EXPECT_LE(used, box->size.y) << box->what << " at " << px << " px runs over its box:\n" << text;
            }
        }
    }
}
