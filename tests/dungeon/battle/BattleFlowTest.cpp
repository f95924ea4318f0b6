// The battle's phases frame by frame on the real dungeon scene: the length of a wait, the
// order of turns, fallen enemies and members one wait apart, the end of a lost battle, the
// ticks at the start of a turn and the first battle's story event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/player/PartyMember.h"
#include "dungeon/battle/EnemyClass.h"
#include "engine/input/Input.h"
#include "BattleTurns.h"
#include "BattleWorld.h"

namespace {

// Puts a space after each part, the last one too, so an expected string must also end in a space.
std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += part + " ";
    return out;
}

int Count(const std::vector<std::string>& heard, const std::string& name) {
    int n = 0;
    for (const std::string& h : heard) n += h == name ? 1 : 0;
    return n;
}

// An enemy that outlasts any test.
void Sturdy(EnemyClass& e) { e.hp = e.maxHp = 999; }

}  // namespace

// Each row gives the frame on which the wait ends. At speed 0 the phase is still STANDBY after 60
// frames and the enemy acts on the 61st. Speed 7 waits 21 frames, the same as speed 3.
TEST(BattleFlow, AWaitLastsTheFramesOfTheBattleSpeedStep) {
    struct Case {
        int speed;
        int frames;
    };
    for (const Case& c : {Case{0, 61}, Case{1, 41}, Case{2, 31}, Case{3, 21}, Case{7, 21}}) {
        SCOPED_TRACE(c.speed);
        BattleWorld world({0, c.speed});
        BattleTurns turns(world);
        world.StartAgainst({"bugmaru"});
        ASSERT_EQ(turns.Phase(), BattlePhase::TURN_PLAYER);
        // Guarding leads straight to STANDBY with no attack phase between, so the frames counted
        // below belong to the wait alone.
        world.btm->BtACT_Guard();
        ASSERT_EQ(turns.Phase(), BattlePhase::STANDBY);
        // Set up before any frame runs, because the enemy acts inside RunFrames, on the last frame
        // of the wait. In these tests the argument matches the number of members still standing.
        turns.EnemyHit(3);
        world.driver.RunFrames(c.frames - 1);
        EXPECT_EQ(turns.Phase(), BattlePhase::STANDBY);
        world.driver.RunFrames(1);
        EXPECT_EQ(turns.Phase(), BattlePhase::ATTACKING_ENEMY) << "the enemy acts on the wait's last frame";
        EXPECT_EQ(world.rules.Remaining(), 0u);
    }
}

TEST(BattleFlow, TwoMembersTakeTurnsWithTheOneEnemyBetweenThem) {
    BattleWorld world({0, 3});
    BattleTurns turns(world);
    // Member 2 goes down before the battle starts, so the turn order has to pass over them: after
    // member 1 and the enemy it is member 0 again.
    world.state->GetCd(2).SetDown(true);
    world.StartAgainst({"bugmaru"});
    // A lone enemy stands in slot 1, while a pair takes slots 0 and 2. It must survive three party
    // attacks here, or the battle would end before the order is complete.
    Sturdy(world.btm->Enemy(1));

    std::vector<std::string> order;
    // Five actions cover three party turns and two enemy turns, just enough to see the order wrap
    // round to member 0.
    for (int action = 0; action < 5; ++action) {
        if (turns.Phase() == BattlePhase::TURN_PLAYER) {
            order.push_back(std::to_string(world.btm->actingMember));
            turns.PartyHit();
            // The enemy's hit is prepared during the party's turn, after the party's own. When the
            // other branch runs, the enemy is already in ATTACKING_ENEMY and it is too late to
            // prepare anything.
            turns.EnemyHit(2);
            world.btm->BtACT_Attack();
            // A plain attack starts only once a target is picked, even with a single enemy. The
            // wide attack in the next test skips this step.
            world.btm->SelEnemy(1);
            ASSERT_EQ(turns.Phase(), BattlePhase::ATTACKING_PLAYER);
            turns.FramesIn(BattlePhase::ATTACKING_PLAYER);
        } else {
            ASSERT_EQ(turns.Phase(), BattlePhase::ATTACKING_ENEMY);
            order.push_back("E");
            turns.FramesIn(BattlePhase::ATTACKING_ENEMY);
        }
    }
    EXPECT_EQ(Joined(order), "0 E 1 E 0 ");
}

TEST(BattleFlow, AWideAttackFellsTwoEnemiesOneWaitApartThenTheBattleIsWon) {
    BattleWorld world({0, 3});
    BattleTurns turns(world);
    world.StartAgainst({"bugmaru", "hokoribit"});
    BattleManager& btm = *world.btm;
    ASSERT_TRUE(btm.Enemy(0).IsAlived());
    ASSERT_TRUE(btm.Enemy(2).IsAlived());
    // With 1 HP each, both enemies are brought down by the same attack, so the falls queue up and
    // their spacing can be measured.
    btm.Enemy(0).hp = 1;
    btm.Enemy(2).hp = 1;
    // Defeats are compared with the counts before the battle, so the checks hold whatever the
    // starting state contains.
    const int bugmaru = world.state->zc.GetDefeats("bugmaru");
    const int hokoribit = world.state->zc.GetDefeats("hokoribit");
    btm.Actor().GetSkills().push_back("wideattack");

    // One prepared hit for each of the two enemies, since the wide attack strikes both.
    turns.PartyHit();
    turns.PartyHit();
    btm.BtACT_Attack();
    ASSERT_EQ(turns.Phase(), BattlePhase::ATTACKING_PLAYER) << "no pick: every enemy is hit";

    // The 21 frames are the wait of speed step 3, set when the world was built.
    EXPECT_EQ(turns.FramesIn(BattlePhase::ATTACKING_PLAYER), 21);
    EXPECT_EQ(turns.Phase(), BattlePhase::DEAD_ENEMY);
    EXPECT_EQ(world.MessageText(), btm.EnemyName(0) + "は消滅した。");
    EXPECT_FALSE(btm.Enemy(0).IsAlived());
    EXPECT_TRUE(btm.Enemy(2).IsAlived()) << "one fall per check";

    // The phase is DEAD_ENEMY for both falls, so only the message shows when the second begins: 20
    // frames keep the first name, and the 21st brings up the other.
    world.driver.RunFrames(20);
    EXPECT_EQ(world.MessageText(), btm.EnemyName(0) + "は消滅した。");
    world.driver.RunFrames(1);
    EXPECT_EQ(turns.Phase(), BattlePhase::DEAD_ENEMY);
    EXPECT_EQ(world.MessageText(), btm.EnemyName(2) + "は消滅した。");

    EXPECT_EQ(turns.FramesIn(BattlePhase::DEAD_ENEMY), 21);
    EXPECT_EQ(turns.Phase(), BattlePhase::WIN);
    EXPECT_EQ(world.MessageText(), "敵を全滅させた！");
    EXPECT_EQ(world.state->zc.GetDefeats("bugmaru"), bugmaru + 1);
    EXPECT_EQ(world.state->zc.GetDefeats("hokoribit"), hokoribit + 1);
    EXPECT_EQ(Count(world.Heard(), "enemydown"), 2);
    EXPECT_FALSE(world.state->IsBossDefeat()) << "not a boss battle";
    EXPECT_EQ(world.rules.Remaining(), 0u);
}

// Needs the results (the defeat's result panel and the tap on it).
TEST(BattleFlow, AWipeOutLosesAndTheTapOnTheResultTakesThePartyHome) {
    BattleWorld world({0, 3});
    BattleTurns turns(world);
    // Two members are down and the last has 1 HP, so a single enemy hit wipes out the party. The
    // guard below does not save them.
    world.state->GetCd(1).SetDown(true);
    world.state->GetCd(2).SetDown(true);
    world.state->GetCd(0).SetHp(1);
    world.StartAgainst({"bugmaru"});
    BattleManager& btm = *world.btm;

    turns.EnemyHit(1);
    btm.BtACT_Guard();
    turns.FramesIn(BattlePhase::STANDBY);
    ASSERT_EQ(turns.Phase(), BattlePhase::ATTACKING_ENEMY);
    turns.FramesIn(BattlePhase::ATTACKING_ENEMY);
    ASSERT_EQ(turns.Phase(), BattlePhase::DEAD_PLAYER);
    EXPECT_EQ(world.MessageText(), btm.MemberName(0) + "は力尽きた。");
    EXPECT_TRUE(world.state->GetCd(0).IsDown());
    EXPECT_EQ(Count(world.Heard(), "charadown"), 1);

    turns.FramesIn(BattlePhase::DEAD_PLAYER);
    ASSERT_EQ(turns.Phase(), BattlePhase::LOSE);
    EXPECT_EQ(world.MessageText(), "全滅した…");
    // The flag is already set in LOSE, before the result panel comes up and is tapped.
    EXPECT_TRUE(world.data.flag_zenmetsu);

    EXPECT_EQ(turns.FramesIn(BattlePhase::LOSE), 21);
    ASSERT_EQ(turns.Phase(), BattlePhase::RESULT_LOSE);
    ASSERT_TRUE(world.driver.Press("Canvas/BattleWindow/Result"));
    EXPECT_EQ(turns.Phase(), BattlePhase::WAIT);
    EXPECT_TRUE(world.state->IsHome()) << "back home";
    EXPECT_FALSE(world.state->IsOnBattle());
}

// The expected values show the order of the ticks. Two copies of the skill turn 30 HP into 34, and
// a guard cancels that healing but not the amulet's. Paralysis of 10 drops to 0 before its test,
// so no draw is made and the member can act.
TEST(BattleFlow, AMembersTurnStartsWithRegenerationThenPoisonThenTheCountdownThenParalysis) {
    // The shipped "putiregene" heals 2 per copy, the amulet "ikagesogohu" 5.
    struct Case {
        const char* name;
        std::vector<std::string> skills;
        bool amulet;
        bool guarded;
        int poison;
        int paralysis;
        int hp;
        int paralysisDraw;  // -1: no draw
        int hpAfter;
        BattlePhase phase;
        // An empty string means that none of the three sounds below may be heard.
        const char* sound;
    };
    const std::vector<Case> cases = {
        {"regeneration", {"putiregene", "putiregene"}, false, false, 0, 0, 30, -1, 34, BattlePhase::TURN_PLAYER, "heal"},
        {"no regeneration after a guard", {"putiregene"}, false, true, 0, 0, 30, -1, 30, BattlePhase::TURN_PLAYER, ""},
        {"the amulet heals after a guard too", {"putiregene"}, true, true, 0, 0, 30, -1, 35, BattlePhase::TURN_PLAYER, "heal"},
        {"poison takes at least 5", {}, false, false, 30, 0, 40, -1, 35, BattlePhase::TURN_PLAYER, "poison"},
        {"poison leaves 1 HP", {}, false, false, 30, 0, 3, -1, 1, BattlePhase::TURN_PLAYER, "poison"},
        {"paralysis holds on a draw below 3", {}, false, false, 0, 30, 40, 2, 40, BattlePhase::STANDBY, "mahi"},
        {"paralysis lets go on 3", {}, false, false, 0, 30, 40, 3, 40, BattlePhase::TURN_PLAYER, ""},
        {"the last tenth runs out before the test", {}, false, false, 0, 10, 40, -1, 40, BattlePhase::TURN_PLAYER, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorld world({0, 3});
        PartyMember& member = world.state->GetCd(0);
        for (const std::string& skill : c.skills) member.GetSkills().push_back(skill);
        if (c.amulet) member.GetEquip()[2] = ItemInstance("ikagesogohu", 0);
        // Guard, ailments and HP are set before Start, because the first member's turn begins
        // inside it and the checks follow without running a frame.
        member.SetGuarding(c.guarded);
        member.ailments.count[static_cast<std::size_t>(AilmentKind::POISON)] = c.poison;
        member.ailments.count[static_cast<std::size_t>(AilmentKind::MAHI)] = c.paralysis;
        member.SetHp(c.hp);
        // The enemies are scripted apart from the start so that the paralysis draw can be queued
        // after theirs and before the turn that uses it.
        world.ScriptEnemies({"bugmaru"});
        if (c.paralysisDraw >= 0) world.Script().Expect(0, 10, c.paralysisDraw);
        world.Start();

        EXPECT_EQ(world.btm->actingMember, 0);
        EXPECT_EQ(member.GetHp(), c.hpAfter);
        EXPECT_FALSE(member.IsGuarding()) << "a guard lasts until the member's next turn";
        EXPECT_EQ(world.btm->phase, c.phase);
        // The countdown takes 10 whether or not the paralysis holds: 30 becomes 20 on a draw of 2
        // and on a draw of 3.
        EXPECT_EQ(member.ailments.count[static_cast<std::size_t>(AilmentKind::MAHI)], c.paralysis > 0 ? c.paralysis - 10 : 0);
        // Heard empties the list as it is read, so it is taken once and all three sounds are
        // counted in the copy.
        const std::vector<std::string> heard = world.Heard();
        for (const char* sound : {"heal", "poison", "mahi"})
            EXPECT_EQ(Count(heard, sound), std::string(c.sound) == sound ? 1 : 0) << sound;
        if (c.phase == BattlePhase::STANDBY) {
            EXPECT_EQ(world.MessageText(), world.btm->MemberName(0) + "は麻痺していて動けない！");
        }
        EXPECT_EQ(world.rules.Remaining(), 0u);
    }
}

// Unlike a member, an enemy is tested while its last 10 of paralysis still counts, and it is held
// on a draw below 35 out of 100. Poison leaves it 1 HP and puts a wait before its action; its turn
// is not counted until that wait is over.
TEST(BattleFlow, AnEnemysTurnTestsParalysisBeforeTheCountdownAndWaitsAfterPoison) {
    struct Case {
        const char* name;
        int poison;
        int paralysis;
        int hp;
        int paralysisDraw;  // -1: no draw
        BattlePhase phase;  // right after the enemy's turn starts
        int hpAfter;
        int turnsAfter;  // the enemy's turn count
    };
    const std::vector<Case> cases = {
        {"poison, then the action after a wait", 30, 0, 3, -1, BattlePhase::ENEMYBADSTWAIT, 1, 0},
        {"paralysed on 34, in its last tenth", 0, 10, 14, 34, BattlePhase::ENEMYMAHIWAIT, 14, 1},
        {"not paralysed on 35", 0, 10, 14, 35, BattlePhase::ATTACKING_ENEMY, 14, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorld world({0, 3});
        BattleTurns turns(world);
        world.StartAgainst({"bugmaru"});
        EnemyClass& foe = world.btm->Enemy(1);
        foe.badstc.count[static_cast<std::size_t>(AilmentKind::POISON)] = c.poison;
        foe.badstc.count[static_cast<std::size_t>(AilmentKind::MAHI)] = c.paralysis;
        foe.hp = c.hp;
        if (c.paralysisDraw >= 0) world.Script().Expect(0, 100, c.paralysisDraw);
        // Only an enemy that attacks at once needs its hit now. The poisoned one gets it further
        // down, before its extra wait, and the paralysed one does not attack.
        if (c.phase == BattlePhase::ATTACKING_ENEMY) turns.EnemyHit(3);
        world.btm->BtACT_Guard();
        turns.FramesIn(BattlePhase::STANDBY);

        EXPECT_EQ(turns.Phase(), c.phase);
        EXPECT_EQ(foe.GetHP(), c.hpAfter);
        EXPECT_EQ(foe.GetTurnCount(), c.turnsAfter) << "a lost turn counts too";
        if (c.phase == BattlePhase::ENEMYMAHIWAIT) {
            EXPECT_EQ(world.MessageText(), world.btm->EnemyName(1) + "は麻痺していて動けない！");
        }
        if (c.phase == BattlePhase::ENEMYBADSTWAIT) {
            turns.EnemyHit(3);
            EXPECT_EQ(turns.FramesIn(BattlePhase::ENEMYBADSTWAIT), 21);
            EXPECT_EQ(turns.Phase(), BattlePhase::ATTACKING_ENEMY);
        }
        EXPECT_EQ(world.rules.Remaining(), 0u);
    }
}

TEST(BattleFlow, TheFirstBattlesStoryEventHoldsThePhaseUntilItEnds) {
    BattleWorld world({0, 3});
    world.state->evpr.f_firstbattle = false;
    world.StartAgainst({"bugmaru"});
    BattleManager& btm = *world.btm;
    EXPECT_EQ(btm.phase, BattlePhase::WAIT);
    // The turn that was about to start is kept in savedPhase while WAIT blocks commands, and it
    // comes back when the event ends.
    EXPECT_EQ(btm.savedPhase, BattlePhase::TURN_PLAYER);
    EXPECT_EQ(world.scm->state, DungeonState::EVENT);
    btm.BtACT_Guard();
    EXPECT_EQ(btm.phase, BattlePhase::WAIT) << "no command during the event";

    // The limit of 2000 frames makes an event that never ends fail at the state check below
    // instead of hanging the test.
    for (int frame = 0; frame < 2000 && world.scm->state == DungeonState::EVENT; ++frame) {
        // A press and release on every second frame taps through the event, with a frame free of
        // input between taps.
        if (frame % 2 == 0) {
            engine::Input::SetPointer(true, {480.0f, 520.0f});
            engine::Input::SetPointer(false, {480.0f, 520.0f});
        }
        world.driver.RunFrames(1);
    }
    // The input state is static and outlives this world, so it is cleared before another test
    // runs.
    engine::Input::Reset();
    EXPECT_EQ(world.scm->state, DungeonState::BATTLE);
    // TURN_PLAYER also shows that the guard given during the event was dropped and not stored, as
    // a guard would have led to STANDBY.
    EXPECT_EQ(btm.phase, BattlePhase::TURN_PLAYER);
    EXPECT_EQ(world.rules.Remaining(), 0u);
}
