// The mechanic's workshop in a real window (under Xvfb with Mesa) over the home base: the main
// sheet's six choices and its close button, the lottery sheet closed and open, the extension
// offer, and the play record with large counters, whose thirteen lines must all stay inside the
// sheet's frame. TORMINAZ_SCREENSHOT_DIR and TORMINAZ_WINDOW as for the window kit's pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/Text.h"
#include "menus/facility/VekkelConnectWindowManager.h"
#include "menus/hub/MenusManager.h"
#include "support/TestAssets.h"
#include "DungeonInWindow.h"

namespace {

constexpr float kCentreX = kHubCentreX;
constexpr float kCentreY = kHubCentreY;
constexpr float kFootY = kCentreY - 142.0f;
constexpr float kTitleTop = kCentreY + 164.0f;
constexpr float kTitleBottom = kCentreY + 104.0f;

}  // namespace

TEST(VekkelPicture, TheWorkshopsSheetsAtHome) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    const double area = PixelsPerCanvasArea();
    const int aButton = static_cast<int>(3000 * area);
    DungeonInWindow home;
    ASSERT_TRUE(home.Ready()) << "no window or no scene";
    MenusManager& hub = *home.scm->mem;
    VekkelConnectWindowManager& vekkel = *hub.vcwm;
    PlayerState& state = home.State();
    {
        SCOPED_TRACE("the main sheet");
        hub.Open_Vekkel();
        home.Run(3);
        const TestWindow::Picture shot = home.Shot("vekkel-main.png");
        ASSERT_GT(shot.w, 0);
        EXPECT_GT(CountIn(shot, 300, kTitleBottom, 660, kTitleTop, White), static_cast<int>(400 * area));
        for (float y : {kCentreY + 44, kCentreY - 40})
            for (float x : {kCentreX - 250, kCentreX, kCentreX + 250}) EXPECT_GT(ButtonAt(shot, x, y), aButton) << x;
        EXPECT_GT(ButtonAt(shot, kCentreX, kFootY), aButton);
    }
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "the lottery, open" : "the lottery, closed until a trip");
        state.SetVisitDungeon(open);
        vekkel.Open_Update_Vekkelkuji();
        home.Run(3);
        const TestWindow::Picture shot = home.Shot(open ? "vekkel-kuji-open.png" : "vekkel-kuji-closed.png");
        // The three lines in white in the middle, the draw button blue or grey, the back button.
        EXPECT_GT(CountIn(shot, 180, kCentreY - 60, 780, kCentreY + 60, White), static_cast<int>(1500 * area));
        EXPECT_GT(ButtonAt(shot, kCentreX - 130, kFootY, open ? ButtonBlue : Grey), aButton);
        EXPECT_GT(ButtonAt(shot, kCentreX + 130, kFootY), aButton);
        vekkel.Close_Vekkelkuji();
    }
    {
        SCOPED_TRACE("the extension offer");
        state.SetCount_wareHouseExtend(7);
        state.SetMoney(99999);
        vekkel.Open_Update_WareExtend();
        home.Run(3);
        const TestWindow::Picture shot = home.Shot("vekkel-extend.png");
        EXPECT_GT(CountIn(shot, 180, kCentreY - 90, 780, kCentreY + 90, White), static_cast<int>(2000 * area));
        EXPECT_GT(ButtonAt(shot, kCentreX - 130, kFootY), aButton);
        vekkel.Close_WareExtend();
    }
    {
        SCOPED_TRACE("the play record");
        RecordClass& record = state.record;
        record.PlayTime(RecordClass::kPlayTimeLimit);
        const int most = 2147483647;
        record.Count_Battle(most);
        record.Count_BattleWin(most);
        record.Count_BattleEscape(most);
        record.VisitDungeon(most);
        record.Count_Walk(most);
        record.TryForge(most);
        record.OpenBox(most);
        record.EarnMoney(most);
        record.UseMoney(most);
        record.ThrowItem(most);
        record.ReachMaxFloor(15);
        vekkel.Open_Update_Record();
        home.Run(3);
        const TestWindow::Picture shot = home.Shot("vekkel-record.png");
        // The frame spans the screen's height but for 20 above and below; the text stays inside,
        // its first and last lines near the frame's top and foot.
        EXPECT_GT(CountIn(shot, 100, 470, 560, 520, White), static_cast<int>(300 * area));
        EXPECT_GT(CountIn(shot, 100, 25, 560, 70, White), static_cast<int>(300 * area));
        EXPECT_EQ(CountIn(shot, 0, 522, 960, 540, White), 0);
        EXPECT_EQ(CountIn(shot, 0, 0, 960, 18, White), 0);
        EXPECT_GT(ButtonAt(shot, kCentreX + 300, 64), aButton);
    }
}
