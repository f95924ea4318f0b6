#include "menus/party/StatusWindowManager.h"

#include "core/player/PlayerState.h"
#include "core/services/SoundManager.h"
#include "menus/hub/MenusManager.h"

void StatusWindowManager::OnCreate() {
    core.Create(*this);
    onBattle = false;
    selcnum = 0;
}

void StatusWindowManager::OnUpdate() { core.Tick(); }

void StatusWindowManager::SetAppear() {
    core.Appear();
    if (!core.menus) return;
    MenusManager& menus = *core.menus;
    PlayerState& player = menus.Player();
    onBattle = player.IsOnBattle();
    if (!player.GetCd(menus.SelCharaNum).IsPresent()) {
        for (int i = 0; i < PlayerState::kPartySize; ++i) {
            if (!player.GetCd(i).IsPresent()) continue;
            menus.SelCharaNum = i;
            selcnum = i;
            break;
        }
    }
    UpdateStatus();
}

void StatusWindowManager::SetHide() { core.Hide(); }

void StatusWindowManager::SetSelCnum(int k) {
    if (GetState() != StatusWindowState::MAIN || onBattle || !core.menus) return;
    core.menus->SelCharaNum = k;
    selcnum = k;
    UpdateStatus();
    SoundManager::Effect("cur");
}

void StatusWindowManager::UpdateStatus() {
    if (!core.menus) return;
    selcnum = core.menus->SelCharaNum;
    core.menus->HighlightOnly(selcnum);
}

void StatusWindowManager::UpdateOnesPSkill() {
    if (core.menus) core.menus->Player().GetCd(selcnum).RebuildSkills();
}
