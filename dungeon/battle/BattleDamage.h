// The arithmetic of one hit in battle, apart from the screen: a party member's hit on an
// enemy and an enemy's hit on a member, with affinity, critical hits, misses, pursuit, the
// next-attack rate, guard, decoy, counter, parry and the zero-damage mark. The caller gathers
// the numbers from the combatants and applies the outcome; the draws are taken from the source
// given, in the order the rules fix. Reals are 32-bit floats; HP-ratio thresholds compare as
// integer products, so their boundaries are exact.
#pragma once
#include "core/data/Element.h"

namespace engine {
class Random;
}

class BattleDamage {
public:
    // The factor of an affinity: strong 1.2, weak 0.8, neutral 1.
    static float AffinityFactor(Affinity affinity);

    struct AllyHit {
        int attack = 0;          // the power given, else the member's attack
        int enemyDefence = 0;
        Affinity affinity = Affinity::DRAW;
        int criticalRate = 0;    // the member's critical rate in percent
        int criticalBonus = -1;  // added to the critical rate when 0 or more
        int pursuitParam = -1;   // the member's pursuit skill parameter; negative: no such skill
        int enemyHp = 1;
        int enemyMaxHp = 1;
        float attackRate = 1.0f;  // the member's next-attack rate
        int hitChance = 0;        // in percent: a second draw above it misses
        bool fixed = false;       // fixed damage: the attack value, never a miss
    };
    struct AllyOutcome {
        int damage = 0;
        bool critical = false;  // the critical draw succeeded (shown only for a hit that is not fixed)
        bool miss = false;
    };
    // Two draws 0..99: the critical one, then the hit one.
    static AllyOutcome Ally(const AllyHit& hit, engine::Random& random);

    struct EnemyHit {
        int attack = 0;   // the enemy's attack (already cut under misfortune)
        int memberDefence = 0;
        Affinity affinity = Affinity::DRAW;
        bool wholeParty = false;       // part of an attack on the whole party
        int wideGuardParam = -1;       // the member's skill against whole-party attacks; negative: none
        bool enemyUnlucky = false;     // the enemy suffers misfortune
        bool guarding = false;
        int guardSkillParam = -1;      // the member's guard skill; negative: none
        bool decoy = false;
        bool counter = false;          // the member's counter is armed
        int activeMembers = 1;
        int evasion = 0;
        int parryParam = -1;           // the member's parry skill; negative: none
        bool zeroMark = false;
    };
    struct EnemyOutcome {
        int damage = 0;
        bool critical = false;
        bool miss = false;
        bool counterUsed = false;      // the counter went off: it is spent
        float nextAttackRate = 1.0f;   // the member's next-attack rate when the counter went off
    };
    // Draws 0..99 in this order: critical, evasion, misfortune (always taken), parry (only
    // with the parry skill).
    static EnemyOutcome Enemy(const EnemyHit& hit, engine::Random& random);

    // The poison damage at a turn start: 5 % of the maximum HP, truncated, from 5 to 50.
    static int PoisonDamage(int maxHp);
    // Pursuit's threshold: the HP ratio is 0.3 or less.
    static bool AtMostThreeTenths(int hp, int maxHp);
};
