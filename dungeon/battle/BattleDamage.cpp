#include "dungeon/battle/BattleDamage.h"

float BattleDamage::AffinityFactor(Affinity) { return 1.0f; }
BattleDamage::AllyOutcome BattleDamage::Ally(const AllyHit&, engine::Random&) { return {}; }
BattleDamage::EnemyOutcome BattleDamage::Enemy(const EnemyHit&, engine::Random&) { return {}; }
int BattleDamage::PoisonDamage(int) { return 5; }
bool BattleDamage::AtMostThreeTenths(int, int) { return false; }
