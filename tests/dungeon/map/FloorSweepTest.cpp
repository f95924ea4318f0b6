// Whole generated floors over many seeds: every shipped floor row and a few rows of odd size
// hold the floor's invariants; boosts add boxes and items and are used up; the room count is
// cut to the even cells; a filling floor tries every closed even cell once.
#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <string>

#include "FloorTestWorld.h"
#include "core/data/MasterDataTables.h"
#include "dungeon/map/FloorGeneration.h"
#include "engine/core/Random.h"

namespace {

using Grid = PlayerState::Grid;

// Tallies of what stands on open cells only. Something on a closed cell is missing from these
// numbers and shows up through `furnishedOpen` instead.
struct Counts {
    int open = 0;
    int step = 0;
    int teleporter = 0;
    int boss = 0;
    int boxes = 0;
    int items = 0;
    int facilities = 0;
};

// What the caller knows about the floor: `bossFloor` chooses teleporter and boss over a single
// step, and `boosted` raises the limits for boxes and items.
struct Expected {
    bool bossFloor = false;
    bool boosted = false;
    // The lower bounds of boxes and items hold only where the floor has the room for them.
    bool roomy = true;
};

// Checks one generated floor and its start; returns what it holds. Reports each broken rule
// once, with the seed in the trace.
Counts CheckFloor(const PlayerState& state, int side, const Expected& expect) {
    const Grid& g = state.GetMapdata();
    Counts n;
    EXPECT_EQ(static_cast<int>(g.size()), side);
    // EXPECT_EQ records a failure but lets the function run on, so a grid of another size has to
    // leave here, before the loops index up to `side`.
    if (static_cast<int>(g.size()) != side) return n;
    // Each rule has one flag, lowered by any offending cell and tested once after the scan, so a
    // badly broken floor gives one message per rule and not one per cell.
    bool evenLines = true, lastLinesClosed = true, furnishedOpen = true, coordinates = true, itemsKnown = true,
         boxesSound = true;
    // Row -1 means that no open cell has been met yet; the first one found becomes the start of
    // the reachability search.
    CellPos first{-1, -1};
    for (int r = 0; r < side; ++r) {
        EXPECT_EQ(static_cast<int>(g[r].size()), side);
        for (int c = 0; c < side; ++c) {
            const MapCell& cell = g[r][c];
            // Must come before the skip of closed cells below, or furniture on a closed cell would
            // go unnoticed.
            if (cell.kind != CellKind::NONE && !cell.isOpen) furnishedOpen = false;
            if (!cell.isOpen) continue;
            ++n.open;
            if (first.row < 0) first = {r, c};
            // Rooms lie on even rows and even columns and the passages between them change one
            // coordinate at a time: (2, 3) may be open, (3, 3) may not.
            if (r % 2 == 1 && c % 2 == 1) evenLines = false;
            if (r == side - 1 || c == side - 1) lastLinesClosed = false;
            if (cell.x != c || cell.y != r) coordinates = false;
            switch (cell.kind) {
                case CellKind::STEP: ++n.step; break;
                case CellKind::TELEPORTER: ++n.teleporter; break;
                case CellKind::BOSS: ++n.boss; break;
                case CellKind::BOX:
                    ++n.boxes;
                    // The rate bounds span all the box draws: a locked box of rarity 4 can go down
                    // to 10, and an unlocked box has 100.
                    if (cell.boxRarity < 0 || cell.boxRarity > 5 || cell.unlockRate < 10 || cell.unlockRate > 100) {
                        boxesSound = false;
                    }
                    break;
                case CellKind::ITEM:
                    ++n.items;
                    if (!cell.item.GetDef()) itemsKnown = false;
                    break;
                case CellKind::NONE: break;
                // Any kind not named above counts as a facility, so a new cell kind that is none
                // needs a case of its own here.
                default: ++n.facilities; break;
            }
        }
    }
    EXPECT_TRUE(evenLines) << "an open cell on an odd row and an odd column";
    EXPECT_TRUE(lastLinesClosed) << "row or column " << side - 1 << " opened";
    EXPECT_TRUE(furnishedOpen) << "something stands on a closed cell";
    EXPECT_TRUE(coordinates) << "an open cell's x and y are not its column and row";
    EXPECT_TRUE(itemsKnown) << "an item cell holds no item of the tables";
    EXPECT_TRUE(boxesSound) << "a box rarity or unlock rate out of range";

    // Every open cell reachable from the first.
    int reached = 0;
    // With no open cell the search is skipped and `reached` stays 0, which still equals `n.open`.
    if (first.row >= 0) {
        std::vector<std::vector<bool>> seen(side, std::vector<bool>(side, false));
        std::deque<CellPos> queue{first};
        seen[first.row][first.col] = true;
        while (!queue.empty()) {
            const CellPos p = queue.front();
            queue.pop_front();
            ++reached;
            const CellPos next[] = {{p.row - 1, p.col}, {p.row + 1, p.col}, {p.row, p.col - 1}, {p.row, p.col + 1}};
            for (const CellPos q : next) {
                if (q.row < 0 || q.col < 0 || q.row >= side || q.col >= side) continue;
                if (!g[q.row][q.col].isOpen || seen[q.row][q.col]) continue;
                // Marked when queued, not when taken out; a cell with two open neighbours would
                // otherwise enter twice and push `reached` above `n.open`.
                seen[q.row][q.col] = true;
                queue.push_back(q);
            }
        }
    }
    EXPECT_EQ(reached, n.open) << "open cells cut off from the rest";

    if (expect.bossFloor) {
        EXPECT_EQ(n.step, 0);
        EXPECT_EQ(n.teleporter, 1);
        EXPECT_EQ(n.boss, 1);
    } else {
        EXPECT_EQ(n.step, 1);
        EXPECT_EQ(n.teleporter + n.boss, 0);
    }
    // One to four boxes are drawn and the boost adds two; four to six items are drawn and the
    // boost adds three. The lower bounds further down follow: 1 box and 4 items, or 3 and 7 with
    // the boost.
    const int maxBoxes = expect.boosted ? 6 : 4;
    const int maxItems = expect.boosted ? 9 : 6;
    EXPECT_LE(n.boxes, maxBoxes);
    EXPECT_LE(n.items, maxItems);
    if (expect.roomy) {
        EXPECT_GE(n.boxes, maxBoxes - 3);
        EXPECT_GE(n.items, maxItems - 2);
    }
    EXPECT_LE(n.facilities, 4);
    // Boxes and items leave the facility cells and the start.
    EXPECT_GE(n.open - n.step - n.teleporter - n.boss - n.boxes - n.items, FloorGeneration::kFreeCellsKept);

    const DATA_PINDUNGEON& at = state.GetDataPD();
    // Worked out before the cell is read, since a failed expectation alone would not stop an index
    // outside the grid.
    const bool startInside = at.GetPy() >= 0 && at.GetPy() < side && at.GetPx() >= 0 && at.GetPx() < side;
    EXPECT_TRUE(startInside);
    if (startInside) {
        const MapCell& start = g[at.GetPy()][at.GetPx()];
        EXPECT_TRUE(start.isOpen && start.kind == CellKind::NONE) << "the start is not an open empty cell";
    }
    EXPECT_GE(at.GetDirection(), 0);
    EXPECT_LE(at.GetDirection(), 3);
    return n;
}

// Generates a new floor and places the party, as a fresh floor is prepared.
FloorGeneration::Layout NewFloor(PlayerState& state, const FloorDef& row, bool bossFloor, engine::Random& random) {
    // The order matters: the start is sought among the open empty cells of the grid that
    // generation has just left in `state`.
    FloorGeneration::Layout layout = FloorGeneration::GenerateDungeonMap(state, row, bossFloor, random);
    FloorGeneration::PlaceAtNewFloorStart(state, random);
    return layout;
}

// One character per cell: a dot if closed, else the last digit of its kind. Two equal pictures
// agree on shape and furnishing, but item ids, box rarities and unlock rates do not appear in
// them.
std::string Picture(const Grid& g) {
    std::ostringstream out;
    for (const auto& row : g) {
        for (const MapCell& cell : row) out << (cell.isOpen ? static_cast<char>('0' + static_cast<int>(cell.kind) % 10) : '.');
        out << '\n';
    }
    return out.str();
}

constexpr int kSeeds = 200;

// One test per shipped floor row, so that the rows run side by side.
class ShippedRowSweep : public testing::TestWithParam<int> {};

TEST_P(ShippedRowSweep, HoldsTheFloorInvariantsOverManySeeds) {
    ShippedFloorWorld world;
    const int f = GetParam();
    const auto& floors = world.tables.GetDfd();
    // The parameter range comes from a version constant and the rows from the loaded tables; this
    // stops the test before it indexes past them.
    ASSERT_LT(f, static_cast<int>(floors.size()));
    const FloorDef& row = floors[f];
    const bool boss = MasterDataTables::IsBossFloor(f);
    world.state.GetDataPD().SetNowFloor(f);
    LogCatcher log;
    for (int seed = 0; seed < kSeeds; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine::Random random(static_cast<std::uint64_t>(seed));
        NewFloor(world.state, row, boss, random);
        CheckFloor(world.state, FloorGeneration::GridSide(row.GetMapSize()), {boss, false, true});
        // Ends at the first failing seed, whose number is in the trace, so one fault is not
        // repeated for the seeds after it.
        if (HasFailure()) return;
    }
    // Generation logs when it has to repair a row or finds no cell for something, so an empty log
    // means no seed needed such a fallback.
    EXPECT_EQ(log.text, "");
    // One seed makes one floor.
    engine::Random first(1), again(1);
    // The second run starts from the same seed but over the grid the first one left, so equal
    // pictures also show that the old floor does not leak into the new one.
    NewFloor(world.state, row, boss, first);
    const std::string picture = Picture(world.state.GetMapdata());
    NewFloor(world.state, row, boss, again);
    EXPECT_EQ(Picture(world.state.GetMapdata()), picture);
}

INSTANTIATE_TEST_SUITE_P(FloorSweepTest, ShippedRowSweep,
                         testing::Range(0, MasterDataTables::GetMaxFloorOnCurrentVersion()));

// Odd sizes are raised to even; the smallest sound row is furnished as far as it has room.
TEST(FloorSweepTest, OddAndSmallestRows) {
    ShippedFloorWorld world;
    // The leading values are map size, rooms, branches, whether to fill, and highest item rarity.
    // The last row asks for 16 rooms where a side of 4 has only four even cells.
    const FloorDef rows[] = {
        {15, 8, 4, false, 2, {"x"}, {}}, {13, 6, 3, true, 4, {"x"}, {}}, {21, 14, 8, false, 3, {"x"}, {}},
        {7, 4, 1, false, 0, {"x"}, {}},  {5, 4, 0, false, 1, {"x"}, {}},  {4, 4, 0, false, 1, {"x"}, {}},
        {4, 16, 9, true, 1, {"x"}, {}},
    };
    LogCatcher log;
    for (const FloorDef& row : rows) {
        const int side = FloorGeneration::GridSide(row.GetMapSize());
        EXPECT_EQ(side % 2, 0);
        EXPECT_GE(side, row.GetMapSize());
        for (const bool boss : {false, true}) {
            for (int seed = 0; seed < kSeeds / 3; ++seed) {
                SCOPED_TRACE(testing::Message() << "size " << row.GetMapSize() << ", boss " << boss << ", seed " << seed);
                engine::Random random(static_cast<std::uint64_t>(seed));
                NewFloor(world.state, row, boss, random);
                // Small grids cannot meet the lower bounds. Side 4 opens at most 8 cells; less the
                // step and the five kept free, 2 remain for boxes and items together, while four
                // items are the usual minimum.
                CheckFloor(world.state, side, {boss, false, side >= 14});
                if (HasFailure()) return;
            }
        }
    }
    EXPECT_EQ(log.text, "");
}

TEST(FloorSweepTest, BoostsAddBoxesAndItemsAndAreUsedUp) {
    ShippedFloorWorld world;
    const auto& floors = world.tables.GetDfd();
    for (int f = 0; f < static_cast<int>(floors.size()); ++f) {
        for (int seed = 0; seed < 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "floor " << f << ", seed " << seed);
            // Set again for every seed, because generating a floor clears both flags.
            world.state.boostflags.ItemBoostFlag(true);
            world.state.boostflags.AbsFacilityFlag(true);
            engine::Random random(static_cast<std::uint64_t>(seed));
            const bool boss = MasterDataTables::IsBossFloor(f);
            NewFloor(world.state, floors[f], boss, random);
            const Counts n = CheckFloor(world.state, FloorGeneration::GridSide(floors[f].GetMapSize()), {boss, true, true});
            EXPECT_GE(n.facilities, 1) << "the facility boost placed nothing";
            EXPECT_FALSE(world.state.boostflags.ItemBoostFlag());
            EXPECT_FALSE(world.state.boostflags.AbsFacilityFlag());
            if (HasFailure()) return;
        }
    }
}

TEST(FloorSweepTest, RoomCountIsCutToTheEvenCells) {
    SmallFloorWorld world;
    // Both sizes give side 8, whose 4 by 4 even cells cut the 99 rooms asked for to 16 and leave
    // the 5 branches nowhere to go.
    for (const int size : {7, 8}) {
        engine::Random random(7);
        const auto layout =
            FloorGeneration::GenerateDungeonMap(world.state, FloorDef(size, 99, 5, false, 1, {"x"}, {}), false, random);
        EXPECT_EQ(layout.side, 8);
        EXPECT_EQ(layout.roomnum, 16);
        ASSERT_EQ(layout.rooms.size(), 16u);
        EXPECT_EQ(layout.exroom, 0) << "no even cell is left for a branch";
        for (int r = 0; r < 8; r += 2) {
            for (int c = 0; c < 8; c += 2) EXPECT_TRUE(world.state.GetMapdata()[r][c].isOpen) << r << "," << c;
        }
    }
}

// A filling floor tries each even cell the corridors left closed: as many as the same seed's
// floor without branches leaves closed.
TEST(FloorSweepTest, FillMapTriesEveryClosedEvenCellOnce) {
    SmallFloorWorld world;
    for (int seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Both generators take the same seed and the rows differ only in the fill flag, so the
        // corridors come out alike and the plain floor shows which even cells the filling one
        // finds closed.
        engine::Random plain(static_cast<std::uint64_t>(seed));
        FloorGeneration::GenerateDungeonMap(world.state, FloorDef(20, 6, 0, false, 1, {"x"}, {}), false, plain);
        int closedEven = 0;
        for (int r = 0; r < 20; r += 2) {
            for (int c = 0; c < 20; c += 2) closedEven += !world.state.GetMapdata()[r][c].isOpen;
        }
        engine::Random filling(static_cast<std::uint64_t>(seed));
        const auto layout =
            FloorGeneration::GenerateDungeonMap(world.state, FloorDef(20, 6, 0, true, 1, {"x"}, {}), false, filling);
        EXPECT_TRUE(layout.fillMap);
        EXPECT_EQ(layout.exroom, closedEven);
        int openEven = 0;
        for (int r = 0; r < 20; r += 2) {
            for (int c = 0; c < 20; c += 2) openEven += world.state.GetMapdata()[r][c].isOpen;
        }
        // A side of 20 has 100 even cells. If 40 were closed after the corridors, 60 would be open
        // without any branch, so at least 61 must be open now; not every branch tried has to stay.
        EXPECT_GT(openEven, 100 - closedEven) << "no branch stayed";
    }
}

}  // namespace
