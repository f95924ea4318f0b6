// Builds the custom-equipment window under the menu hub and binds its controls:
//
//   CustomEquipWindow            the window (CustomEquipManager), parked out of view until opened
//     text_main                  "<name> のカスタム"
//     text_hint                  what to do here
//     go_slots<i>/text           the nine memory slots in three rows, each touchable
//     bt_close                   the hub's Close_CustomEquipWindow
#pragma once
#include <string>

namespace engine {
class SceneObject;
}
class CustomEquipManager;
class MenusManager;

class CustomEquipLayout {
public:
    static constexpr const char* kMain = "text_main";
    static constexpr const char* kHint = "text_hint";
    static constexpr const char* kHintText = "メモリーをセットするスロットを選んでください";
    static constexpr const char* kClose = "bt_close";

    static std::string Slot(int i) { return "go_slots" + std::to_string(i); }

    // The window `name` under the hub, with its controls bound.
    static CustomEquipManager& Build(MenusManager& hub, const char* name);
};
