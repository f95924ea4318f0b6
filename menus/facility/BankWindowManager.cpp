#include "menus/facility/BankWindowManager.h"

void BankWindowManager::OnCreate() {
    core.Create(*this);
    depositMode = true;
}

void BankWindowManager::OnUpdate() { core.Tick(); }

void BankWindowManager::SetAppear() {
    core.Appear();
    depositMode = true;
}

void BankWindowManager::SetHide() { core.Hide(); }

void BankWindowManager::SetCloseWindow() { core.state = WindowCore::WAIT; }
