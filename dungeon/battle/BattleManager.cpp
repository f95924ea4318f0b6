// The battle's set-up, its phases frame by frame, the turns and the check for fallen combatants.
#include "dungeon/battle/BattleManager.h"

void BattleManager::OnCreate() {}
void BattleManager::OnStart() {}
void BattleManager::OnUpdate() {}
void BattleManager::SetAppear() {}
void BattleManager::SetHide() {}
void BattleManager::StartEvent() {}
void BattleManager::EndEvent() {}
void BattleManager::End() {}
void BattleManager::PrepareBattle() {}
void BattleManager::StartPlayerTurn() {}
void BattleManager::StartEnemyTurn() {}
void BattleManager::BeginEnemyAction() {}
void BattleManager::CheckDeadStep() {}
bool BattleManager::WaitEnds() { return false; }
void BattleManager::LoadEnemySprites() {}
