#include "menus/party/USkillWindowManager.h"

#include "core/player/PlayerState.h"
#include "menus/hub/MenusManager.h"

void USkillWindowManager::OnCreate() {
    core.Create(*this);
    onBattle = false;
    selCnum = 0;
    selSkillNum = 0;
    comeMemberChange = false;
}

void USkillWindowManager::OnUpdate() { core.Tick(); }

void USkillWindowManager::SetAppear(int rosterIndex) {
    core.Appear();
    if (core.menus) {
        onBattle = core.menus->Player().IsOnBattle();
        selCnum = core.menus->SelCharaNum;
    }
    selSkillNum = -1;
    comeMemberChange = rosterIndex != -1;
}

void USkillWindowManager::SetHide() { core.Hide(); }

// Nothing to act on yet: the skill effects on one ally come with the skill rules.
void USkillWindowManager::SetTargetNum() {}

void USkillWindowManager::SetCloseWindow() { core.state = WindowCore::MAIN; }

void USkillWindowManager::SetShutDownWindow() { core.state = WindowCore::MAIN; }
