/*
 * Shows the memory slots of one piece of equipment and reports the touched one to the hub. The
 * hub's two Keep fields carry the exchange: the equipment is read from one on appearing, and the
 * picked slot index is written to the other before the hub changes windows.
 */
#include "menus/party/CustomEquipManager.h"

#include "core/services/ComponentFinder.h"
#include "core/services/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"
#include "menus/party/StatusText.h"

void CustomEquipManager::OnCreate() {
    core.Create(*this);
    eitem = nullptr;
    for (std::size_t n = 0; n < go_slots.size(); ++n) {
        if (!go_slots[n]) continue;
        const auto labels = ComponentFinder::GetComponentsInChildrenExceptSelf<engine::Text>(*go_slots[n]);
        text_slots[n] = labels.empty() ? nullptr : labels.front();
    }
}

void CustomEquipManager::OnUpdate() { core.Tick(); }

void CustomEquipManager::SetAppear() {
    core.Appear();
    if (core.menus) {
        eitem = core.menus->CustomEquipKeep;
        // -1 means no slot picked, so an index from an earlier visit is not left standing.
        core.menus->CustomSlotNumKeep = -1;
    }
    UpdateCustomView();
}

void CustomEquipManager::UpdateCustomView() {
    if (text_main) text_main->text = eitem ? StatusText::CustomTitle(*eitem) : std::string();
    std::array<StatusText::SlotLine, kSlots> lines{};
    if (eitem) lines = StatusText::CustomSlots(*eitem);
    for (std::size_t n = 0; n < go_slots.size(); ++n) {
        const StatusText::SlotLine& line = lines[n];
        if (go_slots[n]) go_slots[n]->SetActive(line.shown);
        // A slot switched off keeps its old text and colour; they are rewritten when it is next
        // shown.
        if (!line.shown || !text_slots[n]) continue;
        text_slots[n]->text = line.text;
        text_slots[n]->color = line.color;
    }
}

void CustomEquipManager::SetSelNum(int k) {
    if (!core.menus || k < 0 || k >= kSlots) return;
    // Stored before the hub switches, so the index is already in place when the item window opens.
    core.menus->CustomSlotNumKeep = k;
    core.menus->Close_CustomEquipWindowToItemWindowSetMemory();
    SoundManager::Effect("pi");
}

void CustomEquipManager::SetHide() {
    core.Hide();
    // The pointer refers to an item owned elsewhere, so it is not held while the window is hidden.
    eitem = nullptr;
}

void CustomEquipManager::SetCloseWindow() { core.state = WindowCore::WAIT; }

void CustomEquipManager::SetTransferWindow() { core.state = WindowCore::WAIT; }
