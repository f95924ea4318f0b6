// The forge in a real window (under Xvfb with Mesa) at the home base: the main sheet with both
// picks made (the base's controls locked, the ticket forge unavailable without a ticket), and
// the help sheet in its place, then an unidentified material (its name and the preview in the
// unidentified colour) with a ticket in the bag (the ticket forge available). Each picture must show what it is about where the layout puts
// it, clear of the party panels. TORMINAZ_SCREENSHOT_DIR and TORMINAZ_WINDOW as for the window
// kit's pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/player/ItemInstance.h"
#include "menus/facility/ForgeWindowManager.h"
#include "menus/hub/MenusManager.h"
#include "support/TestAssets.h"
#include "DungeonInWindow.h"

namespace {

// The unidentified colour (ffbbbb) of the names.
bool Pink(const std::uint8_t* px) {
    return px[0] > 220 && px[1] > 150 && px[1] < 215 && px[2] > 150 && px[2] < 215;
}

}  // namespace

TEST(ForgePicture, BothPicksTheHelpSheetAndAnUnidentifiedMaterial) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    DungeonInWindow home;
    ASSERT_TRUE(home.Ready()) << "no window or no scene";
    PlayerState& state = home.State();
    MenusManager& hub = *home.scm->mem;
    ForgeWindowManager& forge = *hub.fwm;
    const double area = PixelsPerCanvasArea();

    state.SetMoney(12000);
    ItemInstance& base = state.GetBag()[0];
    base.Init("haganenoken", 0);
    base.SetIdentified(true);
    base.SetCursed(true);
    base.cval = 4;
    base.LimitCval = 10;
    ItemInstance& material = state.GetBag()[1];
    material.Init("rapier", 0);
    material.SetIdentified(true);
    material.SetCursed(false);
    material.cval = 3;
    {
        SCOPED_TRACE("both picks");
        hub.Open_ForgeWindow();
        forge.SetIdLink_base(&base);
        forge.SetIdLink_material(&material);
        forge.DrawUpdate_Main();
        home.Run(3);
        const TestWindow::Picture shot = home.Shot("forge-window.png");
        ASSERT_GT(shot.w, 0);
        // The sheet stands with the hub 60 above the centre: rows at y 420, 360 and 300, the
        // cost at 242, the bottom row at 180, all above the party panels (top at 140).
        EXPECT_GT(CountIn(shot, 190, 404, 690, 436, White), static_cast<int>(300 * area));
        EXPECT_GT(CountIn(shot, 190, 344, 690, 376, White), static_cast<int>(300 * area));
        EXPECT_GT(CountIn(shot, 190, 284, 690, 316, White), static_cast<int>(300 * area));
        EXPECT_GT(CountIn(shot, 200, 226, 760, 258, White), static_cast<int>(600 * area));
        // The material's controls and the money forge in blue; the base's controls and the
        // ticket forge in grey.
        auto blue = [&](float x0, float y, float x1) { return CountIn(shot, x0, y - 20, x1, y + 20, ButtonBlue); };
        auto grey = [&](float x0, float y, float x1) { return CountIn(shot, x0, y - 20, x1, y + 20, Grey); };
        EXPECT_GT(blue(705, 360, 840), static_cast<int>(3000 * area));
        EXPECT_GT(blue(860, 360, 930), static_cast<int>(1500 * area));
        EXPECT_GT(blue(100, 180, 260), static_cast<int>(3000 * area));
        EXPECT_LT(blue(705, 420, 840), static_cast<int>(200 * area));
        EXPECT_GT(grey(705, 420, 840), static_cast<int>(3000 * area));
        EXPECT_GT(grey(860, 420, 930), static_cast<int>(1500 * area));
        EXPECT_LT(blue(290, 180, 480), static_cast<int>(200 * area));
        EXPECT_GT(grey(290, 180, 480), static_cast<int>(3000 * area));
    }
    {
        SCOPED_TRACE("the help sheet");
        forge.ActInfo();
        home.Run(3);
        const TestWindow::Picture shot = home.Shot("forge-help.png");
        // Five lines of white text from the sheet's top, the back button at its lower right,
        // the main sheet's bottom row gone.
        for (float y : {483.0f, 447.0f, 411.0f, 375.0f, 339.0f})
            EXPECT_GT(CountIn(shot, 60, y - 12, 900, y + 12, White), static_cast<int>(100 * area)) << y;
        EXPECT_GT(CountIn(shot, 785, 278, 915, 318, ButtonBlue), static_cast<int>(3000 * area));
        EXPECT_LT(CountIn(shot, 100, 160, 480, 200, ButtonBlue), static_cast<int>(200 * area));
    }
    {
        SCOPED_TRACE("an unidentified material and a ticket");
        forge.CloseInfo();
        material.SetIdentified(false);
        state.GetBag()[2].Init("ticketcode", 0);
        forge.DrawUpdate_Main();
        home.Run(3);
        const TestWindow::Picture shot = home.Shot("forge-ticket.png");
        // The base's name in white; the material's and the preview in pink, not white.
        EXPECT_GT(CountIn(shot, 190, 404, 690, 436, White), static_cast<int>(300 * area));
        EXPECT_LT(CountIn(shot, 190, 404, 690, 436, Pink), static_cast<int>(20 * area));
        for (float y : {360.0f, 300.0f}) {
            EXPECT_GT(CountIn(shot, 190, y - 16, 690, y + 16, Pink), static_cast<int>(150 * area)) << y;
            EXPECT_LT(CountIn(shot, 190, y - 16, 690, y + 16, White), static_cast<int>(20 * area)) << y;
        }
        // Both forge buttons in blue.
        EXPECT_GT(CountIn(shot, 100, 160, 260, 200, ButtonBlue), static_cast<int>(3000 * area));
        EXPECT_GT(CountIn(shot, 290, 160, 480, 200, ButtonBlue), static_cast<int>(3000 * area));
    }
}
