// The interface of the dungeon in a real window (under Xvfb with Mesa), over the home base:
// the message box asking with three answers, an event page with its speaker's face, the
// three party panels with one member down, one poisoned and a critical number rising, and
// the item window open on a weapon. Each picture must show what it is about where the layout
// puts it. With TORMINAZ_SCREENSHOT_DIR set the pictures are kept there; with
// TORMINAZ_WINDOW=WIDTHxHEIGHT they are drawn at that size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

#include "dungeon/panels/StatusVisualManager.h"
#include "menus/event/EventWindowClass.h"
#include "menus/hub/MenusManager.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/Window_info.h"
#include "support/TestAssets.h"
#include "DungeonInWindow.h"

TEST(WindowKitPicture, MessageBoxEventPanelsAndAWindowOverTheHomeBase) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    DungeonInWindow home;
    ASSERT_TRUE(home.Ready()) << "no window or no scene";
    const double area = PixelsPerCanvasArea();

    {
        SCOPED_TRACE("the question with three answers");
        home.scm->window_info->Open_choose("宝箱がある。どうする？", "開ける", "調べる", "やめる");
        home.Run(2);
        const TestWindow::Picture shot = home.Shot("message-three-answers.png");
        ASSERT_GT(shot.w, 0);
        // Three blue buttons in a row below the box, and the message in white on the box.
        for (float x : {260.0f, 480.0f, 700.0f})
            EXPECT_GT(CountIn(shot, x - 90, 270, x + 90, 310, ButtonBlue), static_cast<int>(3000 * area)) << x;
        EXPECT_GT(CountIn(shot, 200, 340, 760, 460, White), static_cast<int>(300 * area));
        home.scm->window_info->ForceClose();
    }
    {
        SCOPED_TRACE("an event page");
        home.scm->StartEventTalk("tutorial");
        home.Run(150);
        const TestWindow::Picture shot = home.Shot("event-page.png");
        // The mechanic's face on the left of the talk frame (her orange hair), the page text
        // in white beside it.
        EXPECT_GT(CountIn(shot, 30, 20, 230, 210, [](const std::uint8_t* px) {
                      return px[0] > 150 && px[1] > 70 && px[1] < 150 && px[2] < 90;
                  }),
                  static_cast<int>(500 * area));
        EXPECT_GT(CountIn(shot, 240, 100, 900, 200, White), static_cast<int>(800 * area));
        home.scm->evwc->Close();
    }
    {
        SCOPED_TRACE("the panels");
        PlayerState& state = home.State();
        state.GetCd(1).SetHp(0);
        state.GetCd(1).SetDown(true);
        state.GetCd(2).ailments.count[0] = 30;  // poisoned
        state.GetCd(2).SetHp(state.GetCd(2).GetMaxHp() / 5 - 1);
        for (StatusVisualManager* panel : home.scm->svm) panel->UpdateAll();
        home.scm->svm[1]->Animation_dead();
        home.Run(40);
        const glm::vec2 at = home.scm->svm[0]->GetPos() + glm::vec2(0.0f, 40.0f);
        home.hptm->SetHPText("128", at, engine::Color{1.0f, 0.15f, 0.1f, 1.0f}, true);
        home.Run(14);
        const TestWindow::Picture shot = home.Shot("panels-down-poisoned-critical.png");
        // The critical number in red over the first panel.
        EXPECT_GT(CountIn(shot, 20, 80, 280, 300, Red), static_cast<int>(150 * area));
        // The fallen member's panel darker than the first one.
        auto bright = [](const std::uint8_t* px) { return px[0] + px[1] + px[2] > 330; };
        EXPECT_LT(CountIn(shot, 280, 20, 520, 150, bright) * 3, CountIn(shot, 30, 20, 270, 150, bright));
        // The poisoned member's HP in red.
        EXPECT_GT(CountIn(shot, 600, 60, 770, 110, Red), static_cast<int>(60 * area));
    }
    {
        SCOPED_TRACE("the item window open on a weapon");
        PlayerState& state = home.State();
        const char* bag[] = {"cookie", "kinobou", "cake", "openmap", "analyze"};
        for (std::size_t i = 0; i < std::size(bag); ++i) state.GetBag()[i] = ItemInstance(bag[i], 0);
        home.scm->mem->Open_ItemWindow_BAG();
        ItemWindowManager& items = *home.scm->mem->iwm;
        for (int row = 0; row < 5; ++row) {
            items.SetSelNum(row);
            if (items.Selected() && items.Selected()->GetId() == "kinobou") break;
        }
        home.Run(3);
        const TestWindow::Picture shot = home.Shot("window-over-dungeon.png");
        // The window stands at the hub's place (480, 330): the selected row in blue across the
        // list on the left, the names in white, the detail in white on the right, the weapon's
        // action and the close button blue under it.
        const float rowY = 330.0f - 8.0f + ItemWindowManager::kRowTop - ItemWindowManager::kRowPitch * items.selSlot;
        EXPECT_GT(CountIn(shot, 40, rowY - 12, 450, rowY + 12, ButtonBlue), static_cast<int>(6000 * area));
        EXPECT_GT(CountIn(shot, 60, 340, 360, 500, White), static_cast<int>(300 * area));
        EXPECT_GT(CountIn(shot, 500, 300, 930, 500, White), static_cast<int>(300 * area));
        EXPECT_GT(CountIn(shot, 505, 200, 635, 236, ButtonBlue), static_cast<int>(2000 * area));
        EXPECT_GT(CountIn(shot, 800, 150, 924, 184, ButtonBlue), static_cast<int>(2000 * area));
    }
}

TEST(WindowKitPicture, TheEncounterBannerSweepsAcrossTheFloor) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    DungeonInWindow floor(0);
    ASSERT_TRUE(floor.Ready()) << "no window or no scene";
    floor.scm->StartEncount(false);
    floor.Run(40);  // swept in, holding
    const TestWindow::Picture shot = floor.Shot("encounter-banner.png");
    ASSERT_GT(shot.w, 0);
    // The green band across the middle of the screen, with its white text.
    auto green = [](const std::uint8_t* px) { return px[1] > 120 && px[1] > px[0] + 60 && px[1] > px[2] + 30; };
    EXPECT_GT(CountIn(shot, 0, 220, 960, 320, green), static_cast<int>(shot.w * shot.h / 20));
    EXPECT_GT(CountIn(shot, 200, 220, 760, 320, White), 100);
}
