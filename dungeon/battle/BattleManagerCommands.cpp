// The player's side of a turn: the five commands, cancel, the enemy taps, the escape question,
// the menu hub's notices while a window is open, and the command sheet's place.
#include "dungeon/battle/BattleManager.h"

void BattleManager::BtACT_Attack() {}
void BattleManager::BtACT_Guard() {}
void BattleManager::BtACT_Item() {}
void BattleManager::BtACT_Status() {}
void BattleManager::BtACT_Escape() {}
void BattleManager::BtCancel() {}
void BattleManager::SelEnemy(int) {}
void BattleManager::ActChoose(int) {}
int BattleManager::GetEscapeChance() const { return 0; }
void BattleManager::TryEscape() {}
void BattleManager::SetSheetCommand() {}
void BattleManager::ReadMenuNotice() {}
