#include "menus/facility/VekkelConnectWindowManager.h"

void VekkelConnectWindowManager::OnCreate() {
    core.Create(*this);
}

void VekkelConnectWindowManager::OnUpdate() { core.Tick(); }

void VekkelConnectWindowManager::SetAppear() { core.Appear(); }

void VekkelConnectWindowManager::SetHide() { core.Hide(); }

void VekkelConnectWindowManager::SetEscape() { core.Escape(); }

void VekkelConnectWindowManager::SetCall() { core.Call(); }

void VekkelConnectWindowManager::SetCloseWindow() { core.state = WindowCore::WAIT; }
