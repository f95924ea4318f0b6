#include "menus/party/MemberChangeWindowManager.h"

#include "core/services/SoundManager.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "menus/hub/MenusManager.h"

void MemberChangeWindowManager::OnCreate() {
    core.Create(*this);
    selNum = -1;
}

void MemberChangeWindowManager::OnUpdate() { core.Tick(); }

void MemberChangeWindowManager::ShowSelection() {
    if (core.menus) core.menus->HighlightOnly(selNum);
}

void MemberChangeWindowManager::SetAppear() {
    core.Appear();
    selNum = -1;
    ShowSelection();
}

void MemberChangeWindowManager::SetHide() {
    core.Hide();
    if (core.menus) core.menus->DeleteHLsvm();
}

void MemberChangeWindowManager::SetEscape() {
    core.Escape();
    if (core.menus) core.menus->DeleteHLsvm();
}

void MemberChangeWindowManager::SetComeBack() {
    core.Call();
    core.state = static_cast<int>(MemberChangeState::SELECT);
    if (!core.menus) return;
    if (StatusVisualManager* panel = core.menus->PanelAt(selNum)) panel->SetHighLight(true);
}

void MemberChangeWindowManager::SetTouchNum(int k) {
    if (GetState() != MemberChangeState::MAIN) return;
    selNum = k;
    SoundManager::Effect("cur");
    ShowSelection();
}

void MemberChangeWindowManager::SetCloseWindow() { core.state = WindowCore::WAIT; }
