// Builds the forge window under the menu hub and binds its controls:
//
//   ForgeWindow                 the window (ForgeWindowManager), parked out of view until opened
//     sheet_main                the forge page, shown at the window's centre
//       Title                   "合成"
//       label_base, label_material, label_result   "ベース", "素材", "完成品"
//       box_base/text_base_name, box_material/text_material_name, box_result/text_result_name
//       text_result_money       the cost and purse line
//       bt_base_set, bt_base_release, bt_material_set, bt_material_release   the picks
//       bt_moneyStart, bt_chicketStart   the forge for money, with a ticket
//       bt_info, bt_close       the help sheet, the hub's Close_ForgeWindow()
//     sheet_info                the help sheet, parked until bt_info is pressed
//       text_info, bt_info_close
//
// Both sheets stay clear of the party panels.
#pragma once

namespace engine {
class SceneObject;
}
class ForgeWindowManager;
class MenusManager;

class ForgeWindowLayout {
public:
    static constexpr const char* kSheetMain = "sheet_main";
    static constexpr const char* kSheetInfo = "sheet_info";
    static constexpr const char* kBaseName = "text_base_name";
    static constexpr const char* kMaterialName = "text_material_name";
    static constexpr const char* kResultName = "text_result_name";
    static constexpr const char* kResultMoney = "text_result_money";
    static constexpr const char* kBaseSet = "bt_base_set";
    static constexpr const char* kBaseRelease = "bt_base_release";
    static constexpr const char* kMaterialSet = "bt_material_set";
    static constexpr const char* kMaterialRelease = "bt_material_release";
    static constexpr const char* kMoneyStart = "bt_moneyStart";
    static constexpr const char* kChicketStart = "bt_chicketStart";
    static constexpr const char* kInfo = "bt_info";
    static constexpr const char* kClose = "bt_close";
    static constexpr const char* kInfoText = "text_info";
    static constexpr const char* kInfoClose = "bt_info_close";
    // What the help sheet says.
    static constexpr const char* kHelp =
        "ベースの武器か防具と、同じ種類の素材を選んで合成します。\n"
        "素材の補正値（+N）がベースに加わります。上限はベースの限界値です。\n"
        "どちらかが呪われていれば、完成品も呪われます。素材はなくなります。\n"
        "一度合成した装備品は、素材にはできません。\n"
        "拠点での合成は費用が2倍。合成チケットを使うと費用が半分になります。";

    // The window `name` under the hub, with its controls bound.
    static ForgeWindowManager& Build(MenusManager& hub, const char* name);
};
