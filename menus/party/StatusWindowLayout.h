// Builds the status window under the menu hub and binds its controls:
//
//   StatusWindow                 the window (StatusWindowManager), parked out of view until opened
//     text_base                  the member's values, at the upper left
//     window_stinfo/text_stinfo  the hint shown outside battle
//     bt_pskill, bt_uskill       the hub's Open_PSkillWindow, Open_USkillWindow
//     bt_close                   the hub's Close_StatusWindow()
//     go_equip<i>                one box per equipment slot (0 weapon, 1 armour, 2 amulet)
//       text_equip<i>            the slot's lines
//       bt_eqdetail<i>, bt_eqrelease<i>, bt_eqcustom<i>   "詳細", "外す", "カスタム"
//     go_window_eqdetail         the detail box over the window, switched off until opened
//       text_eqdetail, bt_eqdetail_close
//
// The window stays clear of the party panels, which pick the member shown.
#pragma once
#include <string>

namespace engine {
class SceneObject;
}
class MenusManager;
class StatusWindowManager;

class StatusWindowLayout {
public:
    static constexpr const char* kBase = "text_base";
    static constexpr const char* kInfo = "window_stinfo";
    static constexpr const char* kInfoText = "text_stinfo";
    static constexpr const char* kPSkill = "bt_pskill";
    static constexpr const char* kUSkill = "bt_uskill";
    static constexpr const char* kClose = "bt_close";
    static constexpr const char* kDetailBox = "go_window_eqdetail";
    static constexpr const char* kDetailText = "text_eqdetail";
    static constexpr const char* kDetailClose = "bt_eqdetail_close";
    static constexpr const char* kHint = "パネルをタッチで切替";

    // The box of equipment slot i, and the names of its text and buttons.
    static std::string EquipBox(int i) { return "go_equip" + std::to_string(i); }
    static std::string EquipText(int i) { return "text_equip" + std::to_string(i); }
    static std::string DetailButton(int i) { return "bt_eqdetail" + std::to_string(i); }
    static std::string ReleaseButton(int i) { return "bt_eqrelease" + std::to_string(i); }
    static std::string CustomButton(int i) { return "bt_eqcustom" + std::to_string(i); }

    // The window `name` under the hub, with its controls bound.
    static StatusWindowManager& Build(MenusManager& hub, const char* name);
};
