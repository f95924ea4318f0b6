// The member change in a real window (under Xvfb with Mesa) at the home base: the main sheet
// with a party slot picked, its panel lit under the sheet, and the roster page of the locked
// characters, one of them just unlocked; then an emptied slot picked, which the sheet offers to
// fill ("加入させる") and cannot release. Each picture must show what it is about where the
// layout puts it, clear of the party panels. TORMINAZ_SCREENSHOT_DIR and TORMINAZ_WINDOW as
// for the window kit's pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/party/MemberChangeWindowManager.h"
#include "support/TestAssets.h"
#include "DungeonInWindow.h"

namespace {

// The highlight frame's inner line.
bool Amber(const std::uint8_t* px) { return px[0] > 120 && px[0] < 165 && px[1] > 75 && px[1] < 115 && px[2] < 50; }

}  // namespace

TEST(MemberChangePicture, APickedSlotTheLockedRosterAndAnEmptySlot) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    DungeonInWindow home;
    ASSERT_TRUE(home.Ready()) << "no window or no scene";
    PlayerState& state = home.State();
    MenusManager& hub = *home.scm->mem;
    MemberChangeWindowManager& mc = *hub.mcwm;
    const double area = PixelsPerCanvasArea();
    auto at_least = [area](int n) { return static_cast<int>(n * area); };
    // The party panels' highlight frames: slot k's frame just above the top of its panel.
    auto lit = [](const TestWindow::Picture& shot, int k) {
        const float x = 60.0f + 250.0f * static_cast<float>(k);
        return CountIn(shot, x, 137, x + 140, 143, Amber);
    };
    // "dravix" unlocked, "morqetta" and "perumo" not.
    state.record.OpenBox(40);
    {
        SCOPED_TRACE("a slot picked");
        hub.Open_MemberChange();
        hub.SetSelCharaNum(1);
        home.Run(40);
        const TestWindow::Picture shot = home.Shot("member-change-main.png");
        ASSERT_GT(shot.w, 0);
        // The sheet at the hub's centre (330): title, hint and the three controls, all usable.
        EXPECT_GT(CountIn(shot, 330, 395, 630, 430, White), at_least(400));
        EXPECT_GT(CountIn(shot, 180, 335, 780, 362, White), at_least(800));
        for (float x : {240.0f, 480.0f, 720.0f})
            EXPECT_GT(CountIn(shot, x - 100, 240, x + 100, 280, ButtonBlue), at_least(5000)) << x;
        // Only the picked slot's panel is lit, in full view under the sheet.
        EXPECT_GT(lit(shot, 1), at_least(200));
        EXPECT_LT(lit(shot, 0), at_least(30));
        EXPECT_LT(lit(shot, 2), at_least(30));
    }
    {
        SCOPED_TRACE("the locked page");
        mc.ActChange();
        mc.PlusPage();
        mc.PlusPage();
        home.Run(3);
        const TestWindow::Picture shot = home.Shot("member-change-roster.png");
        ASSERT_GT(shot.w, 0);
        // Rows at y 452, 330 and 208; their buttons at x 710, 28 above and below.
        const float rows[] = {452.0f, 330.0f, 208.0f};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const float y = rows[k];
            // Every row carries its yellow note: unlocked on the first, the condition on the others.
            EXPECT_GT(CountIn(shot, 20, y - 58, 560, y + 58, Yellow), at_least(400));
            // The unlocked row takes presses; the locked rows' buttons are grey.
            for (float by : {y + 28, y - 28}) {
                EXPECT_EQ(CountIn(shot, 650, by - 20, 770, by + 20, ButtonBlue) > at_least(3000), k == 0) << by;
                EXPECT_EQ(CountIn(shot, 650, by - 20, 770, by + 20, Grey) > at_least(3000), k != 0) << by;
            }
        }
        // The unlocked row shows four lines of text, the last one inside its frame.
        EXPECT_GT(CountIn(shot, 30, 470, 360, 495, White), at_least(250));
        EXPECT_GT(CountIn(shot, 30, 398, 430, 412, Yellow), at_least(150));
        // The page line, the page buttons and the back button in the right column.
        EXPECT_GT(CountIn(shot, 800, 460, 935, 490, White), at_least(250));
        EXPECT_GT(CountIn(shot, 805, 405, 925, 440, ButtonBlue), at_least(3000));
        EXPECT_GT(CountIn(shot, 800, 160, 935, 200, ButtonBlue), at_least(4000));
        // The picked slot stays lit below the sheet.
        EXPECT_GT(lit(shot, 1), at_least(200));
    }
    {
        SCOPED_TRACE("an empty slot picked");
        mc.ActMcsCancel();
        hub.SetSelCharaNum(2);
        mc.ActRelease();
        hub.SetSelCharaNum(2);
        home.Run(40);
        const TestWindow::Picture shot = home.Shot("member-change-empty.png");
        ASSERT_FALSE(state.GetCd(2).IsPresent());
        ASSERT_NE(mc.bt_main_change->caption, nullptr);
        EXPECT_EQ(mc.bt_main_change->caption->text, "加入させる");
        // The fill button and the close button usable, the release button grey; the slot lit.
        for (float x : {240.0f, 720.0f})
            EXPECT_GT(CountIn(shot, x - 100, 240, x + 100, 280, ButtonBlue), at_least(5000)) << x;
        EXPECT_LT(CountIn(shot, 380, 240, 580, 280, ButtonBlue), at_least(200));
        EXPECT_GT(CountIn(shot, 380, 240, 580, 280, Grey), at_least(5000));
        EXPECT_GT(lit(shot, 2), at_least(200));
    }
}
