// The end of a battle: the victory's rewards, the defeat's losses, the escape notice on the
// result panel, and the tap that hands the scene back.
#include "dungeon/battle/BattleManager.h"

#include <vector>

#include "core/player/PlayerState.h"
#include "dungeon/battle/BattleRewards.h"
#include "dungeon/battle/EnemyClass.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

void BattleManager::GiveVictoryRewards() {
    std::vector<BattleRewards::Foe> foes;
    for (EnemyClass* slot : enemy) {
        if (!slot || !slot->IsExist()) continue;
        foes.push_back({slot->GetID(), slot->trueCookieDrop, slot->ItemAbsDrop});
        // The cookie mark always yields its cookie (a sure drop), so it is spent here.
        slot->trueCookieDrop = false;
    }
    MapManager* map = scm ? scm->GetMapMng() : nullptr;
    const bool boss = scm && scm->isBossBattle;
    const std::string text =
        BattleRewards::GiveVictory(PlayerData(), Data(), foes, boss, map, engine::Random::Rules());
    CloseMessage();
    ShowResult(text);
}

void BattleManager::ApplyDefeatPenalty() {
    CloseMessage();
    ShowResult(BattleRewards::ApplyDefeat(PlayerData()));
}

void BattleManager::ShowEscapeResult() {
    ShowResult(BattleRewards::kEscapeText);
    RecordClass& record = PlayerData().record;
    record.Count_BattleEscape(record.Count_BattleEscape() + 1);
}

void BattleManager::ResultEnd() {
    switch (phase) {
        case BattlePhase::RESULT_WIN:
        case BattlePhase::RESULT_ESCAPE:
            if (go_result) go_result->SetActive(false);
            SetHide();
            if (scm) scm->EndBattle();
            Sound("pi");
            break;
        case BattlePhase::RESULT_LOSE:
            // The panel stays up while the scene fades out on its way home.
            phase = BattlePhase::WAIT;
            if (scm) scm->BackToHome(false);
            Sound("pi");
            break;
        default:
            break;
    }
}
