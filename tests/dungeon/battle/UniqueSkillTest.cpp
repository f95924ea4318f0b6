// Unique skills in battle on the real dungeon scene, every skill name by its effect: the
// message, the HP of either side, ailments, the member's flags, the points the battle spends,
// the talk line and the effects heard, with every rule draw scripted; and the skill's edge
// cases (a second boost, the healing breath's numbers, the wing that never misses).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/player/PlayerState.h"
#include "EffectBattle.h"

namespace {

using B = EffectBattle;
constexpr int kHp = B::kFoeHp;

// One skill used once in a fresh battle. before runs ahead of the skill and check after it; heard
// is compared as a whole, so the order and number of the effects count. The default phase fits a
// skill that ends in the player's attack; the escaping rows name their own.
struct Row {
    const char* chara;
    int skill;
    int foes;
    int target;  // the enemy picked; -1: the skill acts at once
    std::function<void(B&)> before;  // set-up and the draws
    std::function<void(B&)> check;
    std::vector<std::string> heard;
    std::optional<TalkKind> talk;  // none: nothing is said
    const char* extra = "";
    BattlePhase phase = BattlePhase::ATTACKING_PLAYER;
};

void Nothing(B&) {}

}  // namespace

TEST(UniqueSkill, EverySkillNameHasItsEffectMessageTalkAndSound) {
    // A strike draws in a fixed order for each enemy: critical first, then the hit, then an added
    // ailment if the skill or the member brings one. A draw succeeds when it is below the chance,
    // so 99 first means no critical and 0 second means a hit. {99, 0, 49} is thus a plain hit with
    // a paralysis draw just under 50.
    const Row rows[] = {
        {"lume", 0, 1, 1, [](B& b) { b.Draws({99, 0, 99}); },
         [](B& b) {
             EXPECT_EQ(b.Foe(1).GetHP(), kHp - b.Power(1.5f));
             EXPECT_TRUE(b.Foe(1).badstc.Has(AilmentKind::YAKU)) << "a hit always brings misfortune";
         },
         {"beat", "debuff"}, TalkKind::SKILL_A},
        {"lume", 1, 1, -1, Nothing, [](B& b) { EXPECT_TRUE(b.Member(0).decoy); }, {"skill"}, TalkKind::SKILL_B},
        {"qorwen", 0, 1, -1, [](B& b) { b.world.state->GetWalkPoint().WalkPoint_noisyCount(5); },
         [](B& b) {
             // The noisy count was set to 5 beforehand, so the 0 below shows that this escape
             // clears it as well as granting the 30.
             EXPECT_EQ(b.world.state->GetWalkPoint().GetNoEnc(), 30);
             EXPECT_EQ(b.world.state->GetWalkPoint().WalkPoint_noisyCount(), 0);
         },
         {"escape"}, TalkKind::SKILL_A, "", BattlePhase::ESCAPE_SUCCUESS},
        {"qorwen", 1, 1, 1, [](B& b) { b.Draws({99, 0, 49}); },  // paralysis at the skill's 50
         [](B& b) {
             EXPECT_EQ(b.Foe(1).GetHP(), kHp - b.Power(1.1f));
             EXPECT_TRUE(b.Foe(1).badstc.Has(AilmentKind::MAHI));
         },
         {"beat", "debuff"}, TalkKind::SKILL_B},
        {"bexoli", 0, 1, 1, [](B& b) { b.Draws({99, 0}); },
         [](B& b) { EXPECT_EQ(b.Foe(1).GetHP(), kHp - b.Power(1.4f)); }, {"beat"}, TalkKind::SKILL_A},
        {"zelbra", 0, 1, 1,
         [](B& b) {
             b.Foe(1).hp = 1;
             b.Draws({99, 0});
         },
         [](B& b) {
             EXPECT_EQ(b.Foe(1).GetHP(), 0);
             EXPECT_TRUE(b.Foe(1).ItemAbsDrop) << "felled by it: its drop is sure";
         },
         {"beat"}, TalkKind::SKILL_A},
        {"zelbra", 1, 1, -1,
         [](B& b) {
             b.Member(0).hp = 10;
             // Taken by the TryInflict on the next line, not by the skill: the set-up draws from
             // the same script, so its answer must come first.
             b.world.Script().Expect(0, 100, 0);
             ASSERT_TRUE(b.Member(0).ailments.TryInflict(AilmentKind::POISON, 100));
         },
         [](B& b) {
             PartyMember& m = b.Member(0);
             EXPECT_TRUE(m.maxHpBoost);
             EXPECT_EQ(m.GetMaxHp(), 60) << "40 raised by the skill's 1.5";
             EXPECT_EQ(m.GetHp(), 60);
             EXPECT_FALSE(m.ailments.Has(AilmentKind::POISON));
         },
         {"skill"}, TalkKind::SKILL_B},
        {"zelbra", 2, 3, -1,
         [](B& b) {
             b.Foe(1).SetDead(true);
             // Two draws for each of the two standing enemies. The fallen one in slot 1 still has
             // its 500 HP, so an unchanged HP shows it was not struck, and a draw for it would
             // upset the script.
             b.Draws({99, 0, 99, 0});
         },
         [](B& b) {
             EXPECT_EQ(b.Foe(0).GetHP(), kHp - b.Power(0.8f));
             EXPECT_EQ(b.Foe(1).GetHP(), kHp) << "a fallen enemy is passed over";
             EXPECT_EQ(b.Foe(2).GetHP(), kHp - b.Power(0.8f));
         },
         {"beat", "beat"}, TalkKind::SKILL_C},
        {"perumo", 0, 1, 1,
         [](B& b) {
             b.Member(0).GetSkills().push_back("bidokuyaiba");
             b.Draws({99, 99, 0});  // the worst hit draw still hits; then the blade's poison
         },
         [](B& b) {
             EXPECT_EQ(b.Foe(1).GetHP(), kHp - b.Power(1.2f));
             EXPECT_TRUE(b.Foe(1).badstc.Has(AilmentKind::POISON)) << "a plain attack: the blade's extra applies";
         },
         {"beat", "debuff"}, TalkKind::SKILL_A},
        {"perumo", 1, 1, -1,
         [](B& b) {
             b.world.state->GetBag()[0].Init("kusattapan", 0);
             b.world.Script().Expect(0, 4, 1);  // this item is among "most"
         },
         [](B& b) { EXPECT_TRUE(b.world.state->IsNotIdfItem("kusattapan").empty()); }, {"skill"}, TalkKind::SKILL_B,
         "\n手持ちアイテムのほとんどが解析された！"},
        {"dravix", 0, 1, 1,
         [](B& b) { b.Draws({b.Member(0).GetCriticalRate() + 40 - 1, 0}); },  // critical only with the bonus 40
         [](B& b) { EXPECT_EQ(b.Foe(1).GetHP(), kHp - b.Power(1.5f)); }, {"critical"}, TalkKind::SKILL_A},
        {"dravix", 1, 1, -1, Nothing, [](B& b) { EXPECT_TRUE(b.Member(0).counter); }, {"skill"}, TalkKind::SKILL_B},
        {"dravix", 2, 1, -1,
         [](B& b) {
             b.Member(0).hp = 10;
             // Four skills of 20 HP each raise the maximum from 40 to 120. The heal is the skill's
             // value plus a quarter of the gain, 10 + 80 / 4 = 30, so HP goes from 10 to 40; the
             // value is set here to keep the sum independent of the table.
             b.Member(0).skills = {"hpp20", "hpp20", "hpp20", "hpp20"};  // max HP 120
             b.SkillOf("dravix", 2).value = 10;
         },
         [](B& b) {
             EXPECT_EQ(b.Member(0).GetHp(), 40) << "10 + (120 - 40) / 4";
             EXPECT_FLOAT_EQ(b.Member(0).nextAttackRate, 2.0f);
             const auto shown = b.Numbers();
             ASSERT_EQ(shown.size(), 1u);
             EXPECT_EQ(shown[0].text, "30");
             EXPECT_EQ(shown[0].colour, BattleManager::kHealColor);
             EXPECT_EQ(shown[0].at, b.Btm().PanelPos(0));
         },
         {"skill"}, TalkKind::SKILL_C},
        {"morqetta", 0, 1, -1,
         [](B& b) {
             // Everyone starts at 5 and gains 20. Member 1 is then felled, so only two numbers
             // float and the second one belongs to member 2.
             for (int k = 0; k < 3; ++k) b.Member(k).hp = 5;
             b.Member(1).hp = 0;
             b.Member(1).SetDown(true);
         },
         [](B& b) {
             EXPECT_EQ(b.Member(0).GetHp(), 25);
             EXPECT_EQ(b.Member(1).GetHp(), 0) << "a fallen member is not healed";
             EXPECT_EQ(b.Member(2).GetHp(), 25);
             const auto shown = b.Numbers();
             ASSERT_EQ(shown.size(), 2u);
             EXPECT_EQ(shown[0].text, "20");
             EXPECT_EQ(shown[1].at, b.Btm().PanelPos(2));
         },
         {"heal"}, TalkKind::SKILL_A},
        {"morqetta", 1, 2, -1,
         [](B& b) { b.Draws({b.Member(0).GetCriticalRate() + 25 - 1, 0, 99, 0}); },
         [](B& b) {
             // The draw is one below the member's critical rate plus 25, so it is critical only
             // with the bonus; slot 0 then takes 1.5 times the plain 1.0 that slot 2 takes on a
             // draw of 99.
             EXPECT_EQ(b.Foe(0).GetHP(), kHp - b.Power(1.5f)) << "critical by the bonus 25";
             EXPECT_EQ(b.Foe(2).GetHP(), kHp - b.Power(1.0f));
         },
         {"critical", "beat"}, TalkKind::SKILL_B},
        {"morqetta", 2, 1, -1, Nothing, Nothing, {"escape"}, TalkKind::SKILL_C, "", BattlePhase::ESCAPE_SUCCUESS},
        {"tarvessa", 0, 2, -1, [](B& b) { b.Draws({59, 60}); },  // against the skill's 60
         [](B& b) {
             // 59 is under 60 and 60 is not, so the same skill lands on slot 0 and misses slot 2.
             // No strike is made, hence no critical or hit draws.
             EXPECT_TRUE(b.Foe(0).badstc.Has(AilmentKind::POISON));
             EXPECT_FALSE(b.Foe(2).badstc.Has(AilmentKind::POISON));
         },
         {"debuff", "miss", "skill"}, TalkKind::SKILL_A},
        {"pinkzelbra", 1, 1, 1, [](B& b) { b.Draws({99, 0}); },
         [](B& b) {
             EXPECT_EQ(b.Foe(1).GetHP(), kHp - b.Power(b.SkillOf("pinkzelbra", 0).rate));
             EXPECT_TRUE(b.Foe(1).IsViewInfo());
         },
         {"beat"}, TalkKind::SKILL_B},
        // A name without a battle effect: only the message.
        {"bexoli", 2, 1, -1, Nothing, [](B& b) { EXPECT_EQ(b.Member(0).GetHp(), b.Member(0).GetMaxHp()); }, {},
         std::nullopt},
    };
    for (const Row& row : rows) {
        // A new battle for each row, since skills leave flags, wounds and retuned tables behind.
        B b(row.chara, row.foes);
        const SkillDef& skill = b.SkillOf(row.chara, row.skill);
        SCOPED_TRACE(skill.name);
        row.before(b);
        b.Hush();
        // The battle takes the skill from the hub, so the choice must stand before either way of
        // starting it. A skill aimed at one enemy waits in the pick until SelEnemy carries it out;
        // the others act straight away.
        b.Hub().SelSkillNum = row.skill;
        if (row.target >= 0) {
            b.Btm().Uskill_Select();
            b.Btm().SelEnemy(row.target);
        } else {
            b.Btm().ActUskill();
        }

        EXPECT_EQ(b.Btm().phase, row.phase);
        EXPECT_EQ(b.world.MessageText(), b.Btm().MemberName(0) + "は\n" + skill.name + "を発動した！" + row.extra);
        if (row.talk) EXPECT_TRUE(b.Said(0, *row.talk));
        else EXPECT_TRUE(b.Silent(0));
        // Only a skill on one enemy is paid here; the window pays for the others.
        const int spent = skill.target == SkillTarget::ENEMY_ONE ? 1 : 0;
        // Points were filled by the set-up, so what is missing from the maximum is just what the
        // battle took.
        EXPECT_EQ(b.Member(0).GetSkillPoints()[static_cast<std::size_t>(row.skill)], skill.maxPoints - spent);
        EXPECT_FALSE(b.Btm().bt_cancel->image->IsEnabled());
        row.check(b);
        // Heard hands over the effects since it was last called, so no check above may call it.
        EXPECT_EQ(b.world.Heard(), row.heard);
        EXPECT_TRUE(b.AllDrawsTaken());
    }
}

TEST(UniqueSkill, ASecondMissingPowerOnlyShowsTheMessage) {
    B b("zelbra");
    b.Hub().SelSkillNum = 1;
    b.Btm().ActUskill();
    ASSERT_TRUE(b.Member(0).maxHpBoost);
    // 7 is far under the raised maximum, so a second refill would show. The effects and the talk
    // of the first use are dropped too, or they would pass for the second's.
    b.Member(0).hp = 7;
    b.world.Heard();
    b.Hush();

    b.Btm().ActUskill();
    EXPECT_EQ(b.Member(0).GetHp(), 7) << "no second refill";
    EXPECT_EQ(b.world.MessageText(), b.Btm().MemberName(0) + "は\nミッシングパワーを発動した！");
    EXPECT_TRUE(b.Silent(0));
    EXPECT_TRUE(b.world.Heard().empty());
}

TEST(UniqueSkill, AStrikingSkillOnAFallenEnemyWaitsForAnotherTap) {
    B b("lume", 2);
    b.Foe(0).SetDead(true);
    b.Hub().SelSkillNum = 0;
    b.Btm().Uskill_Select();
    b.Btm().targetIndex = 0;
    b.Btm().ActUskill();  // as if handed a stale target
    EXPECT_EQ(b.Btm().phase, BattlePhase::USKILL_SELECT);
    EXPECT_EQ(b.world.MessageText(), "どの敵にスキルを使用？");
    EXPECT_EQ(b.Member(0).GetSkillPoints()[0], b.SkillOf("lume", 0).maxPoints) << "nothing spent";
    EXPECT_EQ(b.world.Logged("ActUskill"), 1);

    // Scripted only now: the refused attempt must not have drawn anything. The skill is still
    // selected, so one tap on the living enemy carries it out.
    b.Draws({99, 0, 99});
    b.Btm().SelEnemy(2);
    EXPECT_EQ(b.Btm().phase, BattlePhase::ATTACKING_PLAYER);
    EXPECT_EQ(b.Foe(2).GetHP(), kHp - b.Power(1.5f));
}

TEST(UniqueSkill, AnEscapeSkillEndsTheBattleAsAWonEscape) {
    B b("morqetta");
    const int escapes = b.world.state->record.Count_BattleEscape();
    // Raised so that the clearing of the battle flags at the end can be seen.
    b.Member(0).decoy = true;
    b.Hub().SelSkillNum = 2;
    b.Btm().ActUskill();
    ASSERT_EQ(b.Btm().phase, BattlePhase::ESCAPE_SUCCUESS);
    // waitFrames lets the escape's pause run out, and one frame more lets the battle move on to
    // its result.
    b.world.driver.RunFrames(b.Btm().waitFrames + 1);
    EXPECT_EQ(b.Btm().phase, BattlePhase::RESULT_ESCAPE);
    EXPECT_EQ(b.world.MessageText(), "");
    EXPECT_TRUE(b.Btm().go_result->ActiveSelf());
    EXPECT_EQ(b.world.state->record.Count_BattleEscape(), escapes + 1);
    EXPECT_FALSE(b.Member(0).decoy) << "the battle flags are cleared";
    EXPECT_TRUE(b.AllDrawsTaken());
}
