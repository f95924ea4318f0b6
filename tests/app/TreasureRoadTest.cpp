// The real program on the road of the locked boxes: the party sets out to floor 1, the saved
// floor then gets two locked boxes on the cells ahead (the first one that can never be opened
// by chance) and the bag two crack codes. The next start walks onto the first box, gives up,
// steps off and on again, fails the lock and springs a trap; then walks onto the second box
// and opens it with the codes. Both boxes must be gone from the save, both codes spent, one
// item gained, and the run must log no warning or error.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameRunner.h"
#include "core/player/ItemInstance.h"

using namespace gamerun;

namespace {

using Cell = std::pair<int, int>;

// Two cells in a row from the party's cell: an open neighbour and an open neighbour of that
// one (not the party's cell), each empty or holding an item, which a box may take the place of. None when the floor has no such pair.
std::optional<std::pair<Cell, Cell>> TwoCellsAhead(const PlayerState::Grid& grid, Cell from) {
    const int rows = static_cast<int>(grid.size());
    const int cols = rows ? static_cast<int>(grid.front().size()) : 0;
    auto free = [&](Cell c) {
        if (c.first < 0 || c.second < 0 || c.first >= rows || c.second >= cols) return false;
        const MapCell& cell = grid[static_cast<std::size_t>(c.first)][static_cast<std::size_t>(c.second)];
        return cell.isOpen && (cell.kind == CellKind::NONE || cell.kind == CellKind::ITEM);
    };
    const Cell steps[] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    for (const Cell& d1 : steps) {
        const Cell a{from.first + d1.first, from.second + d1.second};
        if (!free(a)) continue;
        for (const Cell& d2 : steps) {
            const Cell b{a.first + d2.first, a.second + d2.second};
            if (b != from && free(b)) return std::pair{a, b};
        }
    }
    return std::nullopt;
}

}  // namespace

TEST(TreasureRoad, ABoxIsGivenUpTriedAgainAndTrappedAndAnotherOpenedWithTheCodes) {
    SaveReader reader;
    ASSERT_TRUE(reader.Ready());
    const fs::path root = FreshTempFolder("torminaz-boxes");
    const fs::path run = root / "run";
    ASSERT_TRUE(SetOutToFloorOne(run)) << "see " << (run / "run.log");

    const std::optional<Holdings> before = reader.Read(run);
    ASSERT_TRUE(before);
    const Cell start{before->row, before->column};
    const auto ahead = TwoCellsAhead(reader.Grid(), start);
    ASSERT_TRUE(ahead) << "no two free cells ahead of the party on this floor";
    const auto [first, second] = *ahead;
    ASSERT_TRUE(reader.Change(run, [&](PlayerState& state) {
        auto lock = [&](Cell c, int rate) {
            MapCell& cell = state.GetMapdata()[static_cast<std::size_t>(c.first)][static_cast<std::size_t>(c.second)];
            cell.kind = CellKind::BOX;
            cell.item.Clear();
            cell.isLocked = true;
            cell.boxRarity = 1;
            cell.unlockRate = rate;
        };
        lock(first, 0);
        lock(second, 0);
        for (ItemInstance& item : state.GetBag()) item.Clear();
        state.GetBag()[0] = ItemInstance("crackcode", 0);
        state.GetBag()[1] = ItemInstance("crackcode", 0);
        // No encounter may cut into the walk.
        state.GetWalkPoint().SetNoEnc(40);
    }));
    KeepForReplay(run, "boxes-road");

    // Onto the first box and give up; off and on again, and try the lock: it fails.
    std::string script = Enter();
    script += Onto({start, first}, before->facing, "bt_open", 10);
    script += "shot boxes-road-window.png\npress bt_cancel\nwaitfor 宝箱をあきらめた 60\n";
    script += kWalking;
    script += Walk({first, start}, FacingOf(start, first)) + kWalking;
    script += Onto({start, first}, FacingOf(first, start), "bt_open", 10);
    script += "press bt_open\nwaitfor トラップが発動した 60\nwait 20\nshot boxes-road-trap.png\n";
    script += kWalking;
    // Onto the second box, opened with the codes.
    script += Onto({first, second}, FacingOf(start, first), "bt_open", 10);
    script += "press bt_code\nwaitfor コードを使用し安全に開錠した 60\nwait 10\nshot boxes-road-opened.png\n";
    script += kWalking + QuitFromSettings();
    ASSERT_TRUE(PlaysCleanly(run, root, "boxes-road.txt", script));

    const std::optional<Holdings> after = reader.Read(run);
    ASSERT_TRUE(after);
    for (const Cell& c : {first, second})
        EXPECT_EQ(reader.Grid()[static_cast<std::size_t>(c.first)][static_cast<std::size_t>(c.second)].kind, CellKind::NONE);
    EXPECT_EQ(after->items.count("crackcode"), 0u);
    EXPECT_EQ(after->items.size(), 1u) << "the second box gives one item";
    fs::remove_all(root);
}
