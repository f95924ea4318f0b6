// The shape of a floor: the wall piece of each set of blocked sides, the neighbours each cell
// reads, the home base's plan and start, and the generator's shuffle.
#include <gtest/gtest.h>

#include <optional>

#include "FloorTestWorld.h"
#include "dungeon/map/FloorGeneration.h"
#include "dungeon/map/Shuffle.h"
#include "dungeon/map/WallPiece.h"
#include "engine/core/Random.h"

namespace {

TEST(FloorShapeTest, WallPieceOfEveryBlockedSet) {
    struct Case {
        bool left, up, right, down;
        std::optional<WallPiece> piece;
    };
    const Case cases[] = {
        {false, false, false, false, std::nullopt},
        {true, false, false, false, WallPiece{1, 0}},
        {false, true, false, false, WallPiece{1, 1}},
        {false, false, true, false, WallPiece{1, 2}},
        {false, false, false, true, WallPiece{1, 3}},
        {false, true, false, true, WallPiece{2, 0}},
        {true, false, true, false, WallPiece{2, 1}},
        {true, true, false, false, WallPiece{3, 0}},
        {false, true, true, false, WallPiece{3, 1}},
        {false, false, true, true, WallPiece{3, 2}},
        {true, false, false, true, WallPiece{3, 3}},
        {true, true, true, false, WallPiece{4, 0}},
        {false, true, true, true, WallPiece{4, 1}},
        {true, false, true, true, WallPiece{4, 2}},
        {true, true, false, true, WallPiece{4, 3}},
        {true, true, true, true, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WallPieceOf(c.left, c.up, c.right, c.down), c.piece)
            << "blocked left " << c.left << " up " << c.up << " right " << c.right << " down " << c.down;
    }
}

// Each arm of a cross sees its own three walls, so a swapped neighbour shows; the hub (no
// wall), a lone cell (four walls) and closed cells keep what they had.
TEST(FloorShapeTest, RoomShapeReadsEachNeighbourAndTheEdge) {
    PlayerState::Grid grid = GridOf({
        ".#...",
        "###.#",
        ".#...",
    });
    for (auto& row : grid) {
        for (MapCell& cell : row) {
            cell.SetWallShape(2);
            cell.SetWallRotation(3);
        }
    }
    FloorGeneration::SetRoomShape(grid);
    const auto piece = [&](int r, int c) { return WallPiece{grid[r][c].GetWallShape(), grid[r][c].GetWallRotation()}; };
    EXPECT_EQ(piece(0, 1), (WallPiece{4, 0}));  // open only down, the north edge above
    EXPECT_EQ(piece(1, 2), (WallPiece{4, 1}));  // open only left
    EXPECT_EQ(piece(2, 1), (WallPiece{4, 2}));  // open only up, the south edge below
    EXPECT_EQ(piece(1, 0), (WallPiece{4, 3}));  // open only right, the west edge beside
    EXPECT_EQ(piece(1, 1), (WallPiece{2, 3}));  // the hub
    EXPECT_EQ(piece(1, 4), (WallPiece{2, 3}));  // alone, at the east edge
    EXPECT_EQ(piece(0, 0), (WallPiece{2, 3}));  // closed
}

TEST(FloorShapeTest, HomeBaseAndItsStart) {
    SmallFloorWorld world;
    world.state.GetDataPD().SetNowFloor(-1);
    FloorGeneration::BuildHomeMap(world.state);
    FloorGeneration::PlaceAtHomeStart(world.state);
    const PlayerState::Grid& grid = world.state.GetMapdata();
    ASSERT_EQ(grid.size(), 9u);
    int facilities = 0;
    for (int r = 0; r < 9; ++r) {
        ASSERT_EQ(grid[r].size(), 5u);
        for (int c = 0; c < 5; ++c) {
            const MapCell& cell = grid[r][c];
            EXPECT_TRUE(cell.isOpen);
            EXPECT_EQ(cell.x, 0);
            EXPECT_EQ(cell.y, 0);
            if (cell.kind != CellKind::NONE) ++facilities;
        }
    }
    EXPECT_EQ(facilities, 7);
    EXPECT_EQ(grid[2][4].kind, CellKind::BANK);
    EXPECT_EQ(grid[2][0].kind, CellKind::WAREHOUSE);
    EXPECT_EQ(grid[4][0].kind, CellKind::MEMBERCHANGE);
    EXPECT_EQ(grid[4][4].kind, CellKind::FORGE);
    EXPECT_EQ(grid[6][0].kind, CellKind::SHOP);
    EXPECT_EQ(grid[6][4].kind, CellKind::VEKKEL);
    EXPECT_EQ(grid[0][2].kind, CellKind::GOTODUNGEON);
    // The hall's walls: corners at the four corners, one wall along each side, none inside.
    EXPECT_EQ(grid[0][0].GetWallShape(), 3);
    EXPECT_EQ(grid[8][4].GetWallRotation(), 2);
    EXPECT_EQ(grid[0][2].GetWallShape(), 1);
    EXPECT_EQ(grid[0][2].GetWallRotation(), 1);
    EXPECT_EQ(grid[4][2].GetWallShape(), 0);
    const DATA_PINDUNGEON& at = world.state.GetDataPD();
    EXPECT_EQ(at.GetPy(), 8);
    EXPECT_EQ(at.GetPx(), 2);
    EXPECT_EQ(at.GetDirection(), 1);
}

// k rounds over n entries swap k·n times, the first position drawn before the second.
TEST(FloorShapeTest, ShuffleSwapsRoundsTimesEntries) {
    engine::ScriptedRandom random;
    random.Expect(0, 3, 0).Expect(0, 3, 2);  // a b c -> c b a
    random.Expect(0, 3, 1).Expect(0, 3, 0);  // -> b c a
    random.Expect(0, 3, 2).Expect(0, 3, 2);  // unchanged
    random.Expect(0, 3, 1).Expect(0, 3, 2);  // -> b a c
    random.Expect(0, 3, 0).Expect(0, 3, 0);
    random.Expect(0, 3, 2).Expect(0, 3, 0);  // -> c a b
    std::vector<char> list{'a', 'b', 'c'};
    Shuffle(list, 2, random);
    EXPECT_EQ(list, (std::vector<char>{'c', 'a', 'b'}));
    EXPECT_EQ(random.Remaining(), 0u);

    std::vector<char> empty;
    Shuffle(empty, 50, random);  // draws nothing: a draw here would throw
}

}  // namespace
