// The battle's hits: the party's attacks, the enemies' actions and target choice, the extra
// effects of some enemies' hits, and ailments tried on members and enemies.
#include "dungeon/battle/BattleManager.h"

void BattleManager::ExecutePlayerAttack() {}
void BattleManager::ActAllyAttack(int, bool, const std::string&, int, int, Element) {}
void BattleManager::EnemyAct() {}
void BattleManager::PickEnemyTarget() {}
void BattleManager::EnemySpecialAttackAll() {}
void BattleManager::ActEnemyAttack(int) {}
void BattleManager::ApplyEnemyHitEffects(int, int) {}
void BattleManager::InflictOnMember(int, int, AilmentKind) {}
void BattleManager::InflictOnEnemy(int, AilmentKind, int, int, bool) {}
