// The real program on the road of the usable items: the party sets out to floor 1, its bag is
// then stocked with a food, discs, cards and a code, and the next start uses them all from the
// menus - food eaten, the map opened, an enemy called, a disc thrown and a card played in the
// battle, and the return code brings the party home. The save must
// then hold the party at home with every one of those items spent, and the run must log no
// warning or error.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "GameRunner.h"
#include "core/player/DATA_PINDUNGEON.h"
#include "core/player/ItemInstance.h"

using namespace gamerun;

namespace {

// The stocked bag, slot by slot; the road's script picks the rows in this order.
const std::vector<std::string> kStock = {"cake", "openmap", "enemycall", "analyze", "kaitengiri",
                                         "returncode"};

}  // namespace

TEST(ItemEffectRoad, EveryStockedItemIsUsedAndThePartyArrivesHome) {
    SaveReader reader;
    ASSERT_TRUE(reader.Ready());
    const fs::path root = FreshTempFolder("torminaz-items");
    const fs::path run = root / "run";
    ASSERT_TRUE(SetOutToFloorOne(run)) << "see " << (run / "run.log");
    ASSERT_TRUE(reader.Change(run, [](PlayerState& state) {
        for (ItemInstance& item : state.GetBag()) item.Clear();
        for (std::size_t i = 0; i < kStock.size(); ++i) {
            state.GetBag()[i] = ItemInstance(kStock[i], 0);
            state.Release_NAname(kStock[i]);
        }
    }));
    KeepForReplay(run, "items-road");

    ASSERT_TRUE(RunsCleanly(run, fs::path(TORMINAZ_SCRIPTS_DIR) / "items-road.txt"));
    const std::string log = ReadText(run / "run.log");
    EXPECT_NE(log.find("every line held"), std::string::npos) << log;

    const std::optional<Holdings> after = reader.Read(run);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->floor, DATA_PINDUNGEON::kHomeFloor);
    for (const std::string& id : kStock) EXPECT_EQ(after->items.count(id), 0u) << id << " was not used up";
    fs::remove_all(root);
}
