// Builds the dungeon scene, for the home base and the floors alike: the floor view with its
// camera (the party's rig) and minimap, the HUD (floor label, compass, item-detect button),
// the party panels, the walking controls, the menu buttons, the battle window, the menu hub
// with its windows, the treasure-box window, the review prompt, the message box, the event
// window, the encounter banner and the fade cover, drawn in that order; it binds every
// control to the scene's controller and sets each of the controller's references.
#pragma once
#include <glm/vec2.hpp>

namespace engine {
class Scene;
class Templates;
}
class MasterDataTables;
class PlayerState;

class DungeonScene {
public:
    static constexpr const char* kName = "DungeonScene";
    // Object names under the canvas.
    static constexpr const char* kHud = "Hud";
    static constexpr const char* kFloorPanel = "panel_floor";
    static constexpr const char* kCompass = "sp_farrow";
    static constexpr const char* kItemDetect = "bt_itemdetect";
    static constexpr const char* kCheckFoot = "bt_checkfoot";
    static constexpr const char* kCheckFootCaption = "足元";
    static constexpr const char* kTouchSheet = "TouchAreaSheet";
    static constexpr const char* kTouchFront = "tFront";
    static constexpr const char* kTouchLeft = "tLeft";
    static constexpr const char* kTouchRight = "tRight";
    static constexpr const char* kButtonFront = "bt_Front";
    static constexpr const char* kButtonLeft = "bt_Left";
    static constexpr const char* kButtonRight = "bt_Right";
    static constexpr const char* kMenuSheet = "MenuSheet";
    static constexpr const char* kMenuBackdrop = "btarea";
    static constexpr const char* kTreasureWindow = "TreasureBoxWindow";
    static constexpr const char* kDummyText = "DummyText";
    // The menu buttons: button 0 opens and closes the menu, the others are its entries.
    static constexpr const char* kMenuButtons[] = {"bt_menu", "bt_item", "bt_status", "bt_system"};
    // Wide enough for "ステータス" on one line at the body text size.
    static constexpr glm::vec2 kMenuButtonSize{128.0f, 50.0f};
    // The menu's backdrop behind button 0 alone, and unfolded behind all the buttons. The
    // menu sheet's space has its centre on the canvas's bottom edge, so that the menu stands
    // at the bottom right beside the panels and unfolds downwards from button 0.
    static constexpr glm::vec2 kBackdropClosedAt{416.0f, 240.0f};
    static constexpr glm::vec2 kBackdropClosedSize{120.0f, 50.0f};
    static constexpr glm::vec2 kBackdropOpenAt{416.0f, 142.0f};
    static constexpr glm::vec2 kBackdropOpenSize{120.0f, 245.0f};

    // The scene over the given player state and tables (the game's own when none).
    static void Build(engine::Scene& scene, PlayerState* player = nullptr, MasterDataTables* data = nullptr);
    // Registers the templates the scene instantiates: the floor view's, the numbers' and the
    // item window's rows.
    static void RegisterTemplates(engine::Templates& templates);
};
