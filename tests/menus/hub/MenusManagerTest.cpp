// The menu hub over its real windows: the guard of the closers, the returns of the item,
// unique-skill and custom-equipment windows, the portrait taps, the keep fields of the item
// openers, and what the facility and settings closers leave behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "HubWorld.h"
#include "core/player/PlayerSaveKeys.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/facility/BankWindowManager.h"
#include "menus/facility/ForgeWindowManager.h"
#include "menus/facility/ShopWindowManager.h"
#include "menus/facility/VekkelConnectWindowManager.h"
#include "menus/facility/WarehouseWindowManager.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/party/CustomEquipManager.h"
#include "menus/party/MemberChangeWindowManager.h"
#include "menus/party/PSkillWindowManager.h"
#include "menus/party/StatusWindowManager.h"
#include "menus/party/USkillWindowManager.h"
#include "menus/settings/SystemWindowManger.h"

namespace {

using Hub = MenusManager;
using Action = std::function<void(Hub&)>;
using Heard = std::vector<std::string>;
// Heard() hands over the effects played since its last call. The tests compare the whole list, so
// an extra or repeated sound fails them just as a missing one does.
const Heard kSilence{};
const Heard kCancel{"cancel"};

}  // namespace

// All rows share one hub. Because every closer is refused, windows stay up from row to row, and
// each row opens its own window again before another is put in front of it.
TEST(MenusManager, ACloserWhileAnotherWindowIsInFrontHidesNothingPostsNothingAndIsSilent) {
    struct Case {
        const char* name;
        Action open;  // puts the closer's own window up
        // Takes the hub instead of holding a window, because the table is built before the hub
        // exists.
        std::function<WindowCore&(Hub&)> own;
        Action close;
    };
    const Action item = [](Hub& m) { m.Open_ItemWindow_BAG(); };
    const Action status = [](Hub& m) { m.Open_StatusWindow(); };
    const Action uskill = [](Hub& m) {
        m.Open_StatusWindow();
        m.Open_USkillWindow();
    };
    const Action custom = [](Hub& m) {
        m.Open_ItemWindow_BAG();
        m.Open_CustomEquipWindow();
    };
    auto iwm = [](Hub& m) -> WindowCore& { return m.iwm->core; };
    auto stwm = [](Hub& m) -> WindowCore& { return m.stwm->core; };
    auto uswm = [](Hub& m) -> WindowCore& { return m.uswm->core; };
    auto cem = [](Hub& m) -> WindowCore& { return m.cem->core; };
    auto bwm = [](Hub& m) -> WindowCore& { return m.bwm->core; };
    auto fwm = [](Hub& m) -> WindowCore& { return m.fwm->core; };
    auto sywm = [](Hub& m) -> WindowCore& { return m.sywm->core; };
    const Case cases[] = {
        {"Close_ItemWindow()", item, iwm, [](Hub& m) { m.Close_ItemWindow(); }},
        {"Close_ItemWindow(text)", item, iwm, [](Hub& m) { m.Close_ItemWindow("使った", 3); }},
        {"Close_ItemWindow_BATTLEUSE", item, iwm, [](Hub& m) { m.Close_ItemWindow_BATTLEUSE("使った", 3); }},
        {"CloseItemToCardAlls", item, iwm, [](Hub& m) { m.CloseItemToCardAlls(); }},
        {"Close_StatusWindow()", status, stwm, [](Hub& m) { m.Close_StatusWindow(); }},
        {"Close_StatusWindow(text)", status, stwm, [](Hub& m) { m.Close_StatusWindow("外した", 3); }},
        {"Close_PSkillWindow",
         [](Hub& m) {
             m.Open_StatusWindow();
             m.Open_PSkillWindow();
         },
         [](Hub& m) -> WindowCore& { return m.pswm->core; }, [](Hub& m) { m.Close_PSkillWindow(); }},
        {"Close_USkillWindow", uskill, uswm, [](Hub& m) { m.Close_USkillWindow(); }},
        {"Close_USkillWindow_ToAttack", uskill, uswm, [](Hub& m) { m.Close_USkillWindow_ToAttack(); }},
        {"Close_USkillWindow_ToEnemySelect", uskill, uswm, [](Hub& m) { m.Close_USkillWindow_ToEnemySelect(); }},
        {"Close_USkillWindow_BattleAllyOne", uskill, uswm, [](Hub& m) { m.Close_USkillWindow_BattleAllyOne("発動"); }},
        {"Close_USkillWindow_ShutDown", uskill, uswm, [](Hub& m) { m.Close_USkillWindow_ShutDown("発動", 3); }},
        {"Close_CustomEquipWindow", custom, cem, [](Hub& m) { m.Close_CustomEquipWindow(); }},
        {"Close_CustomEquipWindowToItemWindowSetMemory", custom, cem,
         [](Hub& m) { m.Close_CustomEquipWindowToItemWindowSetMemory(); }},
        {"Close_Bank()", [](Hub& m) { m.Open_Bank(); }, bwm, [](Hub& m) { m.Close_Bank(); }},
        {"Close_Bank(text)", [](Hub& m) { m.Open_Bank(); }, bwm, [](Hub& m) { m.Close_Bank("預けた"); }},
        {"Close_Warehouse", [](Hub& m) { m.Open_Warehouse(); }, [](Hub& m) -> WindowCore& { return m.whwm->core; },
         [](Hub& m) { m.Close_Warehouse("しまった"); }},
        {"Close_ShopWindow", [](Hub& m) { m.Open_ShopWindow(); }, [](Hub& m) -> WindowCore& { return m.shwm->core; },
         [](Hub& m) { m.Close_ShopWindow(""); }},
        {"Close_Vekkel", [](Hub& m) { m.Open_Vekkel(); }, [](Hub& m) -> WindowCore& { return m.vcwm->core; },
         [](Hub& m) { m.Close_Vekkel(""); }},
        {"Close_ForgeWindow()", [](Hub& m) { m.Open_ForgeWindow(); }, fwm, [](Hub& m) { m.Close_ForgeWindow(); }},
        {"Close_ForgeWindow(text)", [](Hub& m) { m.Open_ForgeWindow(); }, fwm,
         [](Hub& m) { m.Close_ForgeWindow("合成した"); }},
        {"Close_MemberChange", [](Hub& m) { m.Open_MemberChange(); },
         [](Hub& m) -> WindowCore& { return m.mcwm->core; }, [](Hub& m) { m.Close_MemberChange(); }},
        {"Close_System", [](Hub& m) { m.Open_System(); }, sywm, [](Hub& m) { m.Close_System(); }},
        {"Close_System_gameend", [](Hub& m) { m.Open_System(); }, sywm, [](Hub& m) { m.Close_System_gameend(); }},
    };
    HubWorld w;
    Hub& hub = *w.hub;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(hub);
        // Another window comes in front, the closer's own stays up behind it.
        const bool settings = &c.own(hub) == &hub.sywm->core;
        // The window in front has to differ from the closer's own. For the two settings closers
        // that is the bank, as the settings window cannot stand in front of itself; for the other
        // rows, the bank's included, it is the settings window.
        if (settings) hub.Open_Bank();
        else hub.Open_System();
        // Read from the hub rather than written down, because it is the bank's kind in two rows
        // and the settings' kind in the rest.
        const MenuWindowKind front = hub.state;
        // Openers can post a notice and play a sound of their own. Both are cleared here, so that
        // NONE and silence below speak for the closer alone.
        hub.notif = MenuNotice::NONE;
        w.Heard();

        c.close(hub);
        EXPECT_EQ(hub.state, front);
        EXPECT_EQ(hub.notif, MenuNotice::NONE);
        // Neither window may go: a closer without the guard would hide its own, and one that hid
        // whatever is in front would take the other.
        EXPECT_TRUE(HubWorld::Shows(c.own(hub)));
        EXPECT_TRUE(HubWorld::Shows(settings ? hub.bwm->core : hub.sywm->core));
        // Several rows pass a text. The box staying shut shows that the guard comes before the
        // message as well.
        EXPECT_FALSE(w.wim->IsOpen());
        EXPECT_EQ(w.Heard(), kSilence);
    }
    // Both settings closers write the save file when they go through, so its absence after all
    // rows shows that the guard also comes before the save.
    EXPECT_FALSE(std::filesystem::exists(w.SaveFile()));  // the settings were never closed
}

// The item window serves several callers, and its mode decides where closing leads. Each row
// reaches a mode through the hub's own calls, then closes and checks the state, the notice, the
// sound and the window that is up afterwards.
TEST(MenusManager, ClosingTheItemWindowReturnsToTheWindowOfItsMode) {
    struct Case {
        const char* mode;
        Action open;  // the window of the mode, then the item window for it
        MenuWindowKind next;
        // Null where no window is to come back, as for the plain bag; the check of the returning
        // window is then skipped.
        std::function<WindowCore*(Hub&)> back;
        // CLOSE is posted when the last window goes. A return to another menu window posts
        // nothing, so the menu still counts as open.
        MenuNotice notice;
        Heard heard;
    };
    const Case cases[] = {
        {"BAG", [](Hub& m) { m.Open_ItemWindow_BAG(); }, MenuWindowKind::NONE, [](Hub&) { return nullptr; },
         MenuNotice::CLOSE, kCancel},
        {"WAREHOUSE",
         [](Hub& m) {
             m.Open_Warehouse();
             m.Open_ItemWindow_WareHouse();
         },
         MenuWindowKind::WAREHOUSE, [](Hub& m) { return &m.whwm->core; }, MenuNotice::NONE, kCancel},
        {"BAGTOWARE",
         [](Hub& m) {
             m.Open_Warehouse();
             m.Open_ItemWindow_BagToWare();
         },
         MenuWindowKind::WAREHOUSE, [](Hub& m) { return &m.whwm->core; }, MenuNotice::NONE, kCancel},
        {"SET_MEMORY",
         [](Hub& m) {
             m.Open_ItemWindow_BAG();
             // Set after the bag opener, because that opener clears CustomEquipKeep. The other way
             // round, the customising window would open with no equipment kept.
             m.CustomEquipKeep = &m.Player().GetBag()[0];
             m.Open_CustomEquipWindow();
             // SET_MEMORY is entered by closing the customising window into the item window, not
             // by an item opener. Closing the item window then has to lead back to customising.
             m.Close_CustomEquipWindowToItemWindowSetMemory();
         },
         MenuWindowKind::CUSTOMEQUIP, [](Hub& m) { return &m.cem->core; }, MenuNotice::NONE, kCancel},
        {"FORGE_BASE",
         [](Hub& m) {
             // The two forge rows differ from the other returns in their sound: going back to the
             // forge plays nothing, where the others say cancel.
             m.Open_ForgeWindow();
             m.Open_ItemWindowToForge_Base();
         },
         MenuWindowKind::FORGE, [](Hub& m) { return &m.fwm->core; }, MenuNotice::NONE, kSilence},
        {"FORGE_MATERIAL",
         [](Hub& m) {
             m.Open_ForgeWindow();
             m.Open_ItemWindowToForge_Material();
         },
         MenuWindowKind::FORGE, [](Hub& m) { return &m.fwm->core; }, MenuNotice::NONE, kSilence},
        {"SHOP_BUY",
         [](Hub& m) {
             m.Open_ShopWindow();
             m.Open_ItemWindowForBuy();
         },
         MenuWindowKind::SHOP, [](Hub& m) { return &m.shwm->core; }, MenuNotice::NONE, kCancel},
        {"SHOP_SELL",
         [](Hub& m) {
             m.Open_ShopWindow();
             m.Open_ItemWindowForSell();
         },
         MenuWindowKind::SHOP, [](Hub& m) { return &m.shwm->core; }, MenuNotice::NONE, kCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A fresh world for each row, so that windows, kept picks and titles of an earlier mode
        // cannot pass for the result of this one.
        HubWorld w;
        Hub& hub = *w.hub;
        c.open(hub);
        // The forge's picks stay through its return by SetCall; the shop's title is written
        // again only by a fresh SetAppear.
        ItemInstance* base = &w.state->GetBag()[0];
        // Planted after the windows are open, so what the openers do to the pick does not matter
        // here. If the return to the forge started the window afresh, the pick would be lost and
        // the check below would fail.
        hub.fwm->baseItem = base;
        hub.shwm->text_shop_main->text = "";
        // One frame beyond the hiding time, so that the return has to switch the caller's window
        // on again, not merely catch it while it is still going away.
        w.driver.RunFrames(WindowCore::kHiddenFrames + 1);  // the hidden windows go off meanwhile
        hub.notif = MenuNotice::NONE;
        w.Heard();

        hub.Close_ItemWindow();
        EXPECT_EQ(hub.state, c.next);
        EXPECT_EQ(hub.notif, c.notice);
        EXPECT_EQ(w.Heard(), c.heard);
        EXPECT_TRUE(hub.iwm->core.Is(WindowCore::HIDE));
        // In the BAG row there is no window to return to, and back is null.
        if (WindowCore* back = c.back(hub)) {
            EXPECT_TRUE(HubWorld::Shows(*back));
        }
        EXPECT_EQ(hub.fwm->baseItem, base);
        // The blanked title tells which windows were set up anew. After SHOP_BUY or SHOP_SELL it
        // reads kTitleHome again; after FORGE_BASE, for instance, it is still empty, so a return
        // elsewhere leaves the shop alone.
        EXPECT_EQ(hub.shwm->text_shop_main->text, c.next == MenuWindowKind::SHOP ? ShopWindowManager::kTitleHome : "");
    }
}

// Both origins are tried on one hub, the member change first. Whatever the first visit left behind
// must not send the second one back to the roster.
TEST(MenusManager, TheUniqueSkillWindowClosesBackToWhereItWasOpenedFrom) {
    HubWorld w;
    Hub& hub = *w.hub;

    // From the member change's roster: back to the roster, announced as a window in front.
    hub.Open_MemberChange();
    hub.Open_UskillInMemberChange(4);
    // The roster is parked, not hidden: it waits but stays switched on while the skills are in
    // front, and closing them moves it back to its shown place.
    EXPECT_TRUE(hub.mcwm->core.Is(WindowCore::WAIT));
    EXPECT_TRUE(HubWorld::IsOn(hub.mcwm->core));
    hub.notif = MenuNotice::NONE;
    w.Heard();
    hub.Close_USkillWindow();
    EXPECT_EQ(hub.state, MenuWindowKind::MEMBERCHANGE);
    // START, although no window is newly opened; the return to the status window further down
    // posts nothing. Code that acts on notices sees the two returns differently.
    EXPECT_EQ(hub.notif, MenuNotice::START);
    EXPECT_EQ(hub.mcwm->GetState(), MemberChangeWindowManager::MemberChangeState::SELECT);
    EXPECT_EQ(HubWorld::Position(hub.mcwm->core), WindowCore::kShown);
    EXPECT_TRUE(hub.uswm->core.Is(WindowCore::HIDE));
    EXPECT_EQ(w.Heard(), kCancel);
    // Puts the hub back to no window, so the status window below opens from the plain state.
    hub.Close_MemberChange();

    // From the status window: the status window again, and no notice.
    hub.Open_StatusWindow();
    hub.Open_USkillWindow();
    // comeMemberChange chooses the return. Left set from the first visit, it would make the closer
    // bring up the roster instead of the status window.
    EXPECT_FALSE(hub.uswm->comeMemberChange);
    hub.notif = MenuNotice::NONE;
    w.Heard();
    hub.Close_USkillWindow();
    EXPECT_EQ(hub.state, MenuWindowKind::STATUS);
    EXPECT_EQ(hub.notif, MenuNotice::NONE);
    EXPECT_TRUE(HubWorld::Shows(hub.stwm->core));
    EXPECT_TRUE(hub.uswm->core.Is(WindowCore::HIDE));
    // Guards against the wrong return: the roster closed earlier must still be hidden.
    EXPECT_TRUE(hub.mcwm->core.Is(WindowCore::HIDE));
    EXPECT_EQ(w.Heard(), kCancel);
}

// The closer heals depending on two things, the floor and the member shown. The loop changes the
// floor and keeps the member, and the two neighbours show whether the healing spreads.
TEST(MenusManager, CustomisingFromTheStatusWindowHealsTheShownMemberOnlyAtHome) {
    for (const bool home : {true, false}) {
        SCOPED_TRACE(home ? "at home" : "on a floor");
        HubWorld w;
        Hub& hub = *w.hub;
        // A new game starts at home, so only the other round needs a floor set.
        if (!home) w.state->GetDataPD().SetNowFloor(3);
        // Everyone is brought down to 1, so that any healing shows, whoever receives it.
        for (PartyMember& member : w.state->GetCd()) member.SetHp(1);
        // The middle member, so that one falling back to the first or running on to the last would
        // be noticed.
        hub.SelCharaNum = 1;
        hub.Open_StatusWindow();
        // The kept piece is one the shown member wears, not one from the bag. The pointer goes
        // straight to the equipment slot.
        hub.CustomEquipKeep = &w.state->GetCd(1).GetEquip()[0];
        hub.Open_CustomEquipWindowInStatus();
        w.Heard();

        hub.Close_CustomEquipWindow();
        EXPECT_EQ(hub.state, MenuWindowKind::STATUS);
        // comingStatus marks that customising began in the status window. It has to be cleared on
        // the way out, or a later visit from the bag would return to the wrong window.
        EXPECT_FALSE(hub.comingStatus);
        EXPECT_TRUE(HubWorld::Shows(hub.stwm->core));
        EXPECT_TRUE(hub.cem->core.Is(WindowCore::HIDE));
        // At home the member ends at full HP, on floor 3 at the 1 set above.
        EXPECT_EQ(w.state->GetCd(1).GetHp(), home ? w.state->GetCd(1).GetMaxHp() : 1);
        EXPECT_EQ(w.state->GetCd(0).GetHp(), 1);
        EXPECT_EQ(w.state->GetCd(2).GetHp(), 1);
        EXPECT_EQ(w.Heard(), kCancel);
    }
}

TEST(MenusManager, CustomisingFromTheBagReturnsToTheBagWithNothingKept) {
    HubWorld w;
    Hub& hub = *w.hub;
    hub.Open_ItemWindow_BAG();
    hub.CustomEquipKeep = &w.state->GetBag()[0];
    hub.Open_CustomEquipWindow();
    EXPECT_TRUE(hub.iwm->core.Is(WindowCore::HIDE));
    // A slot number and the memory mode are left over on purpose, as after a visit to the memory
    // list. Closing has to undo both, not just show the bag again.
    hub.CustomSlotNumKeep = 2;
    hub.iwtype = ItemWindowMode::SET_MEMORY;
    w.Heard();

    hub.Close_CustomEquipWindow();
    EXPECT_EQ(hub.state, MenuWindowKind::ITEM);
    // The mode must be BAG again before the item window is used: in SET_MEMORY, closing it would
    // lead back to customising.
    EXPECT_EQ(hub.iwtype, ItemWindowMode::BAG);
    EXPECT_FALSE(hub.CustomEquipKeep);
    // -1 stands for no slot chosen; 0 is a real memory slot.
    EXPECT_EQ(hub.CustomSlotNumKeep, -1);
    EXPECT_TRUE(HubWorld::Shows(hub.iwm->core));
    EXPECT_EQ(w.Heard(), kCancel);
}

// What a tap does depends on the window in front. A row names the value that window should change
// and expects 0 where the tap is to be ignored, since every value starts at 0.
TEST(MenusManager, PortraitTapsReachTheWindowInFrontOnlyForSlotsItTakes) {
    struct Case {
        const char* name;
        Action open;
        int slot;
        std::function<int(Hub&)> seen;  // what the tap changes, 0 before it
        int expected;
        Heard heard;
    };
    const Action item = [](Hub& m) { m.Open_ItemWindow_BAG(); };
    const Action status = [](Hub& m) { m.Open_StatusWindow(); };
    const Action members = [](Hub& m) { m.Open_MemberChange(); };
    // Each window keeps its choice in a place of its own: the item window's target in the hub, the
    // others' in the window itself.
    const auto target = [](Hub& m) { return m.SelTargetNum; };
    const auto shown = [](Hub& m) { return m.stwm->selcnum; };
    const auto picked = [](Hub& m) { return m.mcwm->selNum; };
    const Case cases[] = {
        {"item window, empty slot", item, 2, target, 0, kSilence},
        {"item window, member", item, 1, target, 1, kSilence},
        {"status window, empty slot", status, 2, shown, 0, kSilence},
        {"status window, member", status, 1, shown, 1, {"cur"}},
        {"member change, empty slot", members, 2, picked, 2, {"cur"}},
        {"bank", [](Hub& m) { m.Open_Bank(); }, 1, target, 0, kSilence},
    };
    HubWorld w;
    Hub& hub = *w.hub;
    // Makes slot 2 the empty one in all rows, while slots 0 and 1 keep their members.
    w.state->GetCd(2).SetCnum(-1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one hub, so both numbers go back to 0 before opening. Otherwise an
        // accepted tap on slot 1 in one row would look like a change in the next.
        hub.SelCharaNum = 0;
        hub.SelTargetNum = 0;
        c.open(hub);
        // Written after the opener, so that 0 is certain whatever the opener chose.
        hub.mcwm->selNum = 0;
        w.Heard();
        // The same empty slot 2 is refused by the item and status windows but taken by the member
        // change, where it ends as selNum 2 with a sound. In the bank even slot 1, which has a
        // member, changes nothing.
        hub.SetSelCharaNum(c.slot);
        EXPECT_EQ(c.seen(hub), c.expected);
        EXPECT_EQ(w.Heard(), c.heard);
    }
}

// The status and member-change windows light the panel of the member they show, and only it;
// closing the status window turns every highlight off.
TEST(MenusManager, TheShownMemberAloneIsHighlightedUntilTheWindowCloses) {
    HubWorld w;
    Hub& hub = *w.hub;
    hub.Open_StatusWindow();
    hub.SetSelCharaNum(1);
    // One flag for each party slot. Comparing the whole list also catches a panel that stayed lit
    // when the highlight moved on.
    EXPECT_EQ(w.Lit(), (std::vector<bool>{false, true, false}));
    hub.SetSelCharaNum(2);
    EXPECT_EQ(w.Lit(), (std::vector<bool>{false, false, true}));
    hub.Close_StatusWindow();
    EXPECT_EQ(w.Lit(), (std::vector<bool>{false, false, false}));
    hub.Open_MemberChange();
    hub.SetSelCharaNum(0);
    EXPECT_EQ(w.Lit(), (std::vector<bool>{true, false, false}));
}

// The openers are called directly, without their facility in front, and one after another on the
// same hub. Each therefore has to set state and mode itself, whatever the row before it left.
TEST(MenusManager, ItemOpenersSetTheModeAndOnlyTradingKeepsTheCustomisedEquipment) {
    struct Case {
        const char* name;
        Action open;
        ItemWindowMode mode;
        // True when both keep fields must outlive the opener, false when both must be cleared.
        bool keeps;
    };
    const Case cases[] = {
        {"BAG", [](Hub& m) { m.Open_ItemWindow_BAG(); }, ItemWindowMode::BAG, false},
        {"WareHouse", [](Hub& m) { m.Open_ItemWindow_WareHouse(); }, ItemWindowMode::WAREHOUSE, false},
        {"BagToWare", [](Hub& m) { m.Open_ItemWindow_BagToWare(); }, ItemWindowMode::BAGTOWARE, false},
        {"Forge_Base", [](Hub& m) { m.Open_ItemWindowToForge_Base(); }, ItemWindowMode::FORGE_BASE, false},
        {"Forge_Material", [](Hub& m) { m.Open_ItemWindowToForge_Material(); }, ItemWindowMode::FORGE_MATERIAL, false},
        {"ForBuy", [](Hub& m) { m.Open_ItemWindowForBuy(); }, ItemWindowMode::SHOP_BUY, true},
        {"ForSell", [](Hub& m) { m.Open_ItemWindowForSell(); }, ItemWindowMode::SHOP_SELL, true},
    };
    HubWorld w;
    Hub& hub = *w.hub;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled again for every row, because an opener that clears the fields would leave nothing
        // to lose for the next one.
        hub.CustomEquipKeep = &w.state->GetBag()[0];
        hub.CustomSlotNumKeep = 4;
        hub.notif = MenuNotice::NONE;
        w.Heard();
        c.open(hub);
        EXPECT_EQ(hub.state, MenuWindowKind::ITEM);
        EXPECT_EQ(hub.iwtype, c.mode);
        EXPECT_EQ(hub.CustomEquipKeep != nullptr, c.keeps);
        // The slot number goes with the equipment: 4 survives buying and selling, and every other
        // opener puts it back to -1, no slot.
        EXPECT_EQ(hub.CustomSlotNumKeep, c.keeps ? 4 : -1);
        EXPECT_EQ(hub.notif, MenuNotice::START);
        EXPECT_TRUE(HubWorld::Shows(hub.iwm->core));
        EXPECT_EQ(w.Heard(), Heard{"pi"});
    }
}

// A text and the cancel sound exclude each other here. Each closer is tried with an empty text and
// with a message, on one shared hub.
TEST(MenusManager, TheShopAndTheMechanicCloseWithTheirMessageOrElseWithCancel) {
    struct Case {
        const char* name;
        Action open;
        std::function<void(Hub&, const std::string&)> close;
        std::function<WindowCore&(Hub&)> window;
    };
    const Case cases[] = {
        {"shop", [](Hub& m) { m.Open_ShopWindow(); }, [](Hub& m, const std::string& t) { m.Close_ShopWindow(t); },
         [](Hub& m) -> WindowCore& { return m.shwm->core; }},
        {"mechanic", [](Hub& m) { m.Open_Vekkel(); }, [](Hub& m, const std::string& t) { m.Close_Vekkel(t); },
         [](Hub& m) -> WindowCore& { return m.vcwm->core; }},
    };
    HubWorld w;
    Hub& hub = *w.hub;
    for (const Case& c : cases) {
        for (const std::string text : {"", "まいどあり！"}) {
            SCOPED_TRACE(std::string(c.name) + " \"" + text + "\"");
            // The message of an earlier round may still be up. Without this the mechanic's round
            // with the empty text would find the box open from the shop's and fail.
            w.wim->ForceClose();
            c.open(hub);
            w.Heard();
            c.close(hub, text);
            EXPECT_EQ(hub.state, MenuWindowKind::NONE);
            EXPECT_EQ(hub.notif, MenuNotice::CLOSE);
            EXPECT_TRUE(c.window(hub).Is(WindowCore::HIDE));
            EXPECT_EQ(w.wim->IsOpen(), !text.empty());
            if (!text.empty()) {
                EXPECT_EQ(w.wim->text->text, text);
                // The box counts frames, so the message is set to stay for 180 of them.
                EXPECT_EQ(w.wim->frameCount, 3 * 60);
            }
            EXPECT_EQ(w.Heard(), text.empty() ? kCancel : kSilence);
        }
    }
}

TEST(MenusManager, ClosingTheWarehouseShowsItsMessageStoresTheWarehouseAndSaysCancel) {
    HubWorld w;
    Hub& hub = *w.hub;
    hub.Open_Warehouse();
    // Changed after the window is open, directly in the player's state, so that only closing can
    // carry it into the store.
    w.state->GetWareHouse()[0] = ItemInstance("cookie", 0);
    // Reads the saved value, not the live slot. A missing key gives an empty item, whose id is not
    // the cookie's.
    const auto stored = [] { return SaveData::GetClass(PlayerSaveKeys::Warehouse(0), ItemInstance()).GetId(); };
    // Stops the test if the store already held the cookie, since the check after closing would
    // then prove nothing.
    ASSERT_NE(stored(), "cookie");
    w.Heard();

    hub.Close_Warehouse("倉庫にしまった。");
    EXPECT_EQ(hub.state, MenuWindowKind::NONE);
    EXPECT_EQ(hub.notif, MenuNotice::CLOSE);
    EXPECT_TRUE(hub.whwm->core.Is(WindowCore::HIDE));
    EXPECT_EQ(w.wim->text->text, "倉庫にしまった。");
    EXPECT_EQ(w.wim->frameCount, 3 * 60);
    EXPECT_EQ(stored(), "cookie");
    EXPECT_FALSE(std::filesystem::exists(w.SaveFile()));  // the store only; the file waits
    // Unlike the shop and the mechanic, the warehouse plays cancel even when it shows a message.
    EXPECT_EQ(w.Heard(), kCancel);
}

TEST(MenusManager, EndingTheGameFromTheSettingsAsksTheQuitQuestionWithTwoAnswers) {
    HubWorld w;
    Hub& hub = *w.hub;
    hub.Open_System();
    w.Heard();

    hub.Close_System_gameend();
    EXPECT_EQ(hub.state, MenuWindowKind::NONE);
    // SHUTDOWN instead of the CLOSE of an ordinary exit, although the state goes to NONE in both.
    EXPECT_EQ(hub.notif, MenuNotice::SHUTDOWN);
    EXPECT_TRUE(hub.sywm->core.Is(WindowCore::HIDE));
    EXPECT_TRUE(w.wim->IsOpen());
    EXPECT_EQ(w.wim->text->text, "ゲームを終了します。よろしいですか？\nデータが安全にセーブされます。");
    // No frame count, in contrast to the 180 of a passing message.
    EXPECT_EQ(w.wim->frameCount, 0);
    EXPECT_TRUE(w.wim->bt_yes->image->IsEnabled());
    EXPECT_EQ(w.wim->bt_yes->caption->text, "はい");
    EXPECT_TRUE(w.wim->bt_no->image->IsEnabled());
    EXPECT_EQ(w.wim->bt_no->caption->text, "いいえ");
    // The box has three buttons. The third has to be off, or it would offer an answer the question
    // does not have.
    EXPECT_FALSE(w.wim->bt_three->image->IsEnabled());
    // The state is already on disk while the question is being asked, before any answer is given.
    EXPECT_TRUE(std::filesystem::exists(w.SaveFile()));
    EXPECT_EQ(w.Heard(), Heard{"pi"});
}

TEST(MenusManager, ClosingTheSettingsWritesTheWholeStateOnceAndASecondCloseDoesNothing) {
    HubWorld w;
    Hub& hub = *w.hub;
    hub.Open_System();
    // One value the settings window deals with and one it does not, both changed after opening.
    // Finding both in the file shows that the whole state was written.
    w.state->vol_se = 0;
    w.state->GetBag()[0] = ItemInstance("cookie", 0);
    w.Heard();

    hub.Close_System();
    EXPECT_EQ(hub.state, MenuWindowKind::NONE);
    EXPECT_EQ(hub.notif, MenuNotice::CLOSE);
    EXPECT_TRUE(hub.sywm->core.Is(WindowCore::HIDE));
    EXPECT_EQ(w.Heard(), kCancel);
    {
        // A second reader opened on the data directory, so the values come from the file and not
        // from what the game holds in memory. It is gone again before the file is removed.
        const SaveDataBase file(w.driver.DataDir(), "Qev");
        // The fallback is -1 because 0 is the value expected: a missing key must not pass for a
        // muted volume.
        EXPECT_EQ(file.GetInt(PlayerSaveKeys::vol_se, -1), 0);
        EXPECT_EQ(file.GetClass(PlayerSaveKeys::Bag(0), ItemInstance()).GetId(), "cookie");
    }

    // With the file out of the way, a second write would show as a new file.
    std::filesystem::remove(w.SaveFile());
    hub.notif = MenuNotice::NONE;
    // The state is already NONE, so the settings window is no longer in front and the closer's
    // guard turns the call away.
    hub.Close_System();
    EXPECT_EQ(hub.notif, MenuNotice::NONE);
    EXPECT_FALSE(std::filesystem::exists(w.SaveFile()));
    EXPECT_EQ(w.Heard(), kSilence);
}
