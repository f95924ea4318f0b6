// The end of a battle: the victory's rewards, the defeat's losses, the escape notice on the
// result panel, and the tap that hands the scene back.
#include "dungeon/battle/BattleManager.h"

void BattleManager::GiveVictoryRewards() {}
void BattleManager::ApplyDefeatPenalty() {}
void BattleManager::ShowEscapeResult() {}
void BattleManager::ResultEnd() {}
