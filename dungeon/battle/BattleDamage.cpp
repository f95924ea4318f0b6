// The arithmetic of one hit in battle: the party's hit on an enemy and an enemy's hit on a
// member, with their draws in a fixed order so that a battle can be replayed draw by draw.
#include "dungeon/battle/BattleDamage.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace {

constexpr float kCriticalFactor = 1.5f;
constexpr float kPercent = 0.01f;
constexpr int kEnemyCriticalAtMost = 6;   // a draw of 6 or less: 7 in 100
constexpr int kUnluckyMissAbove = 75;     // misfortune: a second draw above 75 misses too
constexpr float kUnluckyPenalty = 0.25f;
constexpr float kGuardFactor = 0.5f;
constexpr float kCounterRateParty = 3.0f;  // the counter with two or more members standing
constexpr float kCounterRateAlone = 1.5f;

int Truncate(float value) { return static_cast<int>(value); }

int Draw(engine::Random& random) { return random.Range(0, 100); }

}  // namespace

float BattleDamage::AffinityFactor(Affinity affinity) {
    switch (affinity) {
        case Affinity::WIN: return 1.2f;
        case Affinity::LOSE: return 0.8f;
        case Affinity::DRAW: break;
    }
    return 1.0f;
}

BattleDamage::AllyOutcome BattleDamage::Ally(const AllyHit& hit, engine::Random& random) {
    AllyOutcome out;
    const int base = hit.attack - hit.enemyDefence / 2;
    int m = std::max(1, Truncate(static_cast<float>(base) * AffinityFactor(hit.affinity)));

    const int criticalLimit = hit.criticalRate + (hit.criticalBonus >= 0 ? hit.criticalBonus : 0);
    out.critical = Draw(random) < criticalLimit;
    if (out.critical) m = Truncate(static_cast<float>(m) * kCriticalFactor);

    float pursuit = 1.0f;
    if (hit.pursuitParam >= 0 && AtMostThreeTenths(hit.enemyHp, hit.enemyMaxHp))
        pursuit = 1.0f + static_cast<float>(hit.pursuitParam) * kPercent;

    const int t = Draw(random);
    out.damage = hit.fixed ? hit.attack : Truncate(hit.attackRate * static_cast<float>(Truncate(pursuit * static_cast<float>(m))));
    out.miss = !hit.fixed && t > hit.hitChance;
    return out;
}

BattleDamage::EnemyOutcome BattleDamage::Enemy(const EnemyHit& hit, engine::Random& random) {
    EnemyOutcome out;
    int base = Truncate(static_cast<float>(hit.attack - hit.memberDefence / 2) * AffinityFactor(hit.affinity));

    out.critical = Draw(random) <= kEnemyCriticalAtMost;
    if (out.critical) base = Truncate(static_cast<float>(base) * kCriticalFactor);

    float factor = 1.0f;
    if (hit.wholeParty && hit.wideGuardParam >= 0) factor = 1.0f - static_cast<float>(hit.wideGuardParam) * kPercent;
    if (hit.enemyUnlucky) factor -= kUnluckyPenalty;
    int g = Truncate(factor * static_cast<float>(base));

    if (hit.guarding) {
        const float skill = hit.guardSkillParam >= 0 ? static_cast<float>(hit.guardSkillParam) * kPercent : 0.0f;
        g = Truncate(static_cast<float>(g) * (kGuardFactor - skill));
    }
    if (hit.decoy) g /= 2;
    // The counter goes off before the miss test: a miss spends it too.
    if (!hit.wholeParty && hit.counter) {
        out.counterUsed = true;
        out.nextAttackRate = hit.activeMembers >= 2 ? kCounterRateParty : kCounterRateAlone;
        g /= 4;
    }
    out.damage = std::max(g, 1);

    const bool evaded = Draw(random) < hit.evasion;
    const bool unluckyMiss = Draw(random) > (hit.enemyUnlucky ? kUnluckyMissAbove : 100);
    out.miss = evaded || unluckyMiss;

    if (hit.parryParam >= 0 && Draw(random) < hit.parryParam) {
        out.damage = 0;
        out.critical = false;
    }
    if (hit.zeroMark) {
        out.damage = 0;
        out.critical = false;
    }
    return out;
}

int BattleDamage::PoisonDamage(int maxHp) {
    return std::clamp(Truncate(static_cast<float>(maxHp) * 0.05f), 5, 50);
}

bool BattleDamage::AtMostThreeTenths(int hp, int maxHp) { return 10 * hp <= 3 * maxHp; }
