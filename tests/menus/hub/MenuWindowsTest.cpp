// The built windows under the hub: found by the hub when the scene starts, switched off on
// their 61st frame, and each closed by its own close button pressed as a player would.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HubWorld.h"
#include "menus/facility/BankWindowLayout.h"
#include "menus/facility/BankWindowManager.h"
#include "menus/facility/FacilityFrontLayout.h"
#include "menus/facility/ForgeWindowManager.h"
#include "menus/facility/ShopWindowManager.h"
#include "menus/facility/VekkelConnectWindowManager.h"
#include "menus/facility/WarehouseWindowManager.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/party/CustomEquipManager.h"
#include "menus/party/MemberChangeWindowManager.h"
#include "menus/party/PSkillWindowManager.h"
#include "menus/party/StatusWindowManager.h"
#include "menus/party/USkillWindowManager.h"
#include "menus/settings/SystemWindowManger.h"

namespace {

// Pairs a window's object name with a way to reach its core from the hub. The managers are
// different types that each have a `core`, so a function is used where a single pointer to member
// would not fit.
struct Window {
    const char* name;
    std::function<WindowCore*(MenusManager&)> core;
};

// Each function gives null when the hub has no such manager, so the test can fail with the
// window's name and not crash. A window added to the hub is covered by the first test once it has
// a row here.
const Window kWindows[] = {
    {MenuWindows::kItem, [](MenusManager& m) { return m.iwm ? &m.iwm->core : nullptr; }},
    {MenuWindows::kCustomEquip, [](MenusManager& m) { return m.cem ? &m.cem->core : nullptr; }},
    {MenuWindows::kStatus, [](MenusManager& m) { return m.stwm ? &m.stwm->core : nullptr; }},
    {MenuWindows::kPSkill, [](MenusManager& m) { return m.pswm ? &m.pswm->core : nullptr; }},
    {MenuWindows::kUSkill, [](MenusManager& m) { return m.uswm ? &m.uswm->core : nullptr; }},
    {MenuWindows::kSystem, [](MenusManager& m) { return m.sywm ? &m.sywm->core : nullptr; }},
    {MenuWindows::kBank, [](MenusManager& m) { return m.bwm ? &m.bwm->core : nullptr; }},
    {MenuWindows::kWarehouse, [](MenusManager& m) { return m.whwm ? &m.whwm->core : nullptr; }},
    {MenuWindows::kMemberChange, [](MenusManager& m) { return m.mcwm ? &m.mcwm->core : nullptr; }},
    {MenuWindows::kForge, [](MenusManager& m) { return m.fwm ? &m.fwm->core : nullptr; }},
    {MenuWindows::kShop, [](MenusManager& m) { return m.shwm ? &m.shwm->core : nullptr; }},
    {MenuWindows::kVekkel, [](MenusManager& m) { return m.vcwm ? &m.vcwm->core : nullptr; }},
};

}  // namespace

// The frames are counted from the start of the scene, and HubWorld has already run the first.
// Another 59 make 60, with the windows still on; one more is the 61st, on which they go off.
TEST(MenuWindows, TheHubTakesItsTwelveWindowsAtStartAndEachGoesOffOnItsSixtyFirstFrame) {
    HubWorld w;
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.name);
        WindowCore* core = window.core(*w.hub);
        ASSERT_NE(core, nullptr);
        // Compares addresses: the core must belong to the very object at the window's path, not to
        // another one of the same kind.
        EXPECT_EQ(&core->rect->Object(), w.driver.Find(HubWorld::WindowPath(window.name)));
        // The link back to the hub, which a window needs to be closed through it.
        EXPECT_EQ(core->menus, w.hub);
        // A window waits at the parked position from the start, even while its object is still
        // switched on.
        EXPECT_EQ(HubWorld::Position(*core), WindowCore::kParked);
    }
    w.driver.RunFrames(59);
    for (const Window& window : kWindows)
        EXPECT_TRUE(w.driver.IsActive(HubWorld::WindowPath(window.name))) << window.name;
    // All the windows are checked on both sides of this single frame, so going off one frame early
    // or late fails.
    w.driver.RunFrames(1);
    for (const Window& window : kWindows)
        EXPECT_FALSE(w.driver.IsActive(HubWorld::WindowPath(window.name))) << window.name;
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
}

// A window opened straight from the hub leaves NONE and the notice CLOSE. One opened on top of
// another gives the state back to that one, ITEM or STATUS, and sends no notice. The game end
// button closes the system window too, but with SHUTDOWN and the "pi" sound.
TEST(MenuWindows, EachCloseButtonPressedClosesItsWindowThroughTheHub) {
    struct Case {
        const char* window;
        const char* button;
        // Brings the hub to the point where the button can be pressed, opening the parent window
        // first where there is one.
        std::function<void(MenusManager&)> open;
        MenuWindowKind after;
        MenuNotice notice;
        std::vector<std::string> heard;
    };
    const std::vector<std::string> cancel{"cancel"};
    const Case cases[] = {
        {MenuWindows::kItem, MenuWindows::kCloseButton, [](MenusManager& m) { m.Open_ItemWindow_BAG(); },
         MenuWindowKind::NONE, MenuNotice::CLOSE, cancel},
        {MenuWindows::kCustomEquip, MenuWindows::kCloseButton,
         [](MenusManager& m) {
             // The item window has to be open first, since closing the equipment window is
             // expected to lead back to it.
             m.Open_ItemWindow_BAG();
             m.Open_CustomEquipWindow();
         },
         MenuWindowKind::ITEM, MenuNotice::NONE, cancel},
        {MenuWindows::kStatus, MenuWindows::kCloseButton, [](MenusManager& m) { m.Open_StatusWindow(); },
         MenuWindowKind::NONE, MenuNotice::CLOSE, cancel},
        {MenuWindows::kPSkill, MenuWindows::kCloseButton,
         [](MenusManager& m) {
             // The status window comes first here and in the next case, because both skill windows
             // return to it.
             m.Open_StatusWindow();
             m.Open_PSkillWindow();
         },
         MenuWindowKind::STATUS, MenuNotice::NONE, cancel},
        {MenuWindows::kUSkill, MenuWindows::kCloseButton,
         [](MenusManager& m) {
             m.Open_StatusWindow();
             m.Open_USkillWindow();
         },
         MenuWindowKind::STATUS, MenuNotice::NONE, cancel},
        {MenuWindows::kSystem, MenuWindows::kCloseButton, [](MenusManager& m) { m.Open_System(); },
         MenuWindowKind::NONE, MenuNotice::CLOSE, cancel},
        {MenuWindows::kSystem, MenuWindows::kGameEndButton, [](MenusManager& m) { m.Open_System(); },
         MenuWindowKind::NONE, MenuNotice::SHUTDOWN, {"pi"}},
        {MenuWindows::kBank, BankWindowLayout::kCancel, [](MenusManager& m) { m.Open_Bank(); },
         MenuWindowKind::NONE, MenuNotice::CLOSE, cancel},
        {MenuWindows::kWarehouse, FacilityFrontLayout::kWarehouseClose, [](MenusManager& m) { m.Open_Warehouse(); },
         MenuWindowKind::NONE, MenuNotice::CLOSE, cancel},
        {MenuWindows::kMemberChange, "sheet_main/bt_main_cancel", [](MenusManager& m) { m.Open_MemberChange(); },
         MenuWindowKind::NONE, MenuNotice::CLOSE, cancel},
        {MenuWindows::kForge, "sheet_main/bt_close", [](MenusManager& m) { m.Open_ForgeWindow(); },
         MenuWindowKind::NONE, MenuNotice::CLOSE, cancel},
        {MenuWindows::kShop, FacilityFrontLayout::kShopClose, [](MenusManager& m) { m.Open_ShopWindow(); },
         MenuWindowKind::NONE, MenuNotice::CLOSE, cancel},
        {MenuWindows::kVekkel, "sheet_main/bt_close", [](MenusManager& m) { m.Open_Vekkel(); },
         MenuWindowKind::NONE, MenuNotice::CLOSE, cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "/" + c.button);
        // A new world each time, so neither the hub's state nor a sound still playing carries over
        // from the case before.
        HubWorld w;
        c.open(*w.hub);
        w.Heard();
        // Clears what the opening may have left, so the notice read after the press comes from the
        // press. The cases that expect NONE depend on it.
        w.hub->notif = MenuNotice::NONE;
        ASSERT_TRUE(w.driver.Press(HubWorld::WindowPath(c.window, c.button)));
        EXPECT_EQ(w.hub->state, c.after);
        EXPECT_EQ(w.hub->notif, c.notice);
        // Press ran the frame: the effect has started on its source.
        std::vector<std::string> heard;
        // Collects the clips of all the sources that are playing, so a second effect started by
        // the same press makes the lists differ.
        for (engine::AudioSource* source : w.sound->seSources)
            if (source->IsPlaying()) heard.push_back(source->clip->name);
        EXPECT_EQ(heard, c.heard);
        // The window must be parked by the end of the press's own frame; whether its object is
        // still switched on is not checked here.
        EXPECT_EQ(w.driver.Find(HubWorld::WindowPath(c.window))->GetComponent<engine::RectTransform>()->LocalPosition(),
                  WindowCore::kParked);
    }
}
