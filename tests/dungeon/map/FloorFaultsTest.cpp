// Floors that break what generation relies on: a row that slipped past the table check, a
// grid with no dead end, corner, boss cell, facility cells or start cell, and a floor read
// back from a damaged save. Each is logged and ends on a floor that can be played.
#include <gtest/gtest.h>

#include <stdexcept>

#include "FloorTestWorld.h"
#include "dungeon/map/FloorGeneration.h"
#include "engine/core/Random.h"

namespace {

int CountKind(const PlayerState::Grid& grid, CellKind kind) {
    int n = 0;
    for (const auto& row : grid) {
        for (const MapCell& cell : row) n += cell.kind == kind;
    }
    return n;
}

TEST(FloorFaultsTest, UnsoundRowIsGeneratedAsTheNearestSoundOne) {
    const struct {
        FloorDef row;
        const char* logged;
    } cases[] = {
        {{12, 0, 2, false, 1, {"x"}, {}}, "has 0 rooms"},
        {{1, 5, 2, false, 1, {"x"}, {}}, "has map size 1"},
        {{-4, 1, 0, true, 1, {"x"}, {}}, "has map size -4"},
        {{12, 3, 2, false, 1, {"x"}, {}}, "has 3 rooms"},
        {{12, 5, 2, false, 9, {"x"}, {}}, "highest item rarity 9"},
        {{12, 5, 2, false, -3, {"x"}, {}}, "highest item rarity -3"},
    };
    SmallFloorWorld world;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        LogCatcher log;
        engine::Random random(3);
        FloorGeneration::GenerateDungeonMap(world.state, c.row, false, random);
        const CellPos start = FloorGeneration::PlaceAtNewFloorStart(world.state, random);
        EXPECT_TRUE(log.Has(c.logged)) << log.text;
        const auto& grid = world.state.GetMapdata();
        EXPECT_EQ(CountKind(grid, CellKind::STEP), 1);
        EXPECT_GE(CountKind(grid, CellKind::ITEM), 1);
        for (const auto& row : grid) {
            for (const MapCell& cell : row) {
                if (cell.kind == CellKind::ITEM) {
                    EXPECT_NE(cell.item.GetDef(), nullptr);
                }
            }
        }
        EXPECT_TRUE(grid[start.row][start.col].isOpen);
        EXPECT_EQ(grid[start.row][start.col].kind, CellKind::NONE);
    }
}

// One open cell with four walls: no dead end or corner, no second cell for a boss, no cell
// for boxes, items or facilities, none for the start. Without a dead end the corners join
// the stairs list with no 1-in-15 draw.
TEST(FloorFaultsTest, LoneCellTakesTheTeleporterAndNothingElse) {
    SmallFloorWorld world;
    world.state.SetMapData(GridOf({"...", ".#.", "..."}));
    FloorGeneration::SetRoomShape(world.state.GetMapdata());
    world.state.boostflags.AbsFacilityFlag(true);
    const FloorDef floor(12, 5, 2, false, 1, {"x"}, {"boss"});
    engine::ScriptedRandom random;
    for (int i = 0; i < 20; ++i) random.Expect(0, 1, 0);  // the stairs shuffle of one entry
    random.Expect(1, 5, 1).Expect(4, 7, 4);                 // one box and four items asked
    for (int k = 0; k < 4; ++k) random.Expect(0, 18, 0);    // every facility drawn
    random.Expect(0, 10, 0);                                // and the forced one
    random.Expect(0, 4, 2);                                 // the start's facing
    LogCatcher log;
    try {
        FloorGeneration::SetFieldObject(world.state, floor, true, random);
        EXPECT_EQ(FloorGeneration::PlaceAtNewFloorStart(world.state, random), (CellPos{1, 1}));
    } catch (const std::logic_error& unexpected) {
        FAIL() << unexpected.what();
    }
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(world.state.GetMapdata()[1][1].kind, CellKind::TELEPORTER);
    EXPECT_EQ(CountKind(world.state.GetMapdata(), CellKind::NONE), 8);
    EXPECT_TRUE(log.Has("no dead end or corner")) << log.text;
    EXPECT_TRUE(log.Has("no cell left for the boss"));
    EXPECT_TRUE(log.Has("no cell left for facility 3"));
    EXPECT_TRUE(log.Has("no open empty cell"));
    EXPECT_EQ(world.state.GetDataPD().GetDirection(), 2);
}

TEST(FloorFaultsTest, FloorWithoutOpenCellsPlacesNothing) {
    SmallFloorWorld world;
    world.state.SetMapData(GridOf({"..", ".."}));
    engine::ScriptedRandom random;
    random.Expect(0, 4, 0);
    LogCatcher log;
    FloorGeneration::SetFieldObject(world.state, FloorDef(12, 5, 2, false, 1, {"x"}, {}), false, random);
    EXPECT_EQ(FloorGeneration::PlaceAtNewFloorStart(world.state, random), (CellPos{0, 0}));
    EXPECT_EQ(CountKind(world.state.GetMapdata(), CellKind::NONE), 4);
    EXPECT_TRUE(log.Has("no open cell")) << log.text;
    EXPECT_EQ(random.Remaining(), 0u);
}

// A saved floor of odd map size comes back on its even side; an item cell whose item names
// nothing is cleared; everything else stays as saved, the walls rebuilt.
TEST(FloorFaultsTest, SavedFloorIsRebuiltAndItsUnknownItemsCleared) {
    SmallFloorWorld world;
    const FloorDef floor(15, 8, 4, false, 2, {"x"}, {});
    EXPECT_EQ(FloorGeneration::GridSide(15), 16);
    PlayerState::Grid grid(16, std::vector<MapCell>(16));
    for (int c = 0; c < 5; ++c) grid[4][c].isOpen = true;
    grid[4][1].kind = CellKind::ITEM;
    grid[4][1].item.ID = "nosuchitem";  // as a damaged save reads it
    grid[4][2].kind = CellKind::ITEM;
    grid[4][2].item.Init("data2", 0);
    grid[4][4].kind = CellKind::STEP;
    world.state.SetMapData(grid);
    world.state.GetDataPD().SetPy(4);
    world.state.GetDataPD().SetPx(0);
    {
        LogCatcher log;
        EXPECT_TRUE(FloorGeneration::RebuildSavedFloor(world.state, floor));
        EXPECT_TRUE(log.Has("\"nosuchitem\" at row 4, column 1")) << log.text;
    }
    const auto& rebuilt = world.state.GetMapdata();
    EXPECT_EQ(rebuilt[4][1].kind, CellKind::NONE);
    EXPECT_TRUE(rebuilt[4][1].item.IsEmpty());
    EXPECT_EQ(rebuilt[4][2].kind, CellKind::ITEM);
    EXPECT_EQ(rebuilt[4][2].item.GetId(), "data2");
    EXPECT_EQ(rebuilt[4][4].kind, CellKind::STEP);
    EXPECT_EQ(rebuilt[4][0].GetWallShape(), 4);
    EXPECT_EQ(rebuilt[4][2].GetWallShape(), 2);
    EXPECT_EQ(CountKind(rebuilt, CellKind::NONE), 16 * 16 - 2);

    // The party on a closed cell, or a grid of another side: the floor is made anew.
    world.state.GetDataPD().SetPy(5);
    LogCatcher log;
    EXPECT_FALSE(FloorGeneration::RebuildSavedFloor(world.state, floor));
    EXPECT_TRUE(log.Has("not open"));
    world.state.GetDataPD().SetPy(4);
    world.state.SetMapData(PlayerState::Grid(14, std::vector<MapCell>(14)));
    EXPECT_FALSE(FloorGeneration::RebuildSavedFloor(world.state, floor));
    EXPECT_TRUE(log.Has("not 16 cells square"));
}

}  // namespace
