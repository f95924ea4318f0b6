// The shop and warehouse fronts in the menu hub's scene, pressed as a player would: the titles
// of the home base and of the dungeon branches, the doorways into the item window and the way
// back, and the warehouse's close, which stores the warehouse.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../hub/HubWorld.h"
#include "core/player/PlayerSaveKeys.h"
#include "engine/ui/Text.h"
#include "menus/facility/BankWindowLayout.h"
#include "menus/facility/BankWindowManager.h"
#include "menus/facility/FacilityFrontLayout.h"
#include "menus/facility/ShopWindowManager.h"
#include "menus/facility/WarehouseWindowManager.h"
#include "menus/item/ItemWindowLayout.h"
#include "menus/item/ItemWindowManager.h"

namespace {

using Hub = MenusManager;
using F = FacilityFrontLayout;

}  // namespace

// Windows are opened through the hub, their buttons pressed by scene path, and the outcome read
// from the hub's state, the window cores and the save data. The titles depend on the player's
// floor at the time of opening, so the floor is set before each open call. The doorway and storing
// tests follow a front out to the item window and back, where the hub's state tells which window
// is in charge.
TEST(FacilityFronts, TheShopAndTheBankNameTheHomeBaseOrTheirDungeonBranch) {
    struct Case {
        const char* window;
        const char* title;
        std::function<void(Hub&)> open, close;
        const char* home;
        const char* branch;
    };
    const Case cases[] = {
        {MenuWindows::kShop, F::kShopTitle, [](Hub& m) { m.Open_ShopWindow(); },
         [](Hub& m) { m.Close_ShopWindow(""); }, "ふるもやショップ\nアイテムの売買ができます",
         "ふるもやショップダンジョン支店\nアイテムの売買ができます"},
        {MenuWindows::kBank, BankWindowLayout::kTitle, [](Hub& m) { m.Open_Bank(); }, [](Hub& m) { m.Close_Bank(); },
         "ふるもやバンク\nお金を預けたり引き出したりできます",
         "ふるもやバンクダンジョン支店\nお金を預けたり引き出したりできます"},
    };
    // One world serves all the rounds, so each round has to close its window before the next opens
    // it. Reopening the same window on another floor also shows that the title is written at every
    // opening rather than once.
    HubWorld w;
    for (const Case& c : cases) {
        // Only -1 is the home base. Floor 0 is the edge case: it already gets the branch title,
        // just as 7 does.
        for (const int floor : {-1, 0, 7}) {
            SCOPED_TRACE(std::string(c.window) + " on floor " + std::to_string(floor));
            w.state->GetDataPD().SetNowFloor(floor);
            c.open(*w.hub);
            w.driver.RunFrames(1);
            EXPECT_EQ(w.driver.TextOf(HubWorld::WindowPath(c.window, c.title)), floor == -1 ? c.home : c.branch);
            c.close(*w.hub);
        }
    }
}

// Each doorway gets a new world and is used twice, the second time to show that coming back leaves
// the front working.
TEST(FacilityFronts, EachDoorwayOpensTheItemWindowInItsModeAndItsCloseReturnsToTheFront) {
    struct Case {
        const char* window;
        const char* button;
        std::function<void(Hub&)> open;
        std::function<WindowCore&(Hub&)> front;
        ItemWindowMode mode;
        int frontWhileAway;  // the shop steps aside; the warehouse hides and switches off
    };
    // The return type has to be spelled out: plain deduction would drop the reference and return a
    // copy of the core, whose state would not follow the window.
    const auto shop = [](Hub& m) -> WindowCore& { return m.shwm->core; };
    const auto warehouse = [](Hub& m) -> WindowCore& { return m.whwm->core; };
    const Case cases[] = {
        {MenuWindows::kShop, F::kBuy, [](Hub& m) { m.Open_ShopWindow(); }, shop, ItemWindowMode::SHOP_BUY,
         WindowCore::WAIT},
        {MenuWindows::kShop, F::kSell, [](Hub& m) { m.Open_ShopWindow(); }, shop, ItemWindowMode::SHOP_SELL,
         WindowCore::WAIT},
        {MenuWindows::kWarehouse, F::kDeposit, [](Hub& m) { m.Open_Warehouse(); }, warehouse,
         ItemWindowMode::BAGTOWARE, WindowCore::HIDE},
        {MenuWindows::kWarehouse, F::kWithdraw, [](Hub& m) { m.Open_Warehouse(); }, warehouse,
         ItemWindowMode::WAREHOUSE, WindowCore::HIDE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "/" + c.button);
        HubWorld w;
        Hub& hub = *w.hub;
        // Any floor but -1 gives the shop its branch title, which is checked again after the
        // return.
        w.state->GetDataPD().SetNowFloor(3);
        c.open(hub);
        w.driver.RunFrames(1);
        ASSERT_TRUE(w.driver.Press(HubWorld::WindowPath(c.window, c.button)));
        EXPECT_EQ(hub.state, MenuWindowKind::ITEM);
        EXPECT_EQ(hub.iwtype, c.mode);
        EXPECT_TRUE(HubWorld::Shows(hub.iwm->core));
        // A reference to the live core, so the same name serves for the checks while the front is
        // away and after it is back.
        WindowCore& front = c.front(hub);
        EXPECT_EQ(front.state, c.frontWhileAway);
        EXPECT_EQ(HubWorld::Position(front), WindowCore::kParked);
        // Being parked does not tell the two kinds of front apart. Once the hidden frames have run
        // out, a front in HIDE is switched off, while one in WAIT is still on.
        w.driver.RunFrames(WindowCore::kHiddenFrames + 1);
        EXPECT_EQ(HubWorld::IsOn(front), c.frontWhileAway == WindowCore::WAIT);

        ASSERT_TRUE(w.driver.Press(HubWorld::WindowPath(MenuWindows::kItem, ItemWindowLayout::kClose)));
        EXPECT_TRUE(HubWorld::Shows(front));
        EXPECT_FALSE(hub.iwm->core.Is(WindowCore::MAIN));
        // This compares pointers, not text. It works because the table holds the very constant
        // named here; a separately built string with the same letters would not match.
        EXPECT_EQ(hub.state, c.window == MenuWindows::kShop ? MenuWindowKind::SHOP : MenuWindowKind::WAREHOUSE);
        if (c.window == MenuWindows::kShop) {
            EXPECT_EQ(hub.shwm->text_shop_main->text, ShopWindowManager::kTitleDungeon);
        }
        // The front takes presses again.
        ASSERT_TRUE(w.driver.Press(HubWorld::WindowPath(c.window, c.button)));
        EXPECT_EQ(hub.iwtype, c.mode);
    }
}

// Changes the warehouse in memory between two closes, the item window's and the front's, and reads
// the save data after each to see which one stores it.
TEST(FacilityFronts, ClosingTheWarehouseFrontStoresTheWarehouseAtOnce) {
    HubWorld w;
    Hub& hub = *w.hub;
    // Reads the saved copy of a warehouse slot, not the player's live one; a slot without a saved
    // entry falls back to an empty item.
    const auto stored = [](int i) { return SaveData::GetClass(PlayerSaveKeys::Warehouse(i), ItemInstance()).GetId(); };
    hub.Open_Warehouse();
    w.driver.RunFrames(1);
    EXPECT_EQ(w.driver.TextOf(HubWorld::WindowPath(MenuWindows::kWarehouse, F::kWarehouseTitle)),
              "倉庫\nアイテムを預けたり引き出したりできます");
    // A deposit through the item window, and back to the front.
    w.state->GetBag()[0] = ItemInstance("cookie", 0);
    ASSERT_TRUE(w.driver.Press(HubWorld::WindowPath(MenuWindows::kWarehouse, F::kDeposit)));
    // Moves the cookie by hand in place of the item window's own deposit. The copy comes first,
    // because clearing the bag slot before it would lose the item.
    w.state->GetWareHouse()[0] = w.state->GetBag()[0];
    w.state->GetBag()[0] = ItemInstance();
    ASSERT_TRUE(w.driver.Press(HubWorld::WindowPath(MenuWindows::kItem, ItemWindowLayout::kClose)));
    ASSERT_NE(stored(0), "cookie");  // not yet: the item window's close comes back to the front
    w.Heard();

    ASSERT_TRUE(w.driver.Press(HubWorld::WindowPath(MenuWindows::kWarehouse, F::kWarehouseClose)));
    EXPECT_EQ(stored(0), "cookie");
    EXPECT_EQ(hub.state, MenuWindowKind::NONE);
    EXPECT_TRUE(hub.whwm->core.Is(WindowCore::HIDE));
    // Closing the front reports nothing in the message box; the cancel sound is the only sign of
    // it.
    EXPECT_FALSE(w.wim->IsOpen());
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"cancel"});
}
