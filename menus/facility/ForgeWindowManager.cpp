#include "menus/facility/ForgeWindowManager.h"

#include "menus/hub/MenusManager.h"

void ForgeWindowManager::OnCreate() {
    core.Create(*this);
    baseItem = nullptr;
    materialItem = nullptr;
}

void ForgeWindowManager::OnUpdate() { core.Tick(); }

void ForgeWindowManager::SetAppear() {
    core.Appear();
    baseItem = nullptr;
    materialItem = nullptr;
}

void ForgeWindowManager::SetHide() {
    core.Hide();
    baseItem = nullptr;
    materialItem = nullptr;
    if (core.menus) core.menus->DeleteHLsvm();
}

void ForgeWindowManager::SetEscape() { core.Escape(); }

void ForgeWindowManager::SetCall() { core.Call(); }

void ForgeWindowManager::SetCloseWindow() { core.state = WindowCore::WAIT; }
