/*
 * Keeps the two picks of a forge and shows what they would give. The picks are pointers to items
 * owned elsewhere; the item windows set them through the SetIdLink methods, and DrawUpdate_Main
 * derives all texts and usable buttons from them and the player. Opening and hiding drop both
 * picks, while escaping and being called back keep them. Starting a forge applies
 * ForgeRules::Forge and closes through the hub with the result's name.
 */
#include "menus/facility/ForgeWindowManager.h"

#include <string>

#include "core/player/ItemInstance.h"
#include "core/player/PlayerState.h"
#include "core/services/SoundManager.h"
#include "engine/ui/RectTransform.h"
#include "menus/facility/ForgeRules.h"
#include "menus/hub/MenusManager.h"

void ForgeWindowManager::OnCreate() {
    core.Create(*this);
    baseItem = nullptr;
    materialItem = nullptr;
}

void ForgeWindowManager::OnUpdate() { core.Tick(); }

// Both sheets are placed anew, so a window last left on its help sheet opens on the forge page
// again.
void ForgeWindowManager::SetAppear() {
    core.Appear();
    WindowCore::PlaceSheet(sheet_main, WindowCore::kShown);
    WindowCore::PlaceSheet(sheet_info, WindowCore::kParked);
    baseItem = nullptr;
    materialItem = nullptr;
    DrawUpdate_Main();
}

void ForgeWindowManager::SetHide() {
    core.Hide();
    // The material is emptied by a forge and bag items may change while the window is away, so no
    // pick is kept past this point.
    baseItem = nullptr;
    materialItem = nullptr;
    if (core.menus) core.menus->DeleteHLsvm();
}

void ForgeWindowManager::SetEscape() { core.Escape(); }

// The redraw is what brings a pick made in the meantime onto the sheet, as the SetIdLink methods
// only store it.
void ForgeWindowManager::SetCall() {
    core.Call();
    DrawUpdate_Main();
}

void ForgeWindowManager::SetCloseWindow() { core.state = WindowCore::WAIT; }

void ForgeWindowManager::SetIdLink_base(ItemInstance* item) {
    // A material belongs to the base it was chosen for, so a different base drops it; picking the
    // same base again keeps it.
    if (item != baseItem) materialItem = nullptr;
    baseItem = item;
}

void ForgeWindowManager::SetIdLink_material(ItemInstance* item) { materialItem = item; }

void ForgeWindowManager::DrawUpdate_Main() {
    // All lines are blanked first, so the early returns below leave no name or cost from a
    // previous pick.
    WindowCore::ShowText(text_base_name, "");
    WindowCore::ShowText(text_material_name, "");
    WindowCore::ShowText(text_result_name, "");
    WindowCore::ShowText(text_result_money, "");
    if (!core.menus) return;
    const PlayerState& player = core.menus->Player();
    const bool both = baseItem && materialItem;
    const int money = player.GetMoney();
    // The 0 is never weighed against the purse: EnabledControls returns before the cost when
    // either item is missing.
    const int cost = both ? ForgeRules::CalcForgeCost(*baseItem, *materialItem, player.IsHome()) : 0;
    const bool ticket = player.IsHaveThatItem(ForgeRules::kTicket);
    const ForgeRules::Controls c = ForgeRules::EnabledControls(baseItem != nullptr, both, money, cost, ticket);
    WindowCore::SetUsable(bt_base_set, c.baseSet);
    WindowCore::SetUsable(bt_base_release, c.baseRelease);
    WindowCore::SetUsable(bt_material_set, c.materialSet);
    WindowCore::SetUsable(bt_material_release, c.materialRelease);
    WindowCore::SetUsable(bt_moneyStart, c.moneyStart);
    WindowCore::SetUsable(bt_chicketStart, c.chicketStart);
    if (!baseItem) return;
    WindowCore::ShowText(text_base_name, baseItem->ShortName());
    if (!materialItem) return;
    WindowCore::ShowText(text_material_name, materialItem->ShortName());
    WindowCore::ShowText(text_result_name, ForgeRules::PreviewName(*baseItem, *materialItem));
    WindowCore::ShowText(text_result_money, ForgeRules::CostLine(cost, money));
}

// The material needs no reset here, because this button is usable only while none is picked.
void ForgeWindowManager::ActRelease_Base() {
    baseItem = nullptr;
    DrawUpdate_Main();
    SoundManager::Effect("cancel");
}

void ForgeWindowManager::ActRelease_Material() {
    materialItem = nullptr;
    DrawUpdate_Main();
    SoundManager::Effect("cancel");
}

// The picks and the texts stay untouched under the help, so CloseInfo only has to swap the sheets
// back.
void ForgeWindowManager::ActInfo() {
    core.state = static_cast<int>(ForgeWindowState::INFO);
    WindowCore::PlaceSheet(sheet_main, WindowCore::kParked);
    WindowCore::PlaceSheet(sheet_info, kInfoShown);
}

void ForgeWindowManager::CloseInfo() {
    core.state = WindowCore::MAIN;
    WindowCore::PlaceSheet(sheet_main, WindowCore::kShown);
    WindowCore::PlaceSheet(sheet_info, WindowCore::kParked);
}

void ForgeWindowManager::ActForgeStart(bool useMoney) {
    // Without the hub the forge could not close, and its picks would outlive the material.
    if (!baseItem || !materialItem || !core.menus) return;
    // A reference to the item itself, so the name read after the forge already carries the new
    // upgrade.
    ItemInstance& base = *baseItem;
    ForgeRules::Forge(core.menus->Player(), base, *materialItem, useMoney);
    // The name is taken before the window hides, which drops the picks.
    std::string message = base.ShortName();
    message += "が完成した！";
    core.menus->Close_ForgeWindow(message);
    SoundManager::Effect("achieve");
}
