// The unique-skill window in a battle on the real dungeon scene, opened from the status page
// as the player does it: what the battle makes of each notice the window leaves, and who pays
// the point, so that a skill is paid once whichever way it goes.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "EffectBattle.h"
#include "menus/hub/MenuWindows.h"
#include "menus/party/USkillWindowLayout.h"
#include "menus/party/USkillWindowManager.h"

namespace {

using State = USkillWindowManager::USkillWindowState;

std::string Use(int k) {
    std::string path = std::string("Canvas/") + MenuWindows::kObjectName + "/" + MenuWindows::kUSkill + "/";
    return path.append(USkillWindowLayout::kUses[k]);
}

// The status page of the acting member, then its skills.
void OpenSkills(EffectBattle& b) {
    ASSERT_TRUE(b.world.driver.Press("Canvas/BattleWindow/CommandSheet/bt_status"));
    ASSERT_EQ(b.Btm().phase, BattlePhase::STATUS);
    b.Hub().Open_USkillWindow();
    ASSERT_EQ(b.Hub().uswm->GetState(), State::MAIN);
}

int Points(EffectBattle& b, int k) { return b.Member(0).skillPoint[static_cast<std::size_t>(k)]; }

}  // namespace

TEST(USkillHandOver, AnEnemyPickCancelledReopensTheWindowAndThePickPaysOnce) {
    EffectBattle b("lume");
    const int full = Points(b, 0);
    OpenSkills(b);
    ASSERT_TRUE(b.world.driver.Press(Use(0)));
    b.world.driver.RunFrames(1);
    EXPECT_EQ(b.Btm().phase, BattlePhase::USKILL_SELECT);
    EXPECT_EQ(b.world.MessageText(), "どの敵にスキルを使用？");
    EXPECT_EQ(Points(b, 0), full);

    // The battle's cancel gives the window back, still unpaid.
    b.Btm().BtCancel();
    EXPECT_EQ(b.Btm().phase, BattlePhase::STATUS);
    EXPECT_EQ(b.Hub().state, MenuWindowKind::USKILL);
    EXPECT_EQ(b.Hub().uswm->GetState(), State::MAIN);
    EXPECT_EQ(Points(b, 0), full);

    ASSERT_TRUE(b.world.driver.Press(Use(0)));
    b.world.driver.RunFrames(1);
    ASSERT_EQ(b.Btm().phase, BattlePhase::USKILL_SELECT);
    b.Draws({99, 0, 99});
    b.Btm().SelEnemy(1);
    EXPECT_EQ(b.Btm().phase, BattlePhase::ATTACKING_PLAYER);
    EXPECT_EQ(b.Foe(1).GetHP(), EffectBattle::kFoeHp - b.Power(1.5f));
    EXPECT_EQ(Points(b, 0), full - 1);
    EXPECT_TRUE(b.AllDrawsTaken());
}

TEST(USkillHandOver, AnAttackOnEveryEnemyIsPaidByTheWindowAndAPartySkillSpendsTheTurn) {
    {
        SCOPED_TRACE("every enemy");
        EffectBattle b("zelbra");
        const int full = Points(b, 2);
        OpenSkills(b);
        b.Draws({99, 0});
        ASSERT_TRUE(b.world.driver.Press(Use(2)));
        b.world.driver.RunFrames(1);
        EXPECT_EQ(b.Btm().phase, BattlePhase::ATTACKING_PLAYER);
        EXPECT_EQ(b.Hub().notif, MenuNotice::NONE);
        EXPECT_EQ(b.Foe(1).GetHP(), EffectBattle::kFoeHp - b.Power(0.8f));
        EXPECT_EQ(Points(b, 2), full - 1) << "paid once, by the window";
        EXPECT_TRUE(b.AllDrawsTaken());
    }
    {
        SCOPED_TRACE("the party");
        EffectBattle b("morqetta");
        const int full = Points(b, 0);
        b.Member(0).hp = 1;
        OpenSkills(b);
        ASSERT_TRUE(b.world.driver.Press(Use(0)));
        EXPECT_GT(b.Member(0).GetHp(), 1) << "healed in the window";
        b.world.driver.RunFrames(1);
        EXPECT_EQ(b.Btm().phase, BattlePhase::STANDBY);
        EXPECT_EQ(b.Hub().notif, MenuNotice::NONE);
        EXPECT_EQ(Points(b, 0), full - 1);
    }
}
