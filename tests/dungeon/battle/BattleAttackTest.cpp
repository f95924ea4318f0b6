// The battle's hits on the real battle window of the dungeon scene: the party's attacks, the
// enemies' actions and target choice, the on-hit effects of some enemies and the ailments
// tried on either side, with every rule draw scripted in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "BattleWorld.h"
#include "core/player/PartyMember.h"
#include "dungeon/panels/DamageTextScript.h"
#include "dungeon/panels/HPTexManager.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/res/Sprite.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 1, 0, 1};
constexpr Color kInflictMiss{1, 0.3f, 0.5f, 1};
// The checks subtract the expected damage from this with no floor at zero, so it has to stay above
// the largest single expected loss, which is the tripled hit in the wide attack test.
constexpr int kFoeHp = 500;
// The ailment as an index into the count array, for the test that sets the remaining count
// directly instead of rolling for the ailment.
constexpr auto kYaku = static_cast<std::size_t>(AilmentKind::YAKU);

// A copy of one damage number as it stood when read, so a test can compare text, colour, place and
// critical flag without holding on to the pooled object.
struct Shown {
    std::string text;
    Color colour;
    glm::vec2 at;
    bool critical;
};

// A battle on the real window with the given enemies in the slots ("" = empty), each with 500
// HP, the new game's three members, member 0 and enemy 0 acting. From here on every rule draw
// must be scripted.
class Fight {
public:
    // Builds the fight in a fixed order: party pointers and enemies first, then the acting pair,
    // and last the cleared log and the script for the rule draws. A slot given "" is reset and
    // left without an enemy.
    explicit Fight(const std::array<const char*, 3>& ids) {
        BattleManager& b = Btm();
        for (int k = 0; k < BattleManager::kSlots; ++k) {
            b.party[static_cast<std::size_t>(k)] = &world.state->GetCd(k);
            EnemyClass& e = Foe(k);
            e.Reset();
            const std::string id = ids[static_cast<std::size_t>(k)];
            if (id.empty()) continue;
            // Indexing the map creates an empty entry for an id not yet there, which is then
            // filled with a blank sprite. Enemies with the same id share one sprite.
            if (!b.enemySprites[id]) b.enemySprites[id] = std::make_shared<engine::Sprite>();
            // The three stat rolls go to a generator of their own, each answered with 1.0, so
            // preparing the enemies takes nothing from the draws a test scripts later.
            engine::ScriptedRandom stats;
            for (int i = 0; i < 3; ++i) stats.Expect(EnemyClass::kLowest, EnemyClass::kHighest, 1.0f);
            e.SetPrepare(id, false, stats);
            // Set after SetPrepare, so the round figure stands whatever HP the enemy's own data
            // gives.
            e.hp = e.maxHp = kFoeHp;
        }
        b.actingMember = 0;
        b.actingEnemy = 0;
        // Drops whatever the set-up logged, so a test that looks for a logged problem sees only
        // what its own action caused.
        world.problems.clear();
        world.Script();
    }
    BattleManager& Btm() { return *world.btm; }
    EnemyClass& Foe(int k) { return *world.btm->enemy[static_cast<std::size_t>(k)]; }
    PartyMember& Member(int k) { return world.state->GetCd(k); }
    StatusVisualManager& Panel(int k) { return *world.btm->svms[static_cast<std::size_t>(k)]; }

    // Draws 0..99 answered in this order.
    Fight& Draws(std::initializer_list<int> values) {
        // Appends to the script, so several calls in a row queue up in the order written. The
        // range is part of each expectation: a draw over another range, such as a target pick, has
        // to be scripted separately.
        for (int v : values) world.Script().Expect(0, 100, v);
        return *this;
    }
    // The three draws of an enemy's hit that lands without a critical.
    Fight& PlainEnemyHit() { return Draws({50, 99, 0}); }

    // Collects the pool entries that have been used, in pool order; the tests rely on that being
    // the order in which the numbers were shown. A critical is recognised by its animation trigger
    // still being set, so read this before any frames run.
    std::vector<Shown> Numbers() {
        std::vector<Shown> shown;
        for (DamageTextScript* n : world.btm->hpTex->pool) {
            if (!n->Acted) continue;
            shown.push_back({n->text->text, n->text->color, n->rectTransform->LocalPosition(),
                             n->animator->IsTriggerSet("crt")});
        }
        return shown;
    }
    // True once every scripted draw was taken. Tests end on it because a roll that was wrongly
    // skipped changes no other result when its answer would have been a failure.
    bool Done() { return world.rules.Remaining() == 0; }

    BattleWorld world;
};

// The party's damage on an enemy without critical, neutral, before the next-attack rate.
int PlainDamage(int attack, int defence) { return std::max(1, attack - defence / 2); }

}  // namespace

TEST(BattleAttack, AWideAttackHitsEveryLivingEnemyAndTheArmedRateOnlyTheFirst) {
    Fight f({"bugmaru", "bugmaru", "bugmaru"});  // an element no attack is strong or weak against
    for (int k = 0; k < 3; ++k) f.Foe(k).def = 10;
    // The middle enemy is the fallen one, so the test also shows that the attack goes on past a
    // dead slot to the third.
    f.Foe(1).SetDead(true);
    PartyMember& m = f.Member(0);
    // The mark is raised just long enough to read the attack value that the wide attack will use,
    // then lowered again so that ExecutePlayerAttack starts from the normal state.
    m.battleMarkA = true;
    const int a = m.GetAttack();  // halved while the wide attack runs
    m.battleMarkA = false;
    // Guards the script: with a critical rate of 99 or more, the draw of 99 could no longer stand
    // for "no critical".
    ASSERT_LT(m.GetCriticalRate(), 99);
    m.nextAttackRate = 3.0f;
    f.Btm().wideAttack = true;
    // Four draws for two living enemies. The dead one in slot 1 must not consume any, or the third
    // enemy would run short.
    f.Draws({99, 0, 99, 0});  // per enemy: no critical, a hit

    f.Btm().ExecutePlayerAttack();

    const int d = PlainDamage(a, 10);
    // The armed rate of 3 is spent on the first enemy hit, so slot 0 loses three times the plain
    // damage and slot 2 loses it once. The rate is back at 1 afterwards.
    EXPECT_EQ(f.Foe(0).GetHP(), kFoeHp - 3 * d);
    EXPECT_EQ(f.Foe(1).GetHP(), kFoeHp);
    EXPECT_EQ(f.Foe(2).GetHP(), kFoeHp - d);
    const auto shown = f.Numbers();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, std::to_string(3 * d));
    EXPECT_EQ(shown[0].at, f.Foe(0).GetCenter());
    EXPECT_EQ(shown[1].text, std::to_string(d));
    EXPECT_EQ(shown[1].at, f.Foe(2).GetCenter());
    EXPECT_EQ(shown[1].colour, kRed);
    EXPECT_EQ(f.Btm().phase, BattlePhase::ATTACKING_PLAYER);
    EXPECT_FALSE(m.battleMarkA);
    EXPECT_FLOAT_EQ(m.nextAttackRate, 1.0f);
    EXPECT_EQ(f.world.Heard(), (std::vector<std::string>{"beat", "beat"}));
    EXPECT_TRUE(f.Done());
}

TEST(BattleAttack, APartyHitShowsItsNumberAndAMissShowsOnlyMiss) {
    struct Row {
        const char* what;
        std::vector<int> draws;  // critical, hit, then the poison blade's roll on a hit
        bool hit;
        bool critical;
        bool poisoned;
        std::vector<std::string> heard;
    };
    // The draws sit on the edges of the two chances, which are compared differently. With a hit
    // chance of 90 a draw of 90 still hits and 91 misses, while the blade's 25 % takes on 24 and
    // already fails on 25. A miss has only two draws, since the blade is not rolled.
    for (const Row& row : std::vector<Row>{
             {"a hit; the blade fails silently", {99, 90, 25}, true, false, false, {"beat"}},
             {"a critical; the blade poisons", {0, 0, 24}, true, true, true, {"critical", "debuff"}},
             {"a miss: nothing else, not even the blade", {99, 91}, false, false, false, {"miss"}},
         }) {
        SCOPED_TRACE(row.what);
        Fight f({"garvoswitch", "", ""});
        EnemyClass& foe = f.Foe(0);
        foe.def = 10;
        PartyMember& m = f.Member(1);
        m.skills = {"bidokuyaiba"};  // poisons on a plain hit, 25 %
        // The second row counts on a draw of 0 being a critical, which needs a rate above zero.
        ASSERT_GT(m.GetCriticalRate(), 0);
        m.nextAttackRate = 2.0f;
        f.Btm().actingMember = 1;
        f.Btm().targetIndex = 0;
        for (int v : row.draws) f.Draws({v});

        // A plain attack with an element nothing is strong or weak against, hit chance 90.
        f.Btm().ActAllyAttack(-1, false, "", 90, -1, Element::REI);

        int d = PlainDamage(m.GetAttack(), 10);
        // The order matters because the critical is rounded down before the armed rate doubles it.
        // A plain 15 becomes 22 and then 44, where multiplying by 3 in one step would give 45.
        if (row.critical) d = d * 3 / 2;
        d *= 2;
        const auto shown = f.Numbers();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].at, foe.GetCenter());
        EXPECT_FLOAT_EQ(m.nextAttackRate, 1.0f) << "spent whether it hits or not";
        if (row.hit) {
            EXPECT_EQ(shown[0].text, std::to_string(d));
            EXPECT_EQ(shown[0].colour, kRed);
            EXPECT_EQ(shown[0].critical, row.critical);
            EXPECT_EQ(foe.GetHP(), kFoeHp - d);
            EXPECT_TRUE(foe.animator->IsTriggerSet(EnemyClass::kTriggerDmg));
            // A hit makes the enemy remember the index of the member who struck it, here 1; after
            // a miss it stays at -1, meaning nobody. The enemy's target choice reads this later.
            EXPECT_EQ(foe.RevengeTargetNum, 1);
        } else {
            EXPECT_EQ(shown[0].text, "MISS");
            EXPECT_EQ(shown[0].colour, kYellow);
            EXPECT_EQ(foe.GetHP(), kFoeHp);
            EXPECT_FALSE(foe.animator->IsTriggerSet(EnemyClass::kTriggerDmg));
            EXPECT_EQ(foe.RevengeTargetNum, -1);
        }
        EXPECT_EQ(foe.badstc.Has(AilmentKind::POISON), row.poisoned);
        EXPECT_EQ(f.world.Heard(), row.heard);
        EXPECT_TRUE(f.Done());
    }
}

TEST(BattleAttack, SkillHitsAddTheirOwnEffects) {
    struct Row {
        const char* skill;
        std::vector<int> after;  // draws after the critical and hit draws
        std::function<void(Fight&)> check;
    };
    // Only the first row scripts a draw beyond the critical and hit draws. In the others the
    // skill's effect must come without a roll, and a roll of the blade would find no answer in the
    // script.
    const std::vector<Row> rows = {
        {"厄神パンチ", {99},
         [](Fight& f) {
             EXPECT_TRUE(f.Foe(0).badstc.Has(AilmentKind::YAKU)) << "a chance of 100 always takes";
         }},
        {"吸血アタック", {},
         [](Fight& f) {
             const auto shown = f.Numbers();
             ASSERT_EQ(shown.size(), 2u);
             EXPECT_EQ(shown[1].text, std::to_string(f.Btm().ItemParam("kyuketu")));
             EXPECT_EQ(shown[1].colour, kGreen);
             EXPECT_EQ(shown[1].at, f.Panel(0).GetPos());
             // The healing is added to the 1 HP set before the attack and stops at the member's
             // maximum.
             EXPECT_EQ(f.Member(0).GetHp(), std::min(1 + f.Btm().ItemParam("kyuketu"), f.Member(0).GetMaxHp()));
         }},
        {"ちびゼルブラ隠密部隊", {}, [](Fight& f) { EXPECT_TRUE(f.Foe(0).IsViewInfo()); }},
        {"ぶん回し", {}, [](Fight& f) { EXPECT_FALSE(f.Foe(0).badstc.Has(AilmentKind::POISON)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.skill);
        Fight f({"bugmaru", "", ""});
        f.Member(0).skills = {"bidokuyaiba"};  // the blade is for plain attacks only
        // Leaves room for the draining skill to heal; at full HP its effect could not be seen.
        f.Member(0).SetHp(1);
        f.Btm().targetIndex = 0;
        f.Draws({99, 0});
        for (int v : row.after) f.Draws({v});
        f.Btm().ActAllyAttack(10, false, row.skill, 100);
        row.check(f);
        EXPECT_TRUE(f.Done());
    }
}

TEST(BattleAttack, AnEnemyPicksDecoyOverRevengeAndElseShufflesTheStandingMembers) {
    struct Row {
        const char* what;
        int decoy, revenge, down;
        int listSize;                            // members shuffled; 0: no shuffle
        std::vector<std::pair<int, int>> swaps;  // the first swaps; the rest swap 0 with 0
        int target;
    };
    // The shuffled list holds only the standing members, and its first entry becomes the target.
    // With member 0 down the list is {1, 2}; swapping places 1 and 0 gives {2, 1}, so member 2 is
    // hit. With member 1 down, a revenge aimed at them is dropped and the list {0, 2}, left as it
    // is, gives member 0.
    for (const Row& row : std::vector<Row>{
             {"shuffle of three", -1, -1, -1, 3, {{0, 2}}, 2},
             {"shuffle undone", -1, -1, -1, 3, {{0, 2}, {2, 0}}, 0},
             {"one down: two to shuffle", -1, -1, 0, 2, {{1, 0}}, 2},
             {"revenge", -1, 1, -1, 0, {}, 1},
             {"revenge on a fallen member", -1, 1, 1, 2, {{0, 0}}, 0},
             {"decoy over revenge", 2, 1, -1, 0, {}, 2},
         }) {
        SCOPED_TRACE(row.what);
        Fight f({"garvoswitch", "", ""});
        if (row.decoy >= 0) f.Member(row.decoy).decoy = true;
        if (row.down >= 0) f.Member(row.down).SetDown(true);
        f.Foe(0).RevengeTargetNum = row.revenge;
        // The shuffle makes ten swaps of two draws each, whatever the list's length, so all twenty
        // must be scripted. Swaps beyond the row's own are 0 with 0 and change nothing. A decoy or
        // a valid revenge takes no shuffle draws at all.
        for (int i = 0; row.listSize > 0 && i < 10; ++i) {
            const auto swap = i < static_cast<int>(row.swaps.size()) ? row.swaps[static_cast<std::size_t>(i)]
                                                                    : std::pair<int, int>{0, 0};
            f.world.Script().Expect(0, row.listSize, swap.first).Expect(0, row.listSize, swap.second);
        }
        // Scripted after the shuffle because PickEnemyTarget does not stop at the choice: it
        // carries out the hit as well, and the HP check below relies on that.
        f.PlainEnemyHit();

        f.Btm().PickEnemyTarget();

        EXPECT_EQ(f.Btm().targetIndex, row.target);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(f.Member(k).GetHp() < f.Member(k).GetMaxHp(), k == row.target) << "member " << k;
        // The grudge is cleared by the turn even in the row where a decoy kept it from being used.
        EXPECT_EQ(f.Foe(0).RevengeTargetNum, -1);
        EXPECT_TRUE(f.Done());
    }
}

TEST(BattleAttack, SomeEnemiesAttackTheWholePartyOnTheirTurnsUnlessSealed) {
    struct Row {
        const char* id;
        int turnsBefore;
        bool sealed;
        bool whole;
    };
    // The count is of turns already taken, so 2 means the third turn is about to run. The rows
    // show one enemy hitting everyone on its first turn, one on its third but not its second, and
    // one on its fourth but not its third. The row with 7 would be that last enemy's eighth turn,
    // where only the seal prevents the wide hit.
    for (const Row& row : std::vector<Row>{{"garvoika", 0, false, true},
                                           {"garvoika", 0, true, false},
                                           {"protovekkelboss", 1, false, false},
                                           {"protovekkelboss", 2, false, true},
                                           {"kamesirovekkel", 2, false, false},
                                           {"kamesirovekkel", 3, false, true},
                                           {"kamesirovekkel", 7, true, false},
                                           {"garvoswitch", 2, false, false}}) {
        SCOPED_TRACE(std::string(row.id) + " after " + std::to_string(row.turnsBefore) + (row.sealed ? " sealed" : ""));
        Fight f({row.id, "", ""});
        EnemyClass& foe = f.Foe(0);
        foe.turnCount = row.turnsBefore;
        if (row.sealed) foe.badstc.count[static_cast<std::size_t>(AilmentKind::FUIN)] = 30;
        f.Member(0).counter = true;
        // Left raised as if from the party's turn, to show that EnemyAct lowers it.
        f.Btm().wideAttack = true;
        // This enemy tries paralysis after each hit, single or wide, unless sealed, so the extra
        // draw depends on the seal and not on the whole-party flag.
        const bool paralyses = std::string(row.id) == "kamesirovekkel" && !row.sealed;
        if (!row.whole) {
            // Ten swaps of 0 with 0 leave the three members in order, so the single attack falls
            // on member 0, the one with the armed counter.
            for (int i = 0; i < 20; ++i) f.world.Script().Expect(0, 3, 0);
        }
        // The draws come member by member: one member's hit and ailment roll are finished before
        // the next member's hit begins.
        for (int k = 0; k < (row.whole ? 3 : 1); ++k) {
            f.PlainEnemyHit();
            if (paralyses) f.Draws({18});  // 18 %: a draw of 18 fails
        }

        f.Btm().EnemyAct();

        EXPECT_EQ(f.Btm().phase, BattlePhase::ATTACKING_ENEMY);
        EXPECT_FALSE(f.Btm().wideAttack);
        EXPECT_EQ(foe.GetTurnCount(), row.turnsBefore + 1);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(f.Member(k).GetHp() < f.Member(k).GetMaxHp(), row.whole || k == 0) << "member " << k;
        EXPECT_EQ(f.Member(0).counter, row.whole) << "only a single attack spends the counter";
        EXPECT_TRUE(foe.animator->IsTriggerSet(EnemyClass::kTriggerAtk));
        EXPECT_TRUE(f.Done());
    }
}

TEST(BattleAttack, AnEnemyHitOnAnArmedCounterArmsTheNextAttackEvenWhenItMisses) {
    for (const bool miss : {false, true}) {
        SCOPED_TRACE(miss ? "miss" : "hit");
        Fight f({"garvoswitch", "", ""});
        f.Foe(0).badstc.count[kYaku] = 40;  // misfortune: a second draw above 75 misses
        PartyMember& m = f.Member(2);
        m.SetGuarding(true);
        m.counter = true;
        f.Btm().targetIndex = 2;
        // Only the third draw differs, on either side of the misfortune limit: 75 still hits and
        // 76 misses.
        f.Draws({50, 99, miss ? 76 : 75});

        f.Btm().ActEnemyAttack(0);

        EXPECT_FALSE(m.counter);
        EXPECT_FLOAT_EQ(m.nextAttackRate, 3.0f);
        const auto shown = f.Numbers();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].at, f.Panel(2).GetPos());
        if (miss) {
            EXPECT_EQ(shown[0].text, "MISS");
            EXPECT_EQ(shown[0].colour, kYellow);
            EXPECT_EQ(m.GetHp(), m.GetMaxHp());
            EXPECT_EQ(f.world.Heard(), std::vector<std::string>{"miss"});
        } else {
            // Compared with the HP actually lost rather than a formula, so the check holds
            // whatever guarding takes off the damage.
            EXPECT_EQ(shown[0].text, std::to_string(m.GetMaxHp() - m.GetHp()));
            EXPECT_EQ(shown[0].colour, kRed);
            EXPECT_TRUE(f.Panel(2).animator->IsTriggerSet(StatusVisualManager::kTriggerDmg));
            EXPECT_EQ(f.world.Heard(), std::vector<std::string>{"beat"});
        }
        EXPECT_TRUE(f.Foe(0).animator->IsTriggerSet(EnemyClass::kTriggerAtk));
        EXPECT_TRUE(f.Done());
    }
}

TEST(BattleAttack, SomeEnemiesTryAnAilmentOnTheMemberTheyHit) {
    struct Row {
        const char* what;
        const char* id;
        int turnsBefore;
        bool sealed;
        bool zeroMark;
        std::vector<int> effectDraws;
        int kind;  // -1: none takes
        const char* word;
    };
    // A chance takes when the draw is below it: 15 takes on 14 and fails on 15, and 20 takes on
    // 19. The seal takes even on 99. Where the list of draws is empty the effect must not be
    // rolled at all, as for the sealed enemy or on the third turn.
    for (const Row& row : std::vector<Row>{
             {"poison 15 on 14, through the zero mark", "medislime", 0, false, true, {14}, 0, "毒"},
             {"poison 15 on 15", "medislime", 0, false, false, {15}, -1, ""},
             {"a sealed enemy tries nothing", "tarvemuko", 0, true, false, {}, -1, ""},
             {"paralysis 20", "garvosuiso", 0, false, false, {19}, 1, "麻痺"},
             {"seal on the 4th turn", "garvosuisyo", 3, false, false, {99}, 2, "封印"},
             {"no seal on the 3rd", "garvosuisyo", 2, false, false, {}, -1, ""},
         }) {
        SCOPED_TRACE(row.what);
        Fight f({row.id, "", ""});
        f.Foe(0).turnCount = row.turnsBefore;
        if (row.sealed) f.Foe(0).badstc.count[static_cast<std::size_t>(AilmentKind::FUIN)] = 30;
        PartyMember& m = f.Member(1);
        m.battleMarkB = row.zeroMark;
        f.Btm().targetIndex = 1;
        f.PlainEnemyHit();
        for (int v : row.effectDraws) f.Draws({v});

        f.Btm().ActEnemyAttack(0);

        // The zero mark brings the damage shown down to 0, yet the hit still counts as one and the
        // poison is tried after it.
        if (row.zeroMark) {
            ASSERT_EQ(f.Numbers().size(), 1u);
            EXPECT_EQ(f.Numbers()[0].text, "0");
        }
        // Goes through all kinds, so the test also fails if an ailment other than the expected one
        // takes.
        for (int kind = 0; kind < AilmentTable::KindCount(); ++kind)
            EXPECT_EQ(m.ailments.Has(static_cast<AilmentKind>(kind)), kind == row.kind) << "kind " << kind;
        if (row.kind >= 0) {
            std::string message = f.Btm().MemberName(1);
            message += "は";
            message += row.word;
            message += "状態になった！";
            EXPECT_EQ(f.world.MessageText(), message);
        } else {
            EXPECT_EQ(f.world.MessageText(), "");
        }
        EXPECT_TRUE(f.Done());
    }
}

TEST(BattleAttack, TwoEnemiesCurseOrWearDownOneWornItem) {
    struct Row {
        const char* what;
        const char* id;
        bool guarding;
        std::vector<int> worn;
        std::vector<int> draws;  // the chance, then the uniform pick among the worn items
        int hitSlot;             // the equipment slot hit; -1: none
    };
    // The curse takes on 6 but not on 7, the wear on 5 but not on 6. The pick counts worn items,
    // not slots: with slots 0 and 2 filled, a pick of 1 means slot 2. Guarding or wearing nothing
    // prevents the curse, but the chance is still drawn, so those rows script one draw.
    for (const Row& row : std::vector<Row>{
             {"curse on 6: the second worn item", "morqetcri", false, {0, 2}, {6, 1}, 2},
             {"no curse on 7", "morqetcri", false, {0, 2}, {7}, -1},
             {"no curse while guarding", "morqetcri", true, {0, 2}, {0}, -1},
             {"no curse with nothing worn", "morqetcri", false, {}, {0}, -1},
             {"wear on 5", "dorunvekton", false, {1}, {5, 0}, 1},
             {"no wear on 6", "dorunvekton", false, {1}, {6}, -1},
         }) {
        SCOPED_TRACE(row.what);
        Fight f({row.id, "", ""});
        PartyMember& m = f.Member(1);
        const char* items[] = {"kinobou", "nunonofuku", "omamori"};
        for (int k : row.worn) m.equip[static_cast<std::size_t>(k)].ID = items[k];
        m.SetGuarding(row.guarding);
        // The first draw is the chance over 0 to 100; the second, present only when the chance
        // takes, ranges over the number of worn items.
        for (int i = 0; i < static_cast<int>(row.draws.size()); ++i) {
            if (i == 0) f.Draws({row.draws[0]});
            else f.world.Script().Expect(0, static_cast<int>(row.worn.size()), row.draws[1]);
        }

        // Called directly, without the hit that normally precedes it, so no hit draws are scripted
        // and only the effect on the equipment is seen.
        f.Btm().ApplyEnemyHitEffects(0, 1);

        const bool curse = std::string(row.id) == "morqetcri";
        for (int k = 0; k < 3; ++k) {
            const ItemInstance& item = m.equip[static_cast<std::size_t>(k)];
            EXPECT_EQ(item.IsCursed(), curse && k == row.hitSlot) << "slot " << k;
            // Wear costs exactly one point of durability, and a curse costs none.
            EXPECT_EQ(item.GetDurability(), ItemInstance::kMaxDurability - (!curse && k == row.hitSlot ? 1 : 0))
                << "slot " << k;
        }
        std::string message;
        if (row.hitSlot >= 0) {
            message = f.Btm().MemberName(1);
            message += curse ? "の装備が呪われた！" : "の装備の耐久値を下げられた！";
        }
        EXPECT_EQ(f.world.MessageText(), message);
        EXPECT_EQ(f.Panel(1).animator->IsTriggerSet(StatusVisualManager::kTriggerDmg), row.hitSlot >= 0);
        EXPECT_TRUE(f.Done());
    }
}

TEST(BattleAttack, AnAilmentOnAnEnemyShowsItsMissUnlessSilent) {
    struct Row {
        const char* what;
        int draw;
        bool silent;
        bool takes;
        std::vector<std::string> heard;
    };
    for (const Row& row : std::vector<Row>{{"takes on 29", 29, false, true, {"debuff"}},
                                           {"fails on 30", 30, false, false, {"miss"}},
                                           {"fails silently", 30, true, false, {}}}) {
        SCOPED_TRACE(row.what);
        // The enemy stands in slot 1 with slot 0 empty, so an effect that ignored the slot
        // argument would not reach it.
        Fight f({"", "bugmaru", ""});
        f.Draws({row.draw});
        f.Btm().InflictOnEnemy(1, AilmentKind::MAHI, 30, row.silent);
        EXPECT_EQ(f.Foe(1).badstc.Has(AilmentKind::MAHI), row.takes);
        EXPECT_EQ(f.Foe(1).img_badst[0]->IsEnabled(), row.takes);
        const auto shown = f.Numbers();
        if (!row.takes && !row.silent) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, "MISS");
            EXPECT_EQ(shown[0].colour, kInflictMiss);
            // This miss appears at the enemy's horizontal position and a fixed height of 50, in
            // its own colour, unlike the yellow miss of an attack, which stands at the enemy's
            // centre.
            EXPECT_EQ(shown[0].at, glm::vec2(f.Foe(1).GetPos().x, 50.0f));
        } else {
            EXPECT_TRUE(shown.empty());
        }
        EXPECT_EQ(f.world.Heard(), row.heard);
        EXPECT_TRUE(f.Done());
    }
}

TEST(BattleAttack, AHitWithoutAProperTargetIsLoggedAndDoesNothing) {
    struct Row {
        const char* what;
        std::function<void(Fight&)> act;
    };
    const std::vector<Row> rows = {
        {"party hit on no slot", [](Fight& f) { f.Btm().targetIndex = -1; f.Btm().ActAllyAttack(); }},
        {"party hit on an empty slot", [](Fight& f) { f.Btm().targetIndex = 1; f.Btm().ActAllyAttack(); }},
        {"party hit on a fallen enemy",
         [](Fight& f) { f.Foe(0).SetDead(true); f.Btm().targetIndex = 0; f.Btm().ActAllyAttack(); }},
        {"enemy hit on no slot", [](Fight& f) { f.Btm().targetIndex = -1; f.Btm().ActEnemyAttack(0); }},
        {"enemy hit on a fallen member",
         [](Fight& f) { f.Member(2).SetDown(true); f.Btm().targetIndex = 2; f.Btm().ActEnemyAttack(0); }},
    };
    // No draws are scripted here, so each call has to turn the target down before it rolls
    // anything.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Fight f({"bugmaru", "", ""});
        row.act(f);
        // The log was emptied when the fight was set up, so an entry here comes from the refused
        // hit itself.
        EXPECT_FALSE(f.world.problems.empty());
        EXPECT_EQ(f.Foe(0).GetHP(), kFoeHp);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(f.Member(k).GetHp(), f.Member(k).GetMaxHp());
        EXPECT_TRUE(f.Numbers().empty());
    }
}
