// The floor rules' draws, scripted with the range each one must ask for: treasure-box locks,
// floor-item rarity by the floor's highest rarity, the furnishing order of one small floor,
// and the start of a new floor.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "FloorTestWorld.h"
#include "dungeon/map/FloorGeneration.h"
#include "engine/core/Random.h"
#include "support/ScriptedDraws.h"

namespace {

using ScriptedDraws::Draw;
using ScriptedDraws::Queue;

// A shuffle that leaves its list as it is: every swap exchanges the first entry with itself.
void QueueStillShuffle(engine::ScriptedRandom& random, int entries, int rounds) {
    for (int i = 0; i < 2 * entries * rounds; ++i) random.Expect(0, entries, 0);
}

TEST(FloorDrawsTest, BoxLocksRaritiesAndUnlockRates) {
    struct Case {
        int maxRarity;
        std::vector<Draw> draws;
        bool locked;
        int rarity;
        int unlockRate;
    };
    const Case cases[] = {
        // Unlocked below 4 of 10: rarity 5 on one draw in 24, else 0 or 1; the rate stays full.
        {2, {{0, 10, 3}, {0, 24, 0}}, false, 5, 100},
        {2, {{0, 10, 0}, {0, 24, 1}, {0, 2, 1}}, false, 1, 100},
        // Locked, d below 5: rarity 5, 60 to 84.
        {2, {{0, 10, 4}, {0, 100, 4}, {0, 25, 24}}, true, 5, 84},
        {0, {{0, 10, 9}, {0, 100, 0}, {0, 25, 0}}, true, 5, 60},
        // Locked, 5 to 12: one above the floor's rarity, at most 4, on the 20e rate.
        {3, {{0, 10, 4}, {0, 100, 5}, {10, 20, 19}}, true, 4, 19},
        {4, {{0, 10, 4}, {0, 100, 12}, {10, 20, 10}}, true, 4, 10},
        {0, {{0, 10, 4}, {0, 100, 12}, {70, 80, 70}}, true, 1, 70},
        // Locked, 13 and up: drawn below max(2, L + 1), on the 14e rate.
        {4, {{0, 10, 4}, {0, 100, 13}, {0, 5, 4}, {34, 44, 43}}, true, 4, 43},
        {0, {{0, 10, 4}, {0, 100, 99}, {0, 2, 1}, {76, 86, 85}}, true, 1, 85},
        {1, {{0, 10, 4}, {0, 100, 50}, {0, 2, 0}, {90, 100, 90}}, true, 0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L " << c.maxRarity << ", d " << c.draws[1].value);
        engine::ScriptedRandom random;
        Queue(random, c.draws);
        MapCell cell;
        try {
            FloorGeneration::SetBox(cell, c.maxRarity, random);
        } catch (const std::logic_error& unexpected) {
            ADD_FAILURE() << unexpected.what();
            continue;
        }
        EXPECT_EQ(cell.kind, CellKind::BOX);
        EXPECT_EQ(cell.isLocked, c.locked);
        EXPECT_EQ(cell.boxRarity, c.rarity);
        EXPECT_EQ(cell.unlockRate, c.unlockRate);
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

TEST(FloorDrawsTest, ItemRarityAtEachBoundary) {
    struct Case {
        int maxRarity;
        int d;  // -1: no second draw
        int rarity;
    };
    const Case cases[] = {
        {0, -1, 0},
        {1, 69, 0}, {1, 70, 1}, {1, 99, 1},
        {2, 39, 0}, {2, 40, 1}, {2, 79, 1}, {2, 80, 2},
        {3, 39, 0}, {3, 40, 1}, {3, 69, 1}, {3, 70, 2}, {3, 89, 2}, {3, 90, 3},
        {4, 29, 0}, {4, 30, 1}, {4, 54, 1}, {4, 55, 2}, {4, 74, 2}, {4, 75, 3}, {4, 89, 3}, {4, 90, 4}, {4, 99, 4},
    };
    for (const Case& c : cases) {
        engine::ScriptedRandom random;
        random.Expect(0, 25, 1);
        if (c.d >= 0) random.Expect(0, 100, c.d);
        EXPECT_EQ(FloorGeneration::DrawItemRarity(c.maxRarity, random), c.rarity) << "L " << c.maxRarity << ", d " << c.d;
        EXPECT_EQ(random.Remaining(), 0u);
    }
    // One draw in 25 gives rarity 5 whatever the floor, with no second draw.
    for (int maxRarity = 0; maxRarity <= 4; ++maxRarity) {
        engine::ScriptedRandom random;
        random.Expect(0, 25, 0);
        EXPECT_EQ(FloorGeneration::DrawItemRarity(maxRarity, random), 5) << maxRarity;
    }
}

// A boss floor with both boosts on a corridor of nine cells: every draw in its order and
// range. Boxes and items stop where five empty cells remain; the facilities and the start
// still find theirs.
TEST(FloorDrawsTest, FurnishingOrderOnABossFloorWithBoosts) {
    SmallFloorWorld world;
    world.state.SetMapData(GridOf({"#########"}));
    FloorGeneration::SetRoomShape(world.state.GetMapdata());
    world.state.boostflags.ItemBoostFlag(true);
    world.state.boostflags.AbsFacilityFlag(true);
    const FloorDef floor(12, 5, 2, false, 1, {"slime"}, {"boss"});

    engine::ScriptedRandom random;
    random.Expect(0, 15, 1);                       // the two dead ends only
    QueueStillShuffle(random, 2, 10);              // stairs: the west end
    random.Expect(0, 8, 3);                        // the boss on the fourth empty cell
    QueueStillShuffle(random, 1, 10);              // box cells: the east end
    random.Expect(1, 5, 4);                        // four boxes, six with the boost
    Queue(random, {{0, 10, 9}, {0, 100, 50}, {0, 2, 1}, {76, 86, 80}});  // locked, rarity 1
    random.Expect(4, 7, 4);                        // four items, seven with the boost
    QueueStillShuffle(random, 6, 10);              // item cells
    Queue(random, {{0, 25, 3}, {0, 100, 70}});     // rarity 1
    Queue(random, {{0, 118, 0}, {0, 1, 0}});       // a data item of rank 1
    QueueStillShuffle(random, 5, 10);              // facility cells
    Queue(random, {{0, 18, 0}, {0, 18, 5}, {0, 18, 0}, {0, 18, 17}});  // forge and exit
    random.Expect(0, 10, 4);                       // the boost's shop
    try {
        FloorGeneration::SetFieldObject(world.state, floor, true, random);
    } catch (const std::logic_error& unexpected) {
        FAIL() << unexpected.what();
    }
    EXPECT_EQ(random.Remaining(), 0u);

    const std::vector<MapCell>& row = world.state.GetMapdata()[0];
    const CellKind expected[] = {CellKind::TELEPORTER, CellKind::ITEM, CellKind::FORGE, CellKind::SHOP, CellKind::BOSS,
                                 CellKind::EXIT,       CellKind::NONE, CellKind::NONE,  CellKind::BOX};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(row[c].kind, expected[c]) << "column " << c;
    EXPECT_EQ(row[1].item.GetId(), "data1");
    EXPECT_TRUE(row[8].isLocked);
    EXPECT_EQ(row[8].boxRarity, 1);
    EXPECT_EQ(row[8].unlockRate, 80);
    EXPECT_FALSE(world.state.boostflags.ItemBoostFlag());
    EXPECT_FALSE(world.state.boostflags.AbsFacilityFlag());
}

// Draws a row, then a column within it, until the cell is open and empty; then the facing.
TEST(FloorDrawsTest, NewFloorStartSkipsClosedAndFurnishedCells) {
    SmallFloorWorld world;
    world.state.SetMapData(GridOf({"#.", "##"}));
    world.state.GetMapdata()[1][0].kind = CellKind::FORGE;
    engine::ScriptedRandom random;
    Queue(random, {{0, 2, 0}, {0, 2, 1}, {0, 2, 1}, {0, 2, 0}, {0, 2, 1}, {0, 2, 1}, {0, 4, 3}});
    EXPECT_EQ(FloorGeneration::PlaceAtNewFloorStart(world.state, random), (CellPos{1, 1}));
    const DATA_PINDUNGEON& at = world.state.GetDataPD();
    EXPECT_EQ(at.GetPy(), 1);
    EXPECT_EQ(at.GetPx(), 1);
    EXPECT_EQ(at.GetDirection(), 3);
    EXPECT_EQ(random.Remaining(), 0u);
}

}  // namespace
