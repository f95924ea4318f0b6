// Builds the member change window under the menu hub and binds its controls:
//
//   MemberChangeWindow          the window (MemberChangeWindowManager), parked until opened
//     sheet_main                the party sheet, shown at the window's centre
//       Title, text_main_hint   "メンバー変更" and what to do first
//       bt_main_change          the roster for the picked slot ("交代する" / "加入させる")
//       bt_main_release         "外す"
//       bt_main_cancel          "閉じる", the hub's Close_MemberChange()
//     sheet_select              the roster sheet, parked until bt_main_change is pressed
//       cPanel0..2              the rows, each with text_cdetailK, bt_skillK "スキル" and
//                               bt_releaseK ("交代する" / "加入")
//       text_mcs_info, bt_pageprev "＜", bt_pagenext "＞", bt_mcs_cancel "戻る"
//
// Both sheets stay clear of the party panels, which pick the slot.
#pragma once
#include <string>

namespace engine {
class SceneObject;
}
class MemberChangeWindowManager;
class MenusManager;

class MemberChangeLayout {
public:
    static constexpr const char* kSheetMain = "sheet_main";
    static constexpr const char* kSheetSelect = "sheet_select";
    static constexpr const char* kHint = "text_main_hint";
    static constexpr const char* kChange = "bt_main_change";
    static constexpr const char* kRelease = "bt_main_release";
    static constexpr const char* kCancel = "bt_main_cancel";
    static constexpr const char* kPageInfo = "text_mcs_info";
    static constexpr const char* kPagePrev = "bt_pageprev";
    static constexpr const char* kPageNext = "bt_pagenext";
    static constexpr const char* kSelectCancel = "bt_mcs_cancel";
    static constexpr const char* kHintText = "パーティのパネルをタッチして、枠を選んでください。";

    // The names of row k and of its text and buttons (under the row).
    static std::string Row(int k);
    static std::string RowText(int k);
    static std::string RowSkill(int k);
    static std::string RowJoin(int k);

    // The window `name` under the hub, with its controls bound.
    static MemberChangeWindowManager& Build(MenusManager& hub, const char* name);
};
