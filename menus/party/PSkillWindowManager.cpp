#include "menus/party/PSkillWindowManager.h"

#include "menus/hub/MenusManager.h"

void PSkillWindowManager::OnCreate() {
    core.Create(*this);
    selCnum = 0;
    selnum = 0;
    page = 0;
}

void PSkillWindowManager::OnUpdate() { core.Tick(); }

void PSkillWindowManager::SetAppear() {
    core.Appear();
    if (core.menus) selCnum = core.menus->SelCharaNum;
    selnum = -1;
    page = 0;
}

void PSkillWindowManager::SetHide() { core.Hide(); }

void PSkillWindowManager::SetCloseWindow() { core.state = WindowCore::WAIT; }
