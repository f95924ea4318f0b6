// Builds the menu hub and its twelve windows under a scene's canvas: the object "Menus" over
// the whole canvas with the hub, and below it one window per menu and facility, each built by
// its own layout. The windows are built switched on, parked out of view, so that the hub finds
// them when the scene starts; each switches itself off 61 frames later.
#pragma once

namespace engine {
class SceneObject;
}
class MenusManager;
class PlayerState;
class Window_info;

class MenuWindows {
public:
    static constexpr const char* kObjectName = "Menus";
    // How far above the screen's centre a scene places the hub, so that the windows stand
    // over the party panels.
    static constexpr float kRaise = 60.0f;

    // The object names of the windows under "Menus", and of their controls.
    static constexpr const char* kItem = "ItemWindow";
    static constexpr const char* kCustomEquip = "CustomEquipWindow";
    static constexpr const char* kStatus = "StatusWindow";
    static constexpr const char* kPSkill = "PSkillWindow";
    static constexpr const char* kUSkill = "USkillWindow";
    static constexpr const char* kSystem = "SystemWindow";
    static constexpr const char* kBank = "BankWindow";
    static constexpr const char* kWarehouse = "WarehouseWindow";
    static constexpr const char* kMemberChange = "MemberChangeWindow";
    static constexpr const char* kForge = "ForgeWindow";
    static constexpr const char* kShop = "ShopWindow";
    static constexpr const char* kVekkel = "VekkelWindow";
    static constexpr const char* kCloseButton = "bt_close";
    static constexpr const char* kGameEndButton = "bt_gameend";

    // The hub acts on `player` (the master player data's when null) and leaves its closing
    // messages in `messageBox`; the scene sets the hub's scene controller and party panels.
    static MenusManager& Build(engine::SceneObject& canvas, PlayerState* player, Window_info* messageBox);
};
