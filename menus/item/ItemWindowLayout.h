// Builds the item window under the menu hub and binds its controls:
//
//   ItemWindow            the frame (ItemWindowManager), parked out of view until opened
//     WindowBag           the parent of the eight rows (made from the row template when the
//                         window starts, at (0, 170 - 40 i))
//     Jammer              the blocker over the list while a member is picked or a use is asked
//     bt_pageprev, bt_pagenext, PageText, HaveText   the page controls and counters
//     DetailText          the selected item's detail
//     bt_act0..2          the three action buttons; bt_close the close button (the hub's
//                         Close_ItemWindow)
//     UseCheck            the prompt box with its "Text"
//     SetMemory           the memo box with its "Text"
//
// The window stays clear of the party panels, which are tapped to pick a member.
#pragma once

namespace engine {
class SceneObject;
}
class ItemWindowManager;
class MenusManager;

class ItemWindowLayout {
public:
    static constexpr const char* kRows = "WindowBag";
    static constexpr const char* kJammer = "Jammer";
    static constexpr const char* kPagePrev = "bt_pageprev";
    static constexpr const char* kPageNext = "bt_pagenext";
    static constexpr const char* kPageText = "PageText";
    static constexpr const char* kHaveText = "HaveText";
    static constexpr const char* kDetail = "DetailText";
    static constexpr const char* kActs[] = {"bt_act0", "bt_act1", "bt_act2"};
    static constexpr const char* kClose = "bt_close";
    static constexpr const char* kUseCheck = "UseCheck";
    static constexpr const char* kMemo = "SetMemory";

    // The window `name` under the hub, with its controls bound.
    static ItemWindowManager& Build(MenusManager& hub, const char* name);
};
