// Unique skills, cards, discs and thrown food in battle: the enemy picks the windows ask for
// and the effects they hand over. The skill and bag windows do not hand anything over yet, so
// these stand empty.
#include "dungeon/battle/BattleManager.h"

void BattleManager::Uskill_Select() {}
void BattleManager::ActUskill() {}
void BattleManager::CardEnemySelect() {}
void BattleManager::DataThrowSelect() {}
void BattleManager::DiscThrowSelect() {}
void BattleManager::ActCardEffect() {}
void BattleManager::ActDiscEffect() {}
void BattleManager::ActDataThrowEffect() {}
