// The real program killed at many points of a scripted descent, and started again: the next
// start must read the save, keep every item and every coin the save held (no more, no fewer),
// and stand the party on a whole floor. The descent is scripted in stages: each stage's script
// is written from the floor the previous stage saved (the way to the stairs found on its grid),
// so the stages walk the same road every run; the kills fall at chosen moments of each stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameRunner.h"

using namespace gamerun;

namespace {

// The shortest way over open cells from the party to the stairs, around boxes, exits and
// teleporters (whose questions would stop the script); empty when there is none.
std::vector<std::pair<int, int>> WayToStairs(const PlayerState::Grid& grid, int row, int column) {
    const int rows = static_cast<int>(grid.size());
    if (rows == 0) return {};
    const int cols = static_cast<int>(grid.front().size());
    auto at = [&](int r, int c) -> const MapCell& { return grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; };
    auto passable = [&](int r, int c) {
        if (r < 0 || c < 0 || r >= rows || c >= cols || !at(r, c).isOpen) return false;
        const CellKind k = at(r, c).kind;
        return k != CellKind::BOX && k != CellKind::EXIT && k != CellKind::TELEPORTER && k != CellKind::BOSS;
    };
    std::vector<int> from(static_cast<std::size_t>(rows * cols), -1);
    std::deque<int> open{row * cols + column};
    from[static_cast<std::size_t>(row * cols + column)] = row * cols + column;
    while (!open.empty()) {
        const int here = open.front();
        open.pop_front();
        const int r = here / cols, c = here % cols;
        if (at(r, c).kind == CellKind::STEP) {
            std::vector<std::pair<int, int>> way;
            for (int p = here;; p = from[static_cast<std::size_t>(p)]) {
                way.emplace_back(p / cols, p % cols);
                if (p == from[static_cast<std::size_t>(p)]) break;
            }
            std::reverse(way.begin(), way.end());
            return way;
        }
        for (auto [dr, dc] : {std::pair{0, -1}, {-1, 0}, {0, 1}, {1, 0}}) {
            const int nr = r + dr, nc = c + dc;
            if (!passable(nr, nc) && !(nr >= 0 && nc >= 0 && nr < rows && nc < cols && at(nr, nc).kind == CellKind::STEP))
                continue;
            if (from[static_cast<std::size_t>(nr * cols + nc)] >= 0) continue;
            from[static_cast<std::size_t>(nr * cols + nc)] = here;
            open.push_back(nr * cols + nc);
        }
    }
    return {};
}

}  // namespace

TEST(CrashResume, AKilledDescentResumesWithEveryItemAndCoinOnAWholeFloor) {
    SaveReader reader;
    ASSERT_TRUE(reader.Ready());
    const fs::path root = FreshTempFolder("torminaz-crash");

    // The stages of the road: set out from home (walk north to the entrance, answer, tap the
    // return-code event), then down the stairs of floor 1 and of floor 2.
    std::vector<std::string> stages;
    stages.push_back(HomeToFloorOne());

    const fs::path base = root / "base";
    fs::create_directories(base);
    int checked = 0;
    for (std::size_t stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        if (stage > 0) {
            const std::optional<Holdings> now = reader.Read(base);
            ASSERT_TRUE(now);
            const auto way = WayToStairs(reader.Grid(), now->row, now->column);
            ASSERT_FALSE(way.empty()) << "no way to the stairs on floor " << now->floor;
            // The facing is that of the last save; the walk starts by turning to the first step.
            const std::string toStairs = Enter() + Walk(way, now->facing) + "waitfor 降りる\npress 降りる\n";
            stages.push_back(toStairs + "wait 120\n" + kWalking);

            // Left on the way down the stairs, as the loading screen comes up: the floor change
            // is saved and the next floor does not stand yet. The next start makes it afresh.
            const fs::path inFade = root / "in-fade.txt";
            Write(inFade, toStairs + "waitfor ロード中\n");
            const fs::path run = root / ("fade-" + std::to_string(stage));
            fs::remove_all(run);
            fs::copy(base, run, fs::copy_options::recursive);
            ASSERT_EQ(RunGame(run, inFade, std::nullopt), 0);
            const std::optional<Holdings> left = reader.Read(run);
            ASSERT_TRUE(left);
            EXPECT_TRUE(left->freshFloor);
            EXPECT_EQ(left->floor, now->floor + 1);
            const fs::path again = root / "again.txt";
            Write(again, Enter() + "wait 10\n");
            ASSERT_EQ(RunGame(run, again, std::nullopt), 0);
            const std::optional<Holdings> resumed = reader.Read(run);
            ASSERT_TRUE(resumed);
            EXPECT_EQ(resumed->items, left->items);
            EXPECT_EQ(resumed->money, left->money);
            EXPECT_EQ(resumed->floor, now->floor + 1);
            EXPECT_FALSE(resumed->freshFloor);
            EXPECT_GT(resumed->rows, 0);
            EXPECT_TRUE(resumed->standsOnOpenCell);
        }
        const fs::path script = root / ("stage" + std::to_string(stage) + ".txt");
        Write(script, stages.back());
        // The stages can be kept to be played again in a window (with --seed 7).
        KeepForReplay(script, script.filename().string());

        // The whole stage once, timed, for the next stage to start from.
        const fs::path whole = root / ("whole-" + std::to_string(stage));
        fs::remove_all(whole);
        fs::copy(base, whole, fs::copy_options::recursive);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(RunGame(whole, script, std::nullopt), 0) << "stage " << stage << " did not play through";
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);

        // Kills spread over the stage (walking, questions, events, fades, the reloads), each
        // from a copy of the stage's starting save, each followed by a start that must hold.
        for (int percent : {4, 12, 22, 33, 45, 57, 68, 79, 88, 96}) {
            SCOPED_TRACE("killed at " + std::to_string(percent) + "% of the stage");
            const fs::path run = root / ("kill-" + std::to_string(stage) + "-" + std::to_string(percent));
            fs::remove_all(run);
            fs::copy(base, run, fs::copy_options::recursive);
            if (RunGame(run, script, took * percent / 100) != -1) continue;  // ended before the kill
            const std::optional<Holdings> killed = reader.Read(run);
            if (!killed) continue;  // killed before anything was saved
            // Killed during the opening, the next start plays it again.
            bool openingSeen = true;
            ASSERT_TRUE(reader.Look(run, [&](const PlayerState& state) { openingSeen = state.evpr.f_opening; }));
            const fs::path again = root / "again.txt";
            Write(again, Enter(!openingSeen) + "wait 10\n");
            ASSERT_EQ(RunGame(run, again, std::nullopt), 0) << "the next start failed: see " << (run / "run.log");
            const std::optional<Holdings> resumed = reader.Read(run);
            ASSERT_TRUE(resumed);
            EXPECT_EQ(resumed->items, killed->items);
            EXPECT_EQ(resumed->money, killed->money);
            EXPECT_EQ(resumed->bank, killed->bank);
            EXPECT_EQ(resumed->floor, killed->floor);
            EXPECT_FALSE(resumed->freshFloor);
            // A dungeon floor stands whole in the save; the home base is built from its plan.
            if (resumed->floor >= 0) {
                EXPECT_GT(resumed->rows, 0);
                EXPECT_TRUE(resumed->standsOnOpenCell) << resumed->row << "," << resumed->column;
            }
            ++checked;
        }
        fs::remove_all(base);
        fs::rename(whole, base);
    }
    EXPECT_GT(checked, 8);
    fs::remove_all(root);
}
