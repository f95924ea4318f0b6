// Preparing the floor when the dungeon scene starts: the home base, a new floor, a pending
// fresh floor after a resume, and the stored floor rebuilt as it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FloorViewWorld.h"
#include "core/player/PlayerSaveKeys.h"
#include "dungeon/map/MiniMapChip.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace {

// One text per row: '#' closed, '.' open and empty, otherwise 'a' + the kind's number.
std::vector<std::string> Picture(const PlayerState::Grid& grid) {
    // Closed is tested before the kind, so a closed cell reads '#' even if a kind was left on it.
    // The letter follows the enum's number: the forge has number 8, so it reads 'i'.
    std::vector<std::string> rows;
    for (const auto& row : grid) {
        std::string& text = rows.emplace_back();
        for (const MapCell& cell : row)
            text += !cell.isOpen ? '#' : cell.kind == CellKind::NONE ? '.' : static_cast<char>('a' + static_cast<int>(cell.kind));
    }
    return rows;
}

// Gives the number of floor blocks to expect, since the floor view hangs one block under
// MapManager/Floor for each open cell.
int OpenCells(const PlayerState::Grid& grid) {
    int n = 0;
    for (const auto& row : grid)
        for (const MapCell& cell : row) n += cell.isOpen ? 1 : 0;
    return n;
}

// Counts cells whose sign handle holds an object; a cell without a sign adds 0.
int Signs(const PlayerState::Grid& grid) {
    int n = 0;
    for (const auto& row : grid)
        for (const MapCell& cell : row) n += cell.GetSignObject() ? 1 : 0;
    return n;
}

}  // namespace

// The test sets no floor: a state loaded from an empty store stands at home, which is floor -1.
TEST(MapPreparation, HomeBaseWithItsFacilitiesItsFogAndThePartyAtTheSouthEdgeWithoutADraw) {
    FloorViewWorld w;
    w.data.DungeonCreateFlag = true;  // returning home is a floor change too
    engine::ScriptedRandom none;      // any draw fails the test
    // Declared after its generator, so that it is destroyed first and the rules do not outlive
    // what they draw from.
    engine::ScopedRules rules(none);
    w.map->Prapare();

    EXPECT_EQ(w.map->floorIndex, -1);
    // All 9 x 5 = 45 cells are open, hence 45 floor blocks below, and the seven letters are the
    // seven signs counted there.
    EXPECT_EQ(Picture(w.Grid()), (std::vector<std::string>{"..f..", ".....", "g...e", ".....", "h...i", ".....",
                                                          "j...k", ".....", "....."}));
    // Py is the row and Px the column, so 8 and 2 are the middle of the last row.
    EXPECT_EQ(w.state.GetDataPD().GetPy(), 8);
    EXPECT_EQ(w.state.GetDataPD().GetPx(), 2);
    EXPECT_EQ(w.state.GetDataPD().GetDirection(), 1);
    EXPECT_FALSE(w.data.DungeonCreateFlag);
    EXPECT_FLOAT_EQ(w.Camera().fogDensity, 0.3f);
    EXPECT_FLOAT_EQ(w.Camera().farClip, 20.0f);
    EXPECT_EQ(w.map->mapsize_y(), 9);
    EXPECT_EQ(w.map->mapsize_x(), 5);
    EXPECT_EQ(w.driver.Find("MapManager/Floor")->ChildCount(), 45u);
    EXPECT_EQ(Signs(w.Grid()), 7);
    EXPECT_EQ(w.Cell(0, 2).GetSignObject()->GetComponent<engine::SpriteRenderer>()->sprite, w.map->sp_sign_dungeon);
    ASSERT_EQ(w.map->img_minimaps.size(), 9u);
    // Chips are indexed [row][column] like the grid, so this is the cell the party was just placed
    // on.
    EXPECT_EQ(w.map->img_minimaps[8][2]->color, MiniMapChip::kParty);
    EXPECT_TRUE(w.complaints.empty());
}

// Runs the same seed in two separate worlds. Each world dies at the end of its turn, so the floors
// are kept as text and compared after the loop.
TEST(MapPreparation, ANewFloorIsGeneratedFromTheSeedWithThePartyOnAFreeCellAndStored) {
    std::vector<std::vector<std::string>> floors;
    std::vector<std::pair<int, int>> starts;
    for (int run = 0; run < 2; ++run) {
        FloorViewWorld w;
        engine::Random seeded(1234);
        engine::ScopedRules rules(seeded);
        w.state.GetDataPD().SetNowFloor(2);
        // Asks Prapare for a new floor. The resume test below reaches its second Prapare with this
        // flag cleared and gets the stored grid back instead.
        w.data.DungeonCreateFlag = true;
        w.map->Prapare();

        EXPECT_FALSE(w.data.DungeonCreateFlag);
        EXPECT_EQ(w.Grid().size(), 14u);
        EXPECT_EQ(w.map->mapsize_y(), 14);
        EXPECT_EQ(w.map->layout.roomnum, 7);
        EXPECT_EQ(w.map->layout.rooms.size(), 7u);
        const int py = w.state.GetDataPD().GetPy(), px = w.state.GetDataPD().GetPx();
        EXPECT_TRUE(w.Cell(py, px).isOpen);
        EXPECT_EQ(w.Cell(py, px).kind, CellKind::NONE);
        EXPECT_EQ(w.map->img_minimaps[py][px]->color, MiniMapChip::kParty);
        // The floor view stands on the new grid and the dungeon keeps its own fog.
        EXPECT_EQ(static_cast<int>(w.driver.Find("MapManager/Floor")->ChildCount()), OpenCells(w.Grid()));
        EXPECT_FLOAT_EQ(w.Camera().fogDensity, FloorView::kFogDensity);
        EXPECT_FLOAT_EQ(w.Camera().farClip, FloorView::kFarClip);
        // Stored at once, with the fresh-floor mark cleared.
        EXPECT_TRUE(w.store->HasKey(PlayerSaveKeys::MapCell(13, 13)));
        // The default is true, so a key that was never written would fail here; only a stored
        // false passes.
        EXPECT_FALSE(w.store->GetBool(PlayerSaveKeys::freshFloor, true));
        floors.push_back(Picture(w.Grid()));
        starts.emplace_back(py, px);
        EXPECT_TRUE(w.complaints.empty());
    }
    EXPECT_EQ(floors[0], floors[1]);
    EXPECT_EQ(starts[0], starts[1]);
}

TEST(MapPreparation, APendingFreshFloorIsGeneratedAfreshAndTheBoostsItUsedAreStoredWithIt) {
    FloorViewWorld w;
    // The save holds floor 6 as pending, with a grid of the floor before it.
    w.UseGrid(5, {"S.", ".."});
    // The pending mark is what asks for generation here, as the test does not set
    // DungeonCreateFlag.
    w.state.SetFreshFloorPending(true);
    w.state.boostflags.ItemBoostFlag(true);
    w.state.boostflags.AbsFacilityFlag(true);
    // The boosts go into the store first. Otherwise the read after Prapare could fall back on its
    // default BOOSTFLAGS() and would not show that the used boosts were written back as cleared.
    w.store->SetClass(PlayerSaveKeys::boostflags, w.state.boostflags);
    engine::Random seeded(99);
    engine::ScopedRules rules(seeded);
    w.map->Prapare();

    // The 2 x 2 grid drawn above must be gone; 16 rows can only come from a newly generated floor.
    EXPECT_EQ(w.Grid().size(), 16u);
    EXPECT_FALSE(w.state.IsFreshFloorPending());
    EXPECT_FALSE(w.store->GetBool(PlayerSaveKeys::freshFloor, true));
    const BOOSTFLAGS stored = w.store->GetClass(PlayerSaveKeys::boostflags, BOOSTFLAGS());
    EXPECT_FALSE(stored.ItemBoostFlag());
    EXPECT_FALSE(stored.AbsFacilityFlag());
    EXPECT_FALSE(w.state.boostflags.ItemBoostFlag());
    int facilities = 0, steps = 0;
    for (const auto& row : w.Grid())
        for (const MapCell& cell : row) {
            // Each comparison gives a bool that counts as 0 or 1, so both sums are plain cell
            // counts.
            facilities += cell.kind == CellKind::FORGE || cell.kind == CellKind::SHOP || cell.kind == CellKind::EXIT ||
                          cell.kind == CellKind::BANK;
            steps += cell.kind == CellKind::STEP;
        }
    EXPECT_GE(facilities, 1);  // the facility boost forces one
    EXPECT_EQ(steps, 1);
    const int py = w.state.GetDataPD().GetPy(), px = w.state.GetDataPD().GetPx();
    EXPECT_EQ(w.Cell(py, px).kind, CellKind::NONE);
}

// Works in two halves: a seeded Prapare makes and stores a floor, then the state is changed, saved
// and read back, and a second Prapare must rebuild that floor without a draw.
TEST(MapPreparation, AResumeRebuildsTheStoredGridOfAnOddSizeWithoutPlacingAnything) {
    // The first floor made 15 cells wide: its grid is 16 square, row and column 15 closed.
    FloorViewWorld w([](std::string& table) {
        // The leading newline ties the match to the start of a table row. Both texts are 7
        // characters long, so only the width changes, from 12 to 15.
        const auto at = table.find("\n1F,12,");
        ASSERT_NE(at, std::string::npos);
        table.replace(at, 7, "\n1F,15,");
    });
    engine::Random seeded(7);
    {
        // The inner block ends the seeded rules before the second half installs its own; the
        // generator itself lives outside and outlasts them.
        engine::ScopedRules rules(seeded);
        w.state.GetDataPD().SetNowFloor(0);
        w.data.DungeonCreateFlag = true;
        w.map->Prapare();
    }
    // Walking on: the party moved, saw part of the map, and an item lies on the floor where
    // a damaged save names no item.
    int py = -1, px = -1;
    // Takes the first free open cell in reading order that is not the party's start. The break
    // leaves only the column loop, so the row loop also stops once py is set.
    for (int r = 0; r < 16 && py < 0; ++r)
        for (int c = 0; c < 16; ++c)
            if (w.Cell(r, c).isOpen && w.Cell(r, c).kind == CellKind::NONE &&
                !(r == w.state.GetDataPD().GetPy() && c == w.state.GetDataPD().GetPx())) {
                py = r, px = c;
                break;
            }
    ASSERT_GE(py, 0);
    w.state.GetDataPD().SetDirection(3);
    w.Cell(py, px).isVisited = w.Cell(py, px).isRevealed = true;
    int badRow = -1, badColumn = -1;
    // Searches from the far corner and skips row py, so the damaged item cannot land on the cell
    // the party moves to.
    for (int r = 15; r >= 0 && badRow < 0; --r)
        for (int c = 15; c >= 0; --c)
            if (w.Cell(r, c).isOpen && w.Cell(r, c).kind == CellKind::NONE && r != py) {
                badRow = r, badColumn = c;
                break;
            }
    w.Cell(badRow, badColumn).kind = CellKind::ITEM;
    w.Cell(badRow, badColumn).item.Init("no_such_item", 0);
    w.state.GetDataPD().SetPy(py);
    w.state.GetDataPD().SetPx(px);
    // The picture is taken with the damaged item in place, and that cell is then set to '.',
    // because the rebuild is expected to clear it and leave all other cells alone.
    std::vector<std::string> before = Picture(w.Grid());
    before[static_cast<std::size_t>(badRow)][static_cast<std::size_t>(badColumn)] = '.';

    w.SaveAndResume();
    // Naming the damaged item above may already have logged, so the list is emptied after the
    // resume and the single line expected below belongs to Prapare.
    w.complaints.clear();
    engine::ScriptedRandom none;  // a rebuild draws nothing
    engine::ScopedRules rules(none);
    w.map->Prapare();

    EXPECT_EQ(w.map->mapsize_y(), 16);
    EXPECT_EQ(w.map->mapsize_x(), 16);
    EXPECT_EQ(Picture(w.Grid()), before);
    for (int i = 0; i < 16; ++i) {
        // With a width of 15 the cells use indexes 0 to 14, and index 15 must come back closed in
        // both directions.
        EXPECT_FALSE(w.Cell(15, i).isOpen) << i;
        EXPECT_FALSE(w.Cell(i, 15).isOpen) << i;
    }
    EXPECT_EQ(w.state.GetDataPD().GetPy(), py);
    EXPECT_EQ(w.state.GetDataPD().GetPx(), px);
    EXPECT_EQ(w.state.GetDataPD().GetDirection(), 3);
    EXPECT_TRUE(w.Cell(py, px).isVisited);
    EXPECT_EQ(static_cast<int>(w.driver.Find("MapManager/Floor")->ChildCount()), OpenCells(w.Grid()));
    EXPECT_EQ(w.map->img_minimaps.size(), 16u);
    // Wall pieces come back from the open neighbours.
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c)
            if (w.Cell(r, c).isOpen && (r == 0 || !w.Cell(r - 1, c).isOpen) && (c == 0 || !w.Cell(r, c - 1).isOpen)) {
                // An open cell whose upper and left neighbours are closed, or lie beyond the grid,
                // needs at least two walls, so shape 0, which means no wall piece, would be wrong.
                EXPECT_NE(w.Cell(r, c).GetWallShape(), 0) << r << "," << c;
            }
    // The damaged item is gone, with a line saying so.
    EXPECT_EQ(w.Cell(badRow, badColumn).GetSignObject().Get(), nullptr);
    ASSERT_EQ(w.complaints.size(), 1u);
    EXPECT_NE(w.complaints[0].find("no_such_item"), std::string::npos);
    EXPECT_FALSE(w.data.DungeonCreateFlag);
}

// A missing floor is no dead end: Prapare logs one line naming the floor and prepares the home
// base, whose grid has 9 rows.
TEST(MapPreparation, AFloorTheTableLacksSendsThePartyHome) {
    FloorViewWorld w;
    w.state.GetDataPD().SetNowFloor(20);
    w.data.DungeonCreateFlag = true;
    w.map->Prapare();
    EXPECT_TRUE(w.state.IsHome());
    EXPECT_EQ(w.Grid().size(), 9u);
    ASSERT_EQ(w.complaints.size(), 1u);
    EXPECT_NE(w.complaints[0].find("floor 20"), std::string::npos);
}
