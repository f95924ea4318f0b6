// The shop front, the bank's two pages and the warehouse front in a real window (under Xvfb
// with Mesa), over the home base and over a floor: each picture must show its title, its
// buttons and, for the bank, the balances and the dial's digits where the layout puts them.
// TORMINAZ_SCREENSHOT_DIR and TORMINAZ_WINDOW as for the window kit's pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "menus/facility/BankWindowManager.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Window_info.h"
#include "support/TestAssets.h"
#include "DungeonInWindow.h"

namespace {

constexpr float kCentreX = kHubCentreX;
constexpr float kCentreY = kHubCentreY;
// The foot row of buttons and the title's box, in canvas units.
constexpr float kFootY = kCentreY - 142.0f;
constexpr float kTitleTop = kCentreY + 184.0f;
constexpr float kTitleBottom = kCentreY + 84.0f;

}  // namespace

TEST(FrontsPicture, ShopBankAndWarehouseAtHomeAndTheBranchesOnAFloor) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    const double area = PixelsPerCanvasArea();
    const int aButton = static_cast<int>(3000 * area);
    {
        DungeonInWindow home;
        ASSERT_TRUE(home.Ready()) << "no window or no scene";
        MenusManager& hub = *home.scm->mem;
        PlayerState& state = home.State();
        state.SetMoney(12345);
        state.SetBankMoney(99999);
        {
            SCOPED_TRACE("the shop front");
            hub.Open_ShopWindow();
            home.Run(3);
            const TestWindow::Picture shot = home.Shot("fronts-shop.png");
            ASSERT_GT(shot.w, 0);
            EXPECT_GT(CountIn(shot, 200, kTitleBottom, 760, kTitleTop, White), static_cast<int>(800 * area));
            for (float x : {kCentreX - 160, kCentreX + 160}) EXPECT_GT(ButtonAt(shot, x, kCentreY - 12), aButton) << x;
            EXPECT_GT(ButtonAt(shot, kCentreX, kFootY), aButton);
            hub.Close_ShopWindow("");
        }
        {
            SCOPED_TRACE("the bank's main page");
            hub.Open_Bank();
            home.Run(3);
            const TestWindow::Picture shot = home.Shot("fronts-bank-main.png");
            EXPECT_GT(CountIn(shot, 200, kTitleBottom, 760, kTitleTop, White), static_cast<int>(800 * area));
            // The two balances in white in their band.
            for (float x : {kCentreX - 150, kCentreX + 150})
                EXPECT_GT(CountIn(shot, x - 130, kCentreY + 43, x + 130, kCentreY + 71, White),
                          static_cast<int>(200 * area))
                    << x;
            for (float x : {kCentreX - 240, kCentreX, kCentreX + 240}) EXPECT_GT(ButtonAt(shot, x, kFootY), aButton) << x;
            // No dial on this page.
            EXPECT_LT(ButtonAt(shot, kCentreX, kCentreY + 8), static_cast<int>(100 * area));
        }
        {
            SCOPED_TRACE("the bank's dial");
            BankWindowManager& bank = *hub.bwm;
            bank.Open_Dw(true);
            for (int k = 0; k < 5; ++k)
                for (int n = 0; n < k + 4; ++n) bank.MoneyUp(k);  // 4 5 6 7 8
            home.Run(3);
            const TestWindow::Picture shot = home.Shot("fronts-bank-dial.png");
            EXPECT_EQ(bank.GetDialAmount(), 45678);
            for (int k = 0; k < 5; ++k) {
                const float x = kCentreX + 96.0f * static_cast<float>(k - 2);
                // The digit in white in its box, an arrow button over it and one under it.
                EXPECT_GT(CountIn(shot, x - 28, kCentreY - 58, x + 28, kCentreY - 18, White),
                          static_cast<int>(40 * area))
                    << k;
                for (float y : {kCentreY + 8, kCentreY - 84})
                    EXPECT_GT(CountIn(shot, x - 30, y - 16, x + 30, y + 16, ButtonBlue), static_cast<int>(1200 * area))
                        << k << " " << y;
            }
            for (float x : {kCentreX - 130, kCentreX + 130}) EXPECT_GT(ButtonAt(shot, x, kFootY), aButton) << x;
            // The main page's outer buttons are put away.
            for (float x : {kCentreX - 300, kCentreX + 300})
                EXPECT_LT(CountIn(shot, x - 20, kFootY - 20, x + 20, kFootY + 20, ButtonBlue),
                          static_cast<int>(100 * area))
                    << x;
            // The balances stay.
            EXPECT_GT(CountIn(shot, kCentreX - 280, kCentreY + 43, kCentreX + 280, kCentreY + 71, White),
                      static_cast<int>(400 * area));
            bank.ActDepositWithDraw();
            home.Run(3);
            const TestWindow::Picture message = home.Shot("fronts-bank-message.png");
            EXPECT_EQ(home.scm->window_info->text->text, "お金を預けられなかった。");
            // The full account took nothing; the bank has gone from under the message.
            EXPECT_LT(CountIn(message, kCentreX - 300, kFootY - 20, kCentreX + 300, kFootY + 20, ButtonBlue),
                      static_cast<int>(100 * area));
            home.Run(200);  // the message's three seconds run out before the next window
        }
        {
            SCOPED_TRACE("the warehouse front");
            hub.Open_Warehouse();
            home.Run(3);
            const TestWindow::Picture shot = home.Shot("fronts-warehouse.png");
            EXPECT_GT(CountIn(shot, 200, kTitleBottom, 760, kTitleTop, White), static_cast<int>(800 * area));
            for (float x : {kCentreX - 160, kCentreX + 160}) EXPECT_GT(ButtonAt(shot, x, kCentreY - 12), aButton) << x;
            EXPECT_GT(ButtonAt(shot, kCentreX, kFootY), aButton);
        }
    }
    {
        DungeonInWindow floor(2);
        ASSERT_TRUE(floor.Ready()) << "no window or no scene";
        MenusManager& hub = *floor.scm->mem;
        for (const bool bank : {false, true}) {
            SCOPED_TRACE(bank ? "the bank's branch" : "the shop's branch");
            if (bank) hub.Open_Bank();
            else hub.Open_ShopWindow();
            floor.Run(3);
            const TestWindow::Picture shot = floor.Shot(bank ? "fronts-bank-branch.png" : "fronts-shop-branch.png");
            ASSERT_GT(shot.w, 0);
            EXPECT_GT(CountIn(shot, 200, kTitleBottom, 760, kTitleTop, White), static_cast<int>(800 * area));
            if (bank) hub.Close_Bank();
            else hub.Close_ShopWindow("");
        }
    }
}
