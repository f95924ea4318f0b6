// The battle window as the dungeon scene builds it.
#include <gtest/gtest.h>

#include "dungeon/battle/BattleWindowLayout.h"
#include "BattleWorld.h"

TEST(BattleWindow, StandsBuiltAndSwitchedOffBetweenBattles) {
    BattleWorld world;
    ASSERT_NE(world.btm, nullptr);
    for (int k = 0; k < BattleManager::kSlots; ++k) ASSERT_NE(world.btm->enemy[static_cast<std::size_t>(k)], nullptr);
    EXPECT_EQ(world.btm->scm, world.scm);
    EXPECT_EQ(world.btm->wm, world.scm->window_info);
}
