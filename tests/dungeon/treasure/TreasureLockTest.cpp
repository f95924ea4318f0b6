// The chance of picking a box's lock on a new game's party over the shipped tables: the cell's
// base chance and 10 for each copy of "kaijokokoroe" among the active members, at most 100.
#include <gtest/gtest.h>

#include <vector>

#include "coresupport/GameServicesFixture.h"
#include "dungeon/treasure/TreasureLock.h"
#include "support/HeadlessDriver.h"

TEST(TreasureLock, TheChanceGrowsWithEachActiveCarrierUpTo100) {
    struct Case {
        int base;
        std::vector<int> carriers;  // party slots holding one copy each
        std::vector<int> down;
        int rate;
    };
    const Case cases[] = {
        {60, {}, {}, 60},      {60, {0}, {}, 70},      {60, {0, 2}, {}, 80},
        {95, {0, 2}, {}, 100}, {60, {0, 2}, {2}, 70}, {-10, {}, {}, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.base << " with " << c.carriers.size() << " carriers");
        HeadlessDriver driver;
        GameServicesFixture services{driver, {}};
        PlayerState& p = *services.state;
        for (int slot : c.carriers) p.GetCd(slot).GetSkills().push_back("kaijokokoroe");
        for (int slot : c.down) p.GetCd(slot).SetDown(true);
        MapCell cell;
        cell.unlockRate = c.base;
        EXPECT_EQ(TreasureLock::UnlockRate(p, cell), c.rate);
    }
}
