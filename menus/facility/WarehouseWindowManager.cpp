#include "menus/facility/WarehouseWindowManager.h"

void WarehouseWindowManager::OnCreate() {
    core.Create(*this);
}

void WarehouseWindowManager::OnUpdate() { core.Tick(); }

void WarehouseWindowManager::SetAppear() { core.Appear(); }

void WarehouseWindowManager::SetHide() { core.Hide(); }

void WarehouseWindowManager::SetCloseWindow() { core.state = WindowCore::WAIT; }
