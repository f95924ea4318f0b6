#include "menus/party/CustomEquipManager.h"

#include "menus/hub/MenusManager.h"

void CustomEquipManager::OnCreate() {
    core.Create(*this);
}

void CustomEquipManager::OnUpdate() { core.Tick(); }

void CustomEquipManager::SetAppear() {
    core.Appear();
    if (core.menus) core.menus->CustomSlotNumKeep = -1;
}

void CustomEquipManager::SetHide() { core.Hide(); }

void CustomEquipManager::SetCloseWindow() { core.state = WindowCore::WAIT; }

void CustomEquipManager::SetTransferWindow() { core.state = WindowCore::WAIT; }
