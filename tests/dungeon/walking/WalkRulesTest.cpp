// The walking rules that stand alone: facings and the cell ahead, one frame of a turn or a
// step, the encounter roll, and the warps' choice of cell.
#include <gtest/gtest.h>

#include "core/player/WALKPOINT.h"
#include "dungeon/walking/EncounterRoll.h"
#include "dungeon/walking/WalkGeometry.h"
#include "dungeon/walking/WarpTarget.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "support/HeadlessDriver.h"

namespace {

// '.' open, '#' closed, 'S' stairs, 'T' teleporter.
std::vector<std::vector<MapCell>> Grid(const std::vector<std::string>& rows) {
    // Rows may differ in length: each inner vector gets just as many cells as its string has
    // characters, and an empty string gives an empty row.
    std::vector<std::vector<MapCell>> grid;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        auto& row = grid.emplace_back();
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            MapCell& cell = row.emplace_back();
            // The row index goes to y and the column index to x, so the character at row 2, column
            // 1 makes a cell with y = 2 and x = 1.
            cell.y = static_cast<int>(r);
            cell.x = static_cast<int>(c);
            // Only '#' closes a cell, so stairs and teleporters are open cells too. RandomCell
            // below relies on this when it counts them.
            cell.isOpen = rows[r][c] != '#';
            if (rows[r][c] == 'S') cell.kind = CellKind::STEP;
            if (rows[r][c] == 'T') cell.kind = CellKind::TELEPORTER;
        }
    }
    return grid;
}

// Gives the number of the call that first returned true, counted from 1. A motion that never ends
// gives -1 after 100 calls, so the expectation fails rather than the test hanging.
int FramesUntil(const std::function<bool()>& frame) {
    for (int n = 1; n <= 100; ++n)
        if (frame()) return n;
    return -1;
}

}  // namespace

TEST(WalkGeometryTest, FacingsWrapAndTheCellAheadMustBeOnTheGridAndOpen) {
    EXPECT_EQ(WalkGeometry::TurnRight(3), 0);
    EXPECT_EQ(WalkGeometry::TurnLeft(0), 3);
    const auto grid = Grid({"#..",
                            "...",
                            "..#"});
    struct Case {
        int row, col, facing;
        std::optional<CellPos> ahead;
    };
    // From row 1, column 1 the four facings give column - 1, row - 1, column + 1 and row + 1, in
    // that order. CellPos lists the row first, so facing 0 leads to {1, 0}.
    const Case cases[] = {
        {1, 1, 0, CellPos{1, 0}}, {1, 1, 1, CellPos{0, 1}}, {1, 1, 2, CellPos{1, 2}}, {1, 1, 3, CellPos{2, 1}},
        {1, 0, 1, std::nullopt},  // closed
        {1, 0, 0, std::nullopt},  // off the west edge
        {0, 2, 1, std::nullopt},  // off the north edge
        {1, 2, 2, std::nullopt},  // off the east edge
        {1, 2, 3, std::nullopt},  // closed
        {2, 0, 3, std::nullopt},  // off the south edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(WalkGeometry::Ahead(grid, c.row, c.col, c.facing), c.ahead) << c.row << "," << c.col << " f" << c.facing;
}

TEST(WalkGeometryTest, AQuarterTurnTakesElevenFramesAndAStepFifteenAtSixtyFramesASecond) {
    constexpr float kFrame = 1.0f / 60.0f;
    HeadlessDriver driver;
    driver.OpenBuilt("Rig", [](engine::Scene& scene) { scene.CreateObject("rig"); });
    engine::Transform& rig = driver.Find("rig")->GetTransform();
    // Starting from each facing covers the wrap as well: a left turn from 0 ends at 3.
    for (int from = 0; from < 4; ++from) {
        rig.SetLocalEulerAngles({WalkGeometry::FacingYaw(from), 0.0f, 0.0f});
        const int to = WalkGeometry::TurnLeft(from);
        EXPECT_EQ(FramesUntil([&] { return WalkGeometry::TurnFrame(rig, to, kFrame); }), 11) << from;
        // The turn ends exactly on the facing's yaw.
        EXPECT_FLOAT_EQ(engine::Transform::AngleBetween(
                            rig.LocalRotation(), engine::Transform::FromEuler({WalkGeometry::FacingYaw(to), 0.0f, 0.0f})),
                        0.0f);
    }
    rig.SetLocalPosition(WalkGeometry::CellPosition(5, 5));
    // The step crosses one column. The expected place (12, 1, -10) shows cells two units apart:
    // column 6 gives x = 12 and row 5 gives z = -10. The comparison is exact, so the last frame
    // has to land on the target and not just near it.
    const glm::vec3 target = WalkGeometry::CellPosition(5, 6);
    EXPECT_EQ(FramesUntil([&] { return WalkGeometry::MoveFrame(rig, target, kFrame); }), 15);
    EXPECT_EQ(rig.LocalPosition(), target);
    EXPECT_EQ(target, glm::vec3(12.0f, 1.0f, -10.0f));
}

TEST(EncounterRollTest, TenFreeStepsThenOddsFromOneIn25DownToOneIn6) {
    WALKPOINT walk;
    // With no free steps left, the first roll draws at once. A drawn 0 is an encounter, and it
    // brings back the ten free steps that the next loop walks through with no draws scripted.
    walk.SetNoEnc(0);
    engine::ScriptedRandom random;
    random.Expect(0, 25, 0);
    ASSERT_TRUE(EncounterRoll::Roll(walk, random));
    for (int step = 1; step <= 10; ++step) EXPECT_FALSE(EncounterRoll::Roll(walk, random)) << step;
    // From the 11th step on: 1/25, 1/24, ... reaching 1/6 on the 30th and staying there.
    for (int odds = 25; odds >= 6; --odds) random.Expect(0, odds, 1);
    // The loop above scripts 20 draws (25 down to 6) and this line two more, which makes 22: one
    // for each of the steps 11 to 32.
    random.Expect(0, 6, 1).Expect(0, 6, 1);
    for (int step = 11; step <= 32; ++step) EXPECT_FALSE(EncounterRoll::Roll(walk, random)) << step;
    EXPECT_EQ(random.Remaining(), 0u);
    // The counter stops at its maximum, which is what holds the odds at one in 6 for the last
    // steps.
    EXPECT_EQ(walk.GetCTEncount(), EncounterRoll::kMaxCounter);
}

TEST(EncounterRollTest, NoisyStepsRestartEachEncounterAtCounterFourWithoutFreeSteps) {
    WALKPOINT walk;
    walk.SetNoEnc(0);
    walk.WalkPoint_noisyCount(3);
    engine::ScriptedRandom random;
    random.Expect(0, 25, 0);
    // Counter 1 draws from 25, so the range is 26 minus the counter, and 26 - 5 = 21. Each of the
    // first three encounters uses up one noisy count and sets the counter to 4 for the next roll.
    for (int n = 0; n < 3; ++n) random.Expect(0, 21, 0);  // counter 4 + 1
    random.Expect(0, 25, 1);                              // the free run is back afterwards
    for (int n = 0; n < 4; ++n) EXPECT_TRUE(EncounterRoll::Roll(walk, random)) << n;
    EXPECT_EQ(walk.WalkPoint_noisyCount(), 0);
    EXPECT_EQ(walk.GetNoEnc(), 10);
    // The fourth encounter found no noisy count left and restored the free run. These ten rolls
    // use it up, so the roll after them takes the last scripted draw, a 1, which is no encounter.
    for (int n = 0; n < 10; ++n) EncounterRoll::Roll(walk, random);
    EXPECT_FALSE(EncounterRoll::Roll(walk, random));
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST(WarpTargetTest, RandomCellShufflesTheOpenCellsTenRoundsThenDrawsOne) {
    auto grid = Grid({".#",
                      "S."});
    grid[1][1].x = 7;  // the cell's own coordinates give the place
    grid[1][1].y = 9;
    engine::ScriptedRandom random;
    // Three cells are open, the stairs among them. Ten rounds of three swaps with two draws each
    // make 60 draws, and as all of them are 0 the list keeps its order. The final draw of 2 then
    // picks the third open cell, grid[1][1].
    for (int n = 0; n < 2 * 10 * 3; ++n) random.Expect(0, 3, 0);  // swaps of the first with itself
    random.Expect(0, 3, 2);
    EXPECT_EQ(WarpTarget::RandomCell(grid, random), (CellPos{9, 7}));
    EXPECT_EQ(WarpTarget::RandomCell(Grid({"##"}), random), std::nullopt);
}

TEST(WarpTargetTest, StairCellIsTheFirstOfTheLastRowHoldingAWayDown) {
    // Row 2 wins over the stairs in row 0, and within it the teleporter in column 1 comes before
    // the stairs in column 2, so both kinds count as a way down.
    EXPECT_EQ(WarpTarget::StairCell(Grid({"..S", "....", ".TS."}), 3, 4), (CellPos{2, 1}));
    EXPECT_EQ(WarpTarget::StairCell(Grid({"....", "...S"}), 2, 4), (CellPos{1, 3}));
    // With a size of three columns the stairs in column 3 are not looked at, and the result falls
    // back to (0, 0), the same as for a grid with no way down.
    EXPECT_EQ(WarpTarget::StairCell(Grid({"....", "...S"}), 2, 3), (CellPos{0, 0}));  // outside the size
    EXPECT_EQ(WarpTarget::StairCell(Grid({"...."}), 1, 4), (CellPos{0, 0}));
}
