// The item window's opening, list, pages, rows, detail and buttons.
#include "menus/item/ItemWindowManager.h"

void ItemWindowManager::ItemSlotListener::OnPointerDown() const {
    if (owner) owner->SetSelNum(slotIndex);
}

void ItemWindowManager::OnCreate() { core.Create(*this); }
void ItemWindowManager::OnStart() {}
void ItemWindowManager::OnUpdate() { core.Tick(); }
void ItemWindowManager::SetAppear() { core.Appear(); }
void ItemWindowManager::SetHide() { core.Hide(); }
void ItemWindowManager::SetCloseBack() { core.state = WindowCore::WAIT; }
void ItemWindowManager::SetBagItems() {}
void ItemWindowManager::UpdateItems() {}
int ItemWindowManager::GetLastPage() const { return 0; }
void ItemWindowManager::PlusPage() {}
void ItemWindowManager::MinusPage() {}
void ItemWindowManager::SetSelNum(int) {}
void ItemWindowManager::End() {}
void ItemWindowManager::BuildRows() {}
PlayerState& ItemWindowManager::PlayerData() const { throw 0; }
MasterDataTables& ItemWindowManager::Data() const { throw 0; }
int ItemWindowManager::SelectedPosition() const { return -1; }
ItemInstance* ItemWindowManager::Selected() { return nullptr; }
void ItemWindowManager::BackToTargetPick() {}
void ItemWindowManager::ShowPrompt(const std::string&) {}
void ItemWindowManager::HidePrompt() {}
void ItemWindowManager::ShowMemo(const std::string&) {}
void ItemWindowManager::HideMemo() {}
void ItemWindowManager::SetBlocker(bool) {}
void ItemWindowManager::ShowClose(bool) {}
void ItemWindowManager::ShowAct(int, const std::string&) {}
void ItemWindowManager::HideAct(int) {}
