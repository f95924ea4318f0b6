/*
 * Draws one party member's values and equipment and carries out the actions on the three equipment
 * slots. SetAppear settles the battle flag and a slot that holds someone, then UpdateStatus copies
 * the hub's `SelCharaNum` into `selcnum` and redraws from it. The slot actions go through Shown(),
 * which reads `selcnum`, so they act on the member last drawn. Taking off and customising test the
 * same StatusText::EquipButtons rule that decides whether their buttons are shown.
 */
#include "menus/party/StatusWindowManager.h"

#include "core/player/PlayerState.h"
#include "core/services/SoundManager.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/party/EquipRelease.h"
#include "menus/party/StatusText.h"

namespace {

bool ValidSlot(int i) { return i >= 0 && i < StatusWindowManager::kSlots; }

void Show(Bt_default* button, bool shown) {
    if (button) button->SetVisible(shown);
}

}  // namespace

void StatusWindowManager::OnCreate() {
    core.Create(*this);
    onBattle = false;
    selcnum = 0;
}

void StatusWindowManager::OnUpdate() { core.Tick(); }

void StatusWindowManager::SetAppear() {
    core.Appear();
    if (!core.menus) return;
    MenusManager& menus = *core.menus;
    // Sampled once per opening: the buttons, the hint and SetSelCnum go by this value until the
    // next SetAppear.
    onBattle = menus.Player().IsOnBattle();
    // With `SelCharaNum` 2 empty and slot 1 the first one filled, the selection becomes 1. If no
    // slot is filled it stays as it is, and UpdateStatus then switches the base text off.
    if (!menus.SlotHoldsCharacter(menus.SelCharaNum)) {
        for (int i = 0; i < PlayerState::kPartySize; ++i) {
            if (!menus.SlotHoldsCharacter(i)) continue;
            menus.SelCharaNum = i;  // the redraw takes `selcnum` from it
            break;
        }
    }
    if (window_stinfo) window_stinfo->SetActive(!onBattle);
    UpdateStatus();
}

void StatusWindowManager::SetHide() {
    core.Hide();
    CloseEquipDetail();
}

void StatusWindowManager::SetSelCnum(int k) {
    if (GetState() != StatusWindowState::MAIN || onBattle || !core.menus) return;
    // The redraw takes `selcnum` from the hub and closes the detail box.
    core.menus->SelCharaNum = k;
    UpdateStatus();
    SoundManager::Effect("cur");
}

void StatusWindowManager::UpdateStatus() {
    if (!core.menus) return;
    MenusManager& menus = *core.menus;
    selcnum = menus.SelCharaNum;
    // The box's text belongs to the item it was opened for, so it may not outlast a change of
    // member.
    CloseEquipDetail();
    PartyMember* shown = Shown();
    if (!shown) {
        // Left as they were: a slot without a character has nothing to show.
        if (text_base) text_base->SetEnabled(false);
    } else {
        PartyMember& member = *shown;
        if (text_base) {
            text_base->SetEnabled(true);
            text_base->text = StatusText::Base(member);
        }
        for (int i = 0; i < kSlots; ++i) {
            const std::size_t n = static_cast<std::size_t>(i);
            ItemInstance& item = member.GetEquip()[n];
            if (text_equip[n]) text_equip[n]->text = StatusText::Equip(i, item);
            const StatusText::Buttons buttons = StatusText::EquipButtons(item, onBattle, member.GetHp());
            Show(bt_eqdetail[n], buttons.detail);
            Show(bt_eqrelease[n], buttons.release);
            Show(bt_eqcustom[n], buttons.custom);
        }
    }
    menus.HighlightOnly(selcnum);
}

// An empty slot is refused without a sound or any change to the box.
void StatusWindowManager::OpenEquipDetail(int i) {
    PartyMember* member = Shown();
    if (!member || !ValidSlot(i)) return;
    ItemInstance& item = member->GetEquip()[static_cast<std::size_t>(i)];
    if (item.IsEmpty()) return;
    if (text_eqdetail) text_eqdetail->text = StatusText::Detail(item);
    if (go_window_eqdetail) go_window_eqdetail->SetActive(true);
    SoundManager::Effect("pi");
}

void StatusWindowManager::CloseEquipDetail() {
    if (go_window_eqdetail) go_window_eqdetail->SetActive(false);
}

void StatusWindowManager::ReleaseEquip(int i) {
    PartyMember* member = Shown();
    if (!member || !ValidSlot(i)) return;
    // The button's rule holds for every caller: nothing comes off in battle or at 0 HP.
    if (!StatusText::EquipButtons(member->GetEquip()[static_cast<std::size_t>(i)], onBattle, member->GetHp()).release)
        return;
    // Shown() returned a member, so the hub is known to exist here.
    MenusManager& menus = *core.menus;
    // Copied before the window is closed, so the panel refreshed at the end is that of the member
    // whose item was handled.
    const int shown = selcnum;
    const EquipRelease::Outcome out = EquipRelease::TakeOff(menus.Player(), shown, i);
    SoundManager::Effect(out.sound);
    menus.Close_StatusWindow(out.message, kReleaseSeconds);
    if (StatusVisualManager* panel = menus.PanelAt(shown)) panel->UpdateAll();
}

void StatusWindowManager::ActCustom(int i) {
    PartyMember* member = Shown();
    if (!member || !ValidSlot(i)) return;
    ItemInstance& item = member->GetEquip()[static_cast<std::size_t>(i)];
    // No customising in battle (as in the item window) or at 0 HP.
    if (!StatusText::EquipButtons(item, onBattle, member->GetHp()).custom) return;
    MenusManager& menus = *core.menus;
    // The hub gets a pointer to the item in the member's own equipment, not a copy, and gets it
    // before the custom window opens.
    menus.CustomEquipKeep = &item;
    menus.Open_CustomEquipWindowInStatus();
    menus.DeleteHLsvm();
    SoundManager::Effect("box");
}

void StatusWindowManager::UpdateOnesPSkill() {
    if (PartyMember* member = Shown()) member->RebuildSkills();
}

// A non-null result also guarantees `core.menus`, which ReleaseEquip and ActCustom rely on.
PartyMember* StatusWindowManager::Shown() const {
    if (!core.menus || !core.menus->SlotHoldsCharacter(selcnum)) return nullptr;
    return &core.menus->Player().GetCd(selcnum);
}
