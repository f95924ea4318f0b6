// The arithmetic of one hit: the party's hit and the enemy's hit, row by row with their draws
// scripted, including the boundaries where single precision and the exact ratio compare matter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/battle/BattleDamage.h"
#include "engine/core/Random.h"

namespace {

using Hit = BattleDamage::AllyHit;
using Foe = BattleDamage::EnemyHit;

// 30 against defence 11, neutral, rate 5 %, a hit chance of 90, full-HP enemy.
Hit Plain() {
    // The fields not set here keep the defaults of AllyHit, and the "neutral" row depends on them
    // as much as on the values below.
    Hit h;
    h.attack = 30;
    // Odd on purpose for the arithmetic: half of 11 is cut to 5, so the base damage is 30 - 5 =
    // 25, the number most rows build on.
    h.enemyDefence = 11;
    h.criticalRate = 5;
    // At 100 of 100 the pursuit bonus stays out of play until a row lowers enemyHp to 3/10 of the
    // maximum or less.
    h.enemyHp = 100;
    h.enemyMaxHp = 100;
    h.hitChance = 90;
    return h;
}

// 40 against defence 21, neutral, no evasion, two members standing.
Foe Strike() {
    Foe f;
    f.attack = 40;
    // Half of 21 is cut to 10, so the base damage here is 40 - 10 = 30.
    f.memberDefence = 21;
    // More than one member matters to the counter: its next attack rate is 3.0 here, while the row
    // that sets 1 expects 1.5.
    f.activeMembers = 2;
    return f;
}

}  // namespace

TEST(BattleDamage, PartyHitByRow) {
    struct Row {
        const char* what;
        Hit hit;
        // Critical when strictly below rate plus bonus: with 5 + 10 a draw of 14 is critical and
        // 15 is not.
        int criticalDraw;
        // Compared the other way round from the critical draw: a value equal to the hit chance
        // still hits, so 90 against 90 lands and 91 misses.
        int hitDraw;
        // Worked out even when the hit misses: the row with a draw of 91 expects 25 together with
        // miss, so a caller has to look at miss as well.
        int damage;
        // Reports the draw, not a gain in damage: it stays true where the damage is held at 1 and
        // where a fixed attack deals its bare power of 7.
        bool critical;
        bool miss;
    };
    // Each row edits its own fresh Plain(), so a row lists just the fields that differ and cannot
    // affect another.
    const auto with = [](auto edit) {
        Hit h = Plain();
        edit(h);
        return h;
    };
    // From the base of 25, strong is x 1.2 (30), weak x 0.8 (20) and critical x 1.5 (37.5, cut to
    // 37). The factors multiply: tripled, strong and critical give 25 x 3 x 1.2 x 1.5 = 135.
    const std::vector<Row> rows = {
        {"neutral", Plain(), 50, 0, 25, false, false},
        {"strong", with([](Hit& h) { h.affinity = Affinity::WIN; }), 50, 0, 30, false, false},
        {"weak", with([](Hit& h) { h.affinity = Affinity::LOSE; }), 50, 0, 20, false, false},
        {"critical and strong", with([](Hit& h) { h.affinity = Affinity::WIN; }), 4, 0, 45, true, false},
        {"rate 5: a draw of 5 is no critical", Plain(), 5, 0, 25, false, false},
        {"bonus 10 adds to the rate", with([](Hit& h) { h.criticalBonus = 10; }), 14, 0, 37, true, false},
        {"bonus 10: a draw of 15 is no critical", with([](Hit& h) { h.criticalBonus = 10; }), 15, 0, 25, false, false},
        {"rate 1 with bonus 0: a draw of 0 is critical", with([](Hit& h) { h.criticalBonus = 0; h.criticalRate = 1; }), 0, 0, 37, true,
         false},
        {"defence above the attack: 1", with([](Hit& h) { h.attack = 10; h.enemyDefence = 40; }), 50, 0, 1, false,
         false},
        {"... also when critical", with([](Hit& h) { h.attack = 10; h.enemyDefence = 40; }), 0, 0, 1, true, false},
        {"next attack tripled", with([](Hit& h) { h.attackRate = 3.0f; }), 50, 0, 75, false, false},
        {"tripled and strong, critical", with([](Hit& h) { h.attackRate = 3.0f; h.affinity = Affinity::WIN; }), 0, 0,
         135, true, false},
        {"a second draw at the hit chance hits", Plain(), 50, 90, 25, false, false},
        {"a second draw above it misses", Plain(), 50, 91, 25, false, true},
        {"chance 0 still hits on 0", with([](Hit& h) { h.hitChance = 0; }), 50, 0, 25, false, false},
        {"fixed: the power, never a miss", with([](Hit& h) { h.attack = 7; h.fixed = true; h.hitChance = 0; }), 0, 99,
         7, true, false},
        // Pursuit +40 % on 45: 63 in single precision (62 in double), exactly at 3/10 of the maximum.
        {"pursuit at 3/10", with([](Hit& h) { h.attack = 45; h.enemyDefence = 0; h.pursuitParam = 40; h.enemyHp = 30; }),
         50, 0, 63, false, false},
        {"pursuit just above 3/10",
         with([](Hit& h) { h.attack = 45; h.enemyDefence = 0; h.pursuitParam = 40; h.enemyHp = 31; }), 50, 0, 45, false,
         false},
        {"no pursuit skill at 3/10", with([](Hit& h) { h.attack = 45; h.enemyDefence = 0; h.enemyHp = 30; }), 50, 0, 45,
         false, false},
        {"pursuit and rate: truncated twice",
         with([](Hit& h) { h.attack = 45; h.enemyDefence = 0; h.pursuitParam = 40; h.enemyHp = 3; h.enemyMaxHp = 10;
                           // 3 of 10 is exactly 3/10, so pursuit applies: 45 becomes 63, then 63 x
                           // 1.5 = 94.5 is cut to 94.
                           h.attackRate = 1.5f; }),
         50, 0, 94, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new script per row, so a draw left over by one row cannot feed the next.
        engine::ScriptedRandom random;
        // The order is part of the contract: critical first, then hit. Both are scripted even for
        // the fixed attack, whose result ignores the hit draw.
        random.Expect(0, 100, row.criticalDraw).Expect(0, 100, row.hitDraw);
        const BattleDamage::AllyOutcome out = BattleDamage::Ally(row.hit, random);
        EXPECT_EQ(out.damage, row.damage);
        EXPECT_EQ(out.critical, row.critical);
        EXPECT_EQ(out.miss, row.miss);
        // Nothing left over proves that Ally took both draws, also where one of them could not
        // change the result.
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

TEST(BattleDamage, EnemyHitByRow) {
    struct Row {
        const char* what;
        Foe hit;
        // The first three are taken even when evasion or misfortune is not in play; the fourth is
        // scripted just for the rows with a parryParam. Critical holds up to 6, evasion strictly
        // below its value, misfortune misses above 75, and parry works strictly below its value.
        std::vector<int> draws;  // critical, evasion, misfortune[, parry]
        int damage;
        // Unlike a floor of 1, which keeps the flag, a parry or the zero mark clears it although
        // the draw of 0 was critical.
        bool critical;
        bool miss;
        // Set when the counter meets a single-target attack, even one that misses; a whole-party
        // attack leaves it unspent.
        bool counterUsed;
        // Compared only when counterUsed is expected, so the 1.0f in the other rows is not
        // checked.
        float nextRate;
    };
    const auto with = [](auto edit) {
        Foe f = Strike();
        edit(f);
        return f;
    };
    // From the base of 30, guard or decoy halves to 15 and wide guard 30 leaves 70 %, 21. The
    // counter brings 30 down to 7, or to 3 together with guard or decoy.
    const std::vector<Row> rows = {
        {"neutral", Strike(), {50, 50, 50}, 30, false, false, false, 1.0f},
        {"strong", with([](Foe& f) { f.affinity = Affinity::WIN; }), {50, 50, 50}, 36, false, false, false, 1.0f},
        {"critical on 6", Strike(), {6, 50, 50}, 45, true, false, false, 1.0f},
        {"no critical on 7", Strike(), {7, 50, 50}, 30, false, false, false, 1.0f},
        {"guarding", with([](Foe& f) { f.guarding = true; }), {50, 50, 50}, 15, false, false, false, 1.0f},
        {"guarding with the counter: next attack tripled", with([](Foe& f) { f.guarding = true; f.counter = true; }),
         {50, 50, 50}, 3, false, false, true, 3.0f},
        {"counter alone in the party: 1.5", with([](Foe& f) { f.counter = true; f.activeMembers = 1; }), {50, 50, 50}, 7,
         false, false, true, 1.5f},
        {"decoy", with([](Foe& f) { f.decoy = true; }), {50, 50, 50}, 15, false, false, false, 1.0f},
        {"decoy with the counter", with([](Foe& f) { f.decoy = true; f.counter = true; }), {50, 50, 50}, 3, false, false,
         true, 3.0f},
        {"a miss spends the counter too", with([](Foe& f) { f.counter = true; f.evasion = 10; }), {50, 9, 50}, 7, false,
         true, true, 3.0f},
        {"whole party keeps the counter", with([](Foe& f) { f.counter = true; f.wholeParty = true; }), {50, 50, 50}, 30,
         false, false, false, 1.0f},
        {"wide guard 30 on a whole-party attack", with([](Foe& f) { f.wholeParty = true; f.wideGuardParam = 30; }),
         {50, 50, 50}, 21, false, false, false, 1.0f},
        {"wide guard not on a single attack", with([](Foe& f) { f.wideGuardParam = 30; }), {50, 50, 50}, 30, false,
         false, false, 1.0f},
        // Guard skill 40: 30 x (0.5 - 0.4) is 3 in single precision (2 in double).
        {"guard skill 40", with([](Foe& f) { f.guarding = true; f.guardSkillParam = 40; f.memberDefence = 20; }),
         {50, 50, 50}, 3, false, false, false, 1.0f},
        {"misfortune: 40 (cut from 50) against 20, x 0.75", with([](Foe& f) { f.memberDefence = 20; f.enemyUnlucky = true; }),
         {50, 50, 75}, 22, false, false, false, 1.0f},
        {"misfortune: a second draw above 75 misses", with([](Foe& f) { f.memberDefence = 20; f.enemyUnlucky = true; }),
         {50, 50, 76}, 22, false, true, false, 1.0f},
        {"no misfortune: 99 never misses", Strike(), {50, 50, 99}, 30, false, false, false, 1.0f},
        {"evasion 10: a draw of 9 misses", with([](Foe& f) { f.evasion = 10; }), {50, 9, 50}, 30, false, true, false, 1.0f},
        {"evasion 10: a draw of 10 hits", with([](Foe& f) { f.evasion = 10; }), {50, 10, 50}, 30, false, false, false, 1.0f},
        {"defence above the attack: at least 1", with([](Foe& f) { f.attack = 10; f.memberDefence = 60; }), {0, 50, 50}, 1,
         true, false, false, 1.0f},
        {"parry 12 on 11: nothing, no critical", with([](Foe& f) { f.parryParam = 12; }), {0, 50, 50, 11}, 0, false, false,
         false, 1.0f},
        {"parry 12 on 12", with([](Foe& f) { f.parryParam = 12; }), {0, 50, 50, 12}, 45, true, false, false, 1.0f},
        {"zero mark", with([](Foe& f) { f.zeroMark = true; }), {0, 50, 50}, 0, false, false, false, 1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        engine::ScriptedRandom random;
        // Queued in the order Enemy must ask for them; swapping two values in a row would test a
        // different rule.
        for (int d : row.draws) random.Expect(0, 100, d);
        const BattleDamage::EnemyOutcome out = BattleDamage::Enemy(row.hit, random);
        EXPECT_EQ(out.damage, row.damage);
        EXPECT_EQ(out.critical, row.critical);
        EXPECT_EQ(out.miss, row.miss);
        EXPECT_EQ(out.counterUsed, row.counterUsed);
        if (row.counterUsed) {
            EXPECT_FLOAT_EQ(out.nextAttackRate, row.nextRate);
        }
        // Catches a parry draw that was scripted but not taken, which would shift the draws of
        // whatever rolls next in a battle.
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

TEST(BattleDamage, PoisonIsFivePercentFromFiveToFifty) {
    struct Row {
        int maxHp, damage;
    };
    // Both limits and the truncation: 5 % of 30 is 1.5, raised to 5; of 999 it is 49.95, cut to
    // 49; of 1200 it is 60, held at 50.
    for (const Row& row : std::vector<Row>{{30, 5}, {100, 5}, {140, 7}, {999, 49}, {1000, 50}, {1200, 50}}) {
        SCOPED_TRACE(row.maxHp);
        EXPECT_EQ(BattleDamage::PoisonDamage(row.maxHp), row.damage);
    }
}
