// The battle window as the dungeon scene builds it.
#include <gtest/gtest.h>

#include "BattleWorld.h"
#include "dungeon/panels/HPTexManager.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "menus/hub/MenusManager.h"

TEST(BattleWindow, StandsBetweenThePanelsAndTheWindowsItOpensAndSwitchesItselfOff) {
    BattleWorld world;
    BattleManager& btm = *world.btm;
    for (int k = 0; k < BattleManager::kSlots; ++k) ASSERT_NE(btm.enemy[static_cast<std::size_t>(k)], nullptr);
    EXPECT_EQ(btm.scm, world.scm);
    EXPECT_EQ(btm.wm, world.scm->window_info);
    ASSERT_NE(btm.hpTex, nullptr);

    // Drawn over the panels, under the menu windows it opens; its numbers rise over it.
    const std::size_t at = btm.Object().SiblingIndex();
    EXPECT_LT(world.scm->svm[2]->Object().SiblingIndex(), at);
    EXPECT_GT(world.scm->mem->Object().SiblingIndex(), at);
    EXPECT_GT(btm.hpTex->Object().SiblingIndex(), at);

    // Hidden from its creation, it switches itself off on its 61st frame.
    EXPECT_EQ(btm.phase, BattlePhase::HIDE);
    world.driver.RunFrames(BattleManager::kHideFrames - 2);
    EXPECT_TRUE(btm.Object().ActiveSelf());
    world.driver.RunFrames(1);
    EXPECT_FALSE(btm.Object().ActiveSelf());
}
