// Every name the player state stores under, written out once as the save format names it,
// against what the writer really writes. The other save tests build their stores from the
// game's own key constants, so a renamed key would still round-trip there while every save
// already written lost that data; here a renamed, dropped or added key fails.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PlayerTestWorld.h"
#include "core/save/JsonRecord.h"
#include "engine/core/Random.h"

namespace {

// How a key family is numbered: one fixed key, a prefix and a slot, a prefix and two
// indices joined by "_", or a prefix and a definition id.
enum class Form { Fixed, Slots, Pairs, EnemyIds, ItemIds };

struct Family {
    const char* name;
    Form form;
    int count = 0;   // slots, or the first index of a pair
    int second = 0;  // the second index of a pair
};

// The state below stands on a 16 x 16 floor and holds this many alias entries.
constexpr int kSide = 16;
constexpr int kAliases = 6;

const Family kStoredKeys[] = {
    {"vol_se", Form::Fixed},
    {"vol_bgm", Form::Fixed},
    {"systems", Form::Fixed},
    {"onGame", Form::Fixed},
    {"datapd", Form::Fixed},
    {"max_bag", Form::Fixed},
    {"count_wareHouseExtend", Form::Fixed},
    {"Bag_", Form::Slots, 64},
    {"warehouse_", Form::Slots, 80},
    {"mapdata_", Form::Pairs, kSide, kSide},
    {"mapItd_", Form::Pairs, kSide, kSide},
    {"money", Form::Fixed},
    {"BankMoney", Form::Fixed},
    {"visitDungeon", Form::Fixed},
    {"walkpoint", Form::Fixed},
    {"cd_", Form::Slots, 3},
    {"cd_badst_", Form::Pairs, 3, 4},
    {"cd_equip_", Form::Pairs, 3, 3},
    {"noidf_max", Form::Fixed},
    {"noidf_key_", Form::Slots, kAliases},
    {"noidf_vs_", Form::Slots, kAliases},
    {"noidf_vb_", Form::Slots, kAliases},
    {"BossDefeat", Form::Fixed},
    {"boostflags", Form::Fixed},
    {"zukan_enemy_", Form::EnemyIds},
    {"zukan_item_", Form::ItemIds},
    {"record", Form::Fixed},
    {"evpr", Form::Fixed},
    {"etcdata", Form::Fixed},
    // Our own: the full save before a floor change marks that a fresh floor is pending.
    {"freshFloor", Form::Fixed},
};

// The members of each stored record, in their stored order. The item, party-member and
// cell records are pinned by their own tests.
const struct {
    const char* key;
    std::vector<std::string> members;
} kRecordMembers[] = {
    {"datapd", {"px", "py", "pDirection", "NowFloor"}},
    {"systems",
     {"system_BattleCommandPos", "system_BattleSpeed", "system_MoveControll", "system_voice", "dmgTextFix",
      "touchAreaVisible"}},
    {"walkpoint", {"WalkPoint_Floor", "WalkPoint_noEnc", "WalkPoint_CTEncount", "walkPoint_noisyCount"}},
    {"boostflags", {"itemBoostFlag", "dropBoostFlag", "absFacilityFlag"}},
    {"record",
     {"playTime", "count_Battle", "count_BattleWin", "count_BattleEscape", "visitDungeon", "reachMaxFloor",
      "count_Walk", "tryForge", "openBox", "earnMoney", "useMoney", "throwItem", "equipReachMinus99"}},
    {"evpr", {"f_opening", "f_tutorial", "f_getreturncode", "f_firstbattle"}},
    {"etcdata", {"reviewCount", "reviewed", "intAdCount"}},
};

ItemInstance Item(const std::string& id) {
    ItemInstance item;
    item.ID = id;
    return item;
}

TEST(StoredKeyNamesTest, TheWriterStoresUnderExactlyTheNamesOfTheSaveFormat) {
    PlayerTestGame game;
    PlayerState& s = game.state;
    // A state that fills every list: a floor with items, a party in equipment, bag and
    // warehouse, aliases, encyclopedia entries and records.
    s.GetDataPD().SetNowFloor(3);  // table size 15: a 16 x 16 grid
    PlayerState::Grid grid(kSide, std::vector<MapCell>(kSide));
    grid[4][6].kind = CellKind::ITEM;
    grid[4][6].item = Item("card1");
    s.SetMapData(std::move(grid));
    s.GetCd(0).Equip(0, Item("sword"), false);
    s.GetCd(2).Equip(1, Item("armor1"), false);
    s.GetBag()[0] = Item("cookie");
    s.GetWareHouse()[79] = Item("amulet2");
    {
        engine::Random seeded(5);
        engine::ScopedRules rules(seeded);
        s.SetNoIdfItems();
    }
    ASSERT_EQ(s.GetNA_items().Size(), static_cast<std::size_t>(kAliases));
    s.zc.AddDefeat("bat", 2);
    s.zc.SetFound("card1");
    s.record.OpenBox(3);
    s.StoreAll();

    std::set<std::string> expected;
    for (const Family& family : kStoredKeys) {
        const std::string name = family.name;
        switch (family.form) {
            case Form::Fixed: expected.insert(name); break;
            case Form::Slots:
                for (int i = 0; i < family.count; ++i) expected.insert(name + std::to_string(i));
                break;
            case Form::Pairs:
                for (int i = 0; i < family.count; ++i) {
                    for (int j = 0; j < family.second; ++j) {
                        expected.insert(name + std::to_string(i) + "_" + std::to_string(j));
                    }
                }
                break;
            case Form::EnemyIds:
                for (const EnemyDef& enemy : game.world.enemies) expected.insert(name + enemy.GetId());
                break;
            case Form::ItemIds:
                for (const ItemDef& item : game.world.items) expected.insert(name + item.GetId());
                break;
        }
    }
    const std::vector<std::string> keys = game.store->Keys();
    const std::set<std::string> written(keys.begin(), keys.end());
    for (const std::string& key : expected) EXPECT_EQ(written.count(key), 1u) << "not written: " << key;
    for (const std::string& key : written) EXPECT_EQ(expected.count(key), 1u) << "not in the format: " << key;

    for (const auto& record : kRecordMembers) {
        const auto json = JsonRecord::Json::parse(game.store->GetString(record.key, "{}"));
        std::vector<std::string> members;
        for (const auto& [member, value] : json.items()) members.push_back(member);
        EXPECT_EQ(members, record.members) << record.key;
    }
}

}  // namespace
