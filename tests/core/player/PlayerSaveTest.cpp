// Loading and saving the player state: a full round trip through the file, the reader on
// new, resumed, damaged and stray stores, the resume penalty and the pending fresh floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "PlayerTestWorld.h"
#include "core/save/JsonRecord.h"
#include "core/player/PlayerSaveKeys.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

using Keys = PlayerSaveKeys;

// Fills in only the id and the stack; every other field keeps the value a default ItemInstance
// has, so a test sets just what it wants to differ.
ItemInstance Item(const std::string& id, int stack = 1) {
    ItemInstance item;
    item.ID = id;
    item.stack = stack;
    return item;
}

// Every field of the state, one per line, stored ones as their JSON.
std::string Describe(const PlayerState& s) {
    // The text exists to be compared line by line. Each line starts with a label, so a mismatch in
    // the round trip names the field that was lost.
    std::ostringstream out;
    auto json = [](const auto& value) { return JsonRecord::ToText(value); };
    out << "vol " << s.vol_se << " " << s.vol_bgm << "\nsystems " << json(s.mpd_systems) << "\n";
    out << "onGame " << s.IsOnGame() << "\ndatapd " << json(s.GetDataPD()) << "\n";
    out << "walkpoint " << json(s.GetWalkPoint()) << "\n";
    out << "bag " << s.GetMax_bag() << " warehouse " << s.GetMax_wareHouse() << "\n";
    // Runs over all kBagSlots, not just the GetMax_bag() usable ones, because the slots beyond the
    // usable range are stored and read as well.
    for (int i = 0; i < PlayerState::kBagSlots; ++i) out << "Bag_" << i << " " << json(s.GetBag()[i]) << "\n";
    for (int i = 0; i < PlayerState::kWarehouseSlots; ++i)
        out << "wh_" << i << " " << json(s.GetWareHouse()[i]) << "\n";
    out << "money " << s.GetMoney() << " bank " << s.GetBankMoney() << "\n";
    for (int i = 0; i < PlayerState::kPartySize; ++i) {
        // Ailment counts and worn equipment are stored under keys of their own (MemberAilment,
        // MemberEquip), so they are printed beside the member's record. IsDown and the skills are
        // added so that state rebuilt by the reader is compared too.
        const PartyMember& m = s.GetCd()[i];
        out << "cd_" << i << " " << json(m) << " down " << m.IsDown() << " counts " << json(m.ailments.GetCounts())
            << " skills " << json(m.GetSkills()) << "\n";
        for (const ItemInstance& e : m.GetEquip()) out << "  equip " << json(e) << "\n";
    }
    out << "boss " << s.IsBossDefeat() << " visit " << s.isVisitDungeon() << " fresh " << s.IsFreshFloorPending()
        << "\n";
    for (const auto& [id, name] : s.GetNA_items().Entries())
        out << "alias " << id << " " << name.alias << " " << name.identified << "\n";
    out << "boost " << json(s.boostflags) << "\nrecord " << json(s.record) << "\nevpr " << json(s.evpr) << "\netc "
        << json(s.etcdata) << "\n";
    for (const auto& [id, n] : s.zc.GetEnemyFlags().Entries()) out << "zukan_enemy " << id << " " << n << "\n";
    for (const auto& [id, f] : s.zc.GetItemFlags().Entries()) out << "zukan_item " << id << " " << f << "\n";
    const PlayerState::Grid& grid = s.GetMapdata();
    out << "grid " << grid.size() << "\n";
    // A cell and the item lying on it are printed apart because they are stored under two keys,
    // MapCell and MapItem, and either could be lost without the other.
    for (std::size_t r = 0; r < grid.size(); ++r) {
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            out << "cell " << r << "_" << c << " " << json(grid[r][c]) << " " << json(grid[r][c].item) << "\n";
        }
    }
    return out.str();
}

// Shared setup for the tests: world_ supplies the definitions and opens the store, Read loads a
// state from it, and everything logged meanwhile collects in log_, one line per report. A test
// that checks the log for more than one load has to clear log_ itself.
class PlayerSaveTest : public ::testing::Test {
protected:
    // A state read from the given store.
    std::unique_ptr<PlayerState> Read(SaveDataBase& store) {
        // The state keeps using the store after loading, since its setters write through to it.
        // The caller therefore has to keep the store alive as long as the state, which the tests
        // do by declaring the store first.
        auto state = std::make_unique<PlayerState>(store, world_.Defs());
        state->Load();
        return state;
    }

    // The order of these members matters: sink_ writes into log_, so log_ is declared before it
    // and is destroyed after it.
    PlayerTestWorld world_;
    std::string log_;
    engine::ScopedLogSink sink_{[this](engine::LogLevel, std::string_view line) { log_ += std::string(line) + "\n"; }};
};

// Changes a away from a new game in as many places as possible, saves it, reads the file into b
// and compares the two descriptions. A new stored field belongs both in the setup here and in
// Describe, otherwise its loss goes unnoticed.
TEST_F(PlayerSaveTest, FullRoundTripThroughTheFileKeepsEveryField) {
    auto store = world_.OpenStore();
    auto a = Read(*store);

    a->GetDataPD().SetNowFloor(3);  // table size 15: a 16 x 16 grid
    a->GetDataPD().SetPy(7);
    // 15 is the last column of the 16 x 16 grid. It would be out of range if the position were
    // checked against the table size of 15, whose last index is 14.
    a->GetDataPD().SetPx(15);
    a->GetDataPD().SetDirection(2);
    PlayerState::Grid grid(16, std::vector<MapCell>(16));
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 16; ++c) {
            MapCell& cell = grid[r][c];
            cell.x = c;
            cell.y = r;
            // The three flags follow different patterns: isOpen changes from cell to cell (0_0
            // closed, 0_1 open), isRevealed depends on the row alone and isVisited on the column
            // alone. Swapping r and c on the way through the file would show in the last two.
            cell.isOpen = (r + c) % 3 != 0;
            cell.isRevealed = r < 8;
            cell.isVisited = c == 15;
        }
    }
    // The special cells sit off the diagonal or in the last corner: 2_3 and 9_1 would move if row
    // and column were swapped, and 15_15 is lost if the loop stops one short.
    grid[2][3].kind = CellKind::BOX;
    grid[2][3].isLocked = true;
    grid[2][3].boxRarity = 4;
    grid[2][3].unlockRate = 35;
    grid[15][15].kind = CellKind::ITEM;
    grid[15][15].item = Item("card2", 4);
    grid[9][1].kind = CellKind::STEP;
    a->SetMapData(std::move(grid));

    PartyMember& first = a->GetCd(0);
    ItemInstance sword = Item("sword");
    // Two memory places with only the first filled, so that a filled and an empty one both pass
    // through the file. The memory counts towards the wearer's maximum HP, checked at the end as
    // 41 instead of the usual 40.
    sword.memoryMax = 2;
    sword.memorySlot[0] = "hpp1";
    sword.cval = 2;
    sword.found = true;
    sword.edc = 2;
    first.Equip(0, sword, false);
    first.Equip(2, Item("amulet2"), false);
    // Below the maximum on purpose. The reader heals members only at home, and this save is on
    // floor 3, so 30 has to come back as 30.
    first.hp = 30;
    first.skillPoint = {1, 2, 0};
    first.ailments.SetCounts(std::array<int, 4>{25, 0, 0, 7});
    first.decoy = true;
    first.nextAttackRate = 1.5f;
    a->GetCd(1).hp = 0;  // fallen
    a->GetCd(1).SetDown(true);
    // -1 is a legal value that has to survive the load, unlike a number such as 42, which the
    // reader replaces with the slot's default character.
    a->GetCd(2).cnum = -1;  // no character in the slot

    // Each call adds one slot: 16 + 4 = 20, which makes index 19, filled below, the last usable
    // one.
    for (int i = 0; i < 4; ++i) a->PlusMax_bag();
    a->PlusCount_wareHouseExtend();
    ItemInstance cards = Item("card1", 10);
    a->GetBag()[0] = cards;
    a->GetBag()[2] = Item("card1", 3);  // slot 1 stays empty
    ItemInstance cursed = Item("sword");
    cursed.Cursed = true;
    cursed.LimitCval = 12;
    a->GetBag()[19] = cursed;
    a->GetWareHouse()[23] = Item("armor1");
    a->SetMoney(1234);
    a->SetBankMoney(5678);

    {
        // The three pools shuffled in turn, two positions per entry of each.
        engine::ScriptedRandom draws;
        // The script must match the shuffles exactly in range and order: 2 x (36 + 43 + 37) = 232
        // draws. The counter i runs on across the pools, and i % 30 gives 0 to 29, which stays
        // inside even the smallest pool of 36.
        int i = 0;
        for (int pool : {36, 43, 37}) {
            for (int k = 0; k < 2 * pool; ++k) draws.Expect(0, pool, i++ % 30);
        }
        engine::ScopedRules rules(draws);
        a->SetNoIdfItems();
    }
    // Comes after SetNoIdfItems, because a new game has no aliases at all until that call deals
    // them out.
    a->Release_NAname("disc1");
    a->zc.AddDefeat("bat", 2);
    a->zc.SetFound("card1");
    a->zc.SetFound("hpp1");
    a->record.PlayTime(3600);
    a->record.ReachMaxFloor(4);
    a->record.EquipReachMinus99(true);
    a->evpr.f_opening = true;
    a->etcdata.reviewCount = 2;
    a->boostflags.DropBoostFlag(true);
    a->GetWalkPoint().SubNoEnc(3);
    a->GetWalkPoint().WalkPoint_noisyCount(5);
    a->vol_se = 1;
    a->mpd_systems.SetBattleSpeed(3);
    a->mpd_systems.ToggleVoice();
    a->SetBossDefeat(true);
    a->SetVisitDungeon(false);
    a->SetOnGame(false);  // left through the end command: no resume penalty

    // StoreAll only fills the keys of the open store; Save then carries them to the file that the
    // second OpenStore reads. Both steps are needed, in this order.
    a->StoreAll();
    store->Save();

    auto reopened = world_.OpenStore();
    auto b = Read(*reopened);
    // Set only after b has been read. Had it been true in the file, loading on floor 3 would have
    // applied the resume penalty and b would differ in its items and grid.
    a->SetOnGame(true);  // the reader marks the game in progress
    const std::string want = Describe(*a);
    const std::string got = Describe(*b);
    std::istringstream wantLines(want), gotLines(got);
    std::string w, g;
    // Comparing single lines keeps a failure down to the fields that differ. The ASSERT stops when
    // b's text runs out early, and the check after the loop catches lines that only b has.
    while (std::getline(wantLines, w)) {
        ASSERT_TRUE(std::getline(gotLines, g)) << "missing: " << w;
        EXPECT_EQ(g, w);
    }
    EXPECT_FALSE(std::getline(gotLines, g)) << "extra: " << g;
    EXPECT_EQ(b->GetMapdata().size(), 16u);
    EXPECT_TRUE(b->GetCd(1).IsDown());
    EXPECT_EQ(b->GetCd(0).GetMaxHp(), 41);  // the memory in the sword is worn again
    EXPECT_EQ(log_, "");
}

// The store is emptied after the load, so the key list shows what StoreAll alone writes and in
// which sequence.
TEST_F(PlayerSaveTest, StoreAllWritesTheFullSaveInItsOrder) {
    auto store = world_.OpenStore();
    auto state = Read(*store);
    store->DeleteAll();
    state->StoreAll();
    const std::vector<std::string> keys = store->Keys();
    // A missing key gets the position keys.size(), past every real one.
    auto at = [&](const std::string& key) { return std::find(keys.begin(), keys.end(), key) - keys.begin(); };
    // A sample from each stretch of the save, not the full list. Bag_63 and warehouse_79 lie far
    // beyond the 16 slots a new game can use and still have to be written.
    const std::vector<std::string> order{
        "Bag_0",     "Bag_63",       "datapd",     "cd_0",   "cd_badst_0_0",      "cd_equip_0_0", "cd_2",
        "walkpoint", "noidf_max",    "boostflags", "onGame", "zukan_enemy_slime", "record",       "evpr",
        "etcdata",   "warehouse_79", "systems",    "money",  "BossDefeat"};
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(at(order[i - 1]), at(order[i])) << order[i - 1] << " before " << order[i];
    }
    // A key missing in the middle already fails the comparison with its successor, because nothing
    // lies after keys.size(). Only the last key has no successor, so it is checked separately.
    EXPECT_LT(at("BossDefeat"), static_cast<long>(keys.size()));
}

// One stored situation and what the reader makes of it.
struct ReaderCase {
    const char* name;
    // Writes only the keys the case is about, into an emptied store; the reader has to supply the
    // rest from its defaults.
    std::function<void(SaveDataBase&)> store;
    // Receives the loaded state and the lines logged during this one load.
    std::function<void(const PlayerState&, const std::string& log)> check;
};

// Row comes first in the key, whereas in the JSON x is the column and y the row.
void SetCell(SaveDataBase& s, int r, int c, const std::string& json) { s.SetString(Keys::MapCell(r, c), json); }

TEST_F(PlayerSaveTest, ReaderTable) {
    const std::vector<ReaderCase> cases{
        {"empty store: a new game", [](SaveDataBase&) {},
         [](const PlayerState& s, const std::string& log) {
             EXPECT_TRUE(s.IsHome());
             EXPECT_TRUE(s.GetMapdata().empty());
             EXPECT_TRUE(s.IsOnGame());
             EXPECT_TRUE(s.isVisitDungeon());
             EXPECT_EQ(s.GetMax_bag(), 16);
             EXPECT_EQ(s.GetMax_wareHouse(), 16);
             EXPECT_EQ(s.GetMoney() + s.GetBankMoney(), 0);
             EXPECT_EQ(s.vol_se, 2);
             EXPECT_EQ(s.mpd_systems.GetBattleWaitFrames(), 40);
             for (int i = 0; i < 3; ++i) {
                 EXPECT_EQ(s.GetCd()[i].GetCnum(), i);
                 EXPECT_EQ(s.GetCd()[i].GetHp(), 40);
                 EXPECT_EQ(s.GetCd()[i].GetSkillPoints()[0], 3);
             }
             EXPECT_EQ(s.GetHaveItemsNum_Bag(), 0);
             EXPECT_EQ(s.GetNA_items().Size(), 0u);
             EXPECT_EQ(JsonRecord::ToText(s.record), JsonRecord::ToText(RecordClass()));
             // The entries are there before any defeat is stored, so the size is 2 even for an
             // empty store.
             EXPECT_EQ(s.zc.GetEnemyFlags().Size(), 2u);
             EXPECT_EQ(s.WhatNumCollectionItem(), 0);
             EXPECT_EQ(log, "");
         }},
        {"saved on the sixteenth floor: home",
         [](SaveDataBase& s) { s.SetString(Keys::datapd, R"({"px":3,"py":4,"pDirection":1,"NowFloor":15})"); },
         [](const PlayerState& s, const std::string&) {
             // NowFloor counts from 0, so 15 means the sixteenth floor. It is turned into home,
             // while 14 in the next case is kept.
             EXPECT_TRUE(s.IsHome());
             EXPECT_TRUE(s.GetMapdata().empty());
         }},
        {"saved on the fifteenth floor: that floor",
         [](SaveDataBase& s) {
             s.SetString(Keys::datapd, R"({"px":3,"py":4,"pDirection":1,"NowFloor":14})");
             SetCell(s, 11, 11, R"({"isOpen":true,"kind":1,"x":11,"y":11})");
         },
         [](const PlayerState& s, const std::string&) {
             EXPECT_EQ(s.GetNowFloor(), 14);
             ASSERT_EQ(s.GetMapdata().size(), 12u);
             EXPECT_EQ(s.GetMapdata()[11].size(), 12u);
             EXPECT_EQ(s.GetMapdata()[11][11].kind, CellKind::STEP);
             EXPECT_EQ(s.GetMapdata()[0][0].unlockRate, 100);  // missing cell: a fresh one
         }},
        {"odd table size 15: all 256 cells of the 16 x 16 grid",
         [](SaveDataBase& s) {
             s.SetString(Keys::datapd, R"({"px":15,"py":15,"pDirection":0,"NowFloor":3})");
             SetCell(s, 15, 15, R"({"isOpen":true,"x":15,"y":15})");
         },
         [](const PlayerState& s, const std::string&) {
             ASSERT_EQ(s.GetMapdata().size(), 16u);
             EXPECT_TRUE(s.GetMapdata()[15][15].isOpen);
             EXPECT_EQ(s.GetDataPD().GetPx(), 15);
         }},
        {"a fallen member stays down; a member at home is healed",
         [](SaveDataBase& s) {
             // No datapd is stored, so this loads at home. Healing takes 5 HP to 40 but does not
             // revive: 0 HP leaves the member down.
             s.SetString(Keys::Member(0), R"({"cnum":0,"hp":5})");
             s.SetString(Keys::Member(1), R"({"cnum":1,"hp":0})");
         },
         [](const PlayerState& s, const std::string&) {
             EXPECT_EQ(s.GetCd()[0].GetHp(), 40);
             EXPECT_FALSE(s.GetCd()[0].IsDown());
             EXPECT_TRUE(s.GetCd()[1].IsDown());
         }},
        {"onGame set at home: no penalty",
         [](SaveDataBase& s) {
             s.SetBool(Keys::onGame, true);
             s.SetString(Keys::Bag(0), R"({"ID":"sword","edc":2})");
         },
         [](const PlayerState& s, const std::string&) { EXPECT_EQ(s.GetBag()[0].GetDurability(), 2); }},
        {"onGame set on a floor: items, boxes and shops vanish, weapons and armour wear",
         [](SaveDataBase& s) {
             s.SetBool(Keys::onGame, true);
             s.SetString(Keys::datapd, R"({"px":1,"py":1,"pDirection":0,"NowFloor":2})");
             // One cell for each outcome: an item, a locked box and a shop have to go, and the
             // step in column 3 has to stay.
             SetCell(s, 0, 0, R"({"isOpen":false,"kind":3})");
             s.SetString(Keys::MapItem(0, 0), R"({"ID":"cookie"})");
             SetCell(s, 0, 1, R"({"kind":2,"isOpen":true,"isLocked":true})");
             SetCell(s, 0, 2, R"({"kind":9})");
             SetCell(s, 0, 3, R"({"kind":1})");
             s.SetString(Keys::Bag(0), R"({"ID":"sword","edc":1,"Cursed":true})");
             s.SetString(Keys::Bag(1), R"({"ID":"armor1","edc":3})");
             s.SetString(Keys::Bag(2), R"({"ID":"amulet2","edc":3})");
             s.SetString(Keys::Bag(40), R"({"ID":"sword","edc":3})");
             s.SetString(Keys::MemberEquip(0, 2), R"({"ID":"amulet2","edc":3})");
         },
         [](const PlayerState& s, const std::string&) {
             const auto& row = s.GetMapdata()[0];
             // An emptied cell also ends up open, even column 0, which was stored closed.
             for (int c = 0; c < 3; ++c) {
                 EXPECT_EQ(row[c].kind, CellKind::NONE) << c;
                 EXPECT_TRUE(row[c].isOpen) << c;
             }
             EXPECT_TRUE(row[0].item.IsEmpty());
             EXPECT_EQ(row[3].kind, CellKind::STEP);
             EXPECT_EQ(s.GetBag()[0].GetDurability(), 0);
             EXPECT_FALSE(s.GetBag()[0].IsCursed());  // broken: the curse lifts
             EXPECT_EQ(s.GetBag()[1].GetDurability(), 2);
             EXPECT_EQ(s.GetBag()[2].GetDurability(), 3);   // amulets in the bag keep theirs
             EXPECT_EQ(s.GetBag()[40].GetDurability(), 2);  // all 64 slots, usable or not
             // The same stored durability of 3 as the amulet in the bag, but this one is worn and
             // so drops to 2.
             EXPECT_EQ(s.GetCd()[0].GetEquip()[2].GetDurability(), 2);
             EXPECT_TRUE(s.GetCd()[0].GetEquip()[0].IsEmpty());
         }},
        {"a worn piece that breaks on the resume stops giving its memories' skills",
         [](SaveDataBase& s) {
             s.SetBool(Keys::onGame, true);
             s.SetString(Keys::datapd, R"({"px":1,"py":1,"pDirection":0,"NowFloor":2})");
             // The pair differs in durability alone: 1 drops to 0 and breaks, 2 drops to 1 and
             // holds.
             s.SetString(Keys::MemberEquip(1, 0), R"({"ID":"sword","edc":1,"memoryMax":1,)"
                                                  R"("memorySlot":["hpp1","","","","","","","",""]})");
             s.SetString(Keys::MemberEquip(2, 0), R"({"ID":"sword","edc":2,"memoryMax":1,)"
                                                  R"("memorySlot":["hpp1","","","","","","","",""]})");
         },
         [](const PlayerState& s, const std::string&) {
             // Skills have to be worked out after the wear is applied; taken from the equipment as
             // stored, this member would still have hpp1.
             EXPECT_TRUE(s.GetCd()[1].GetSkills().empty());
             EXPECT_EQ(s.GetCd()[2].GetSkills(), std::vector<std::string>{"hpp1"});
         }},
        {"stray and missing keys",
         [](SaveDataBase& s) {
             // An alias pair without noidf_max, the stored count, is not picked up, so the list
             // stays empty.
             s.SetString(Keys::AliasId(0), "cookie");
             s.SetString(Keys::AliasText(0), "古びたデータ");
             s.SetInt("zukan_enemy_gone", 7);
             s.SetInt("zukan_enemy_bat", 3);
             s.SetString("mapdata_40_40", R"({"kind":4})");
             // Text that does not parse costs only this member: slot 1 gets its default character
             // 1, and the log names the key cd_1.
             s.SetString(Keys::Member(1), "not a record");
         },
         [](const PlayerState& s, const std::string& log) {
             EXPECT_EQ(s.GetNA_items().Size(), 0u);
             EXPECT_EQ(s.zc.GetDefeats("bat"), 3);
             EXPECT_FALSE(s.zc.GetEnemyFlags().Contains("gone"));
             EXPECT_EQ(s.GetCd()[1].GetCnum(), 1);
             EXPECT_NE(log.find("cd_1"), std::string::npos);
         }},
        {"out-of-range values fall back to their defaults",
         [](SaveDataBase& s) {
             // Each field is judged by itself: position and direction become 0 while the valid
             // floor 2 is kept.
             s.SetString(Keys::datapd, R"({"px":40,"py":-1,"pDirection":7,"NowFloor":2})");
             SetCell(s, 1, 1, R"({"kind":99,"x":70,"y":3,"boxRarity":9,"unlockRate":250})");
             // Item numbers are pulled to the nearest limit, not reset: stack 55 becomes 10,
             // durability -4 becomes 0, memoryMax 12 becomes 9 and cval -500 becomes -99.
             s.SetString(Keys::MapItem(1, 1), R"({"ID":"card1","stack":55,"edc":-4,"memoryMax":12,"cval":-500})");
             // Far beyond any item's: the attack and the price computed from them would overflow.
             s.SetString(Keys::MemberEquip(0, 0), R"({"ID":"sword","cval":2147483647,"LimitCval":-2147483648})");
             s.SetString(Keys::Member(0), R"({"cnum":42,"hp":9999,"skillPoint":[9,-2,1],"nextAttackRate":1e30})");
             // The two counts show that one bad entry does not spoil its neighbour: 500 becomes 0,
             // 12 stays.
             s.SetInt(Keys::MemberAilment(0, 1), 500);
             s.SetInt(Keys::MemberAilment(0, 0), 12);
             s.SetInt(Keys::max_bag, 999);
             s.SetInt(Keys::count_wareHouseExtend, 12);
             s.SetInt(Keys::noidf_max, 100000);
             // Money is cut to its limits, 999999 to 99999 and -5 to 0, whereas a bag size of 999
             // goes back to the starting 16.
             s.SetInt(Keys::money, 999999);
             s.SetInt(Keys::BankMoney, -5);
         },
         [](const PlayerState& s, const std::string& log) {
             EXPECT_EQ(s.GetNowFloor(), 2);
             EXPECT_EQ(s.GetDataPD().GetPx(), 0);
             EXPECT_EQ(s.GetDataPD().GetPy(), 0);
             EXPECT_EQ(s.GetDataPD().GetDirection(), 0);
             const MapCell& cell = s.GetMapdata()[1][1];
             EXPECT_EQ(cell.kind, CellKind::NONE);
             EXPECT_EQ(cell.x, 0);
             EXPECT_EQ(cell.y, 3);
             EXPECT_EQ(cell.boxRarity, 0);
             EXPECT_EQ(cell.unlockRate, 100);
             EXPECT_EQ(cell.item.GetStack(), 10);
             EXPECT_EQ(cell.item.GetDurability(), 0);
             EXPECT_EQ(cell.item.memoryMax, 9);
             EXPECT_EQ(cell.item.GetUpgrade(), -99);
             const PartyMember& m = s.GetCd()[0];
             EXPECT_EQ(m.GetEquip()[0].GetUpgrade(), 99);
             EXPECT_EQ(m.GetEquip()[0].GetUpgradeLimit(), -99);
             EXPECT_EQ(m.GetCnum(), 0);
             EXPECT_EQ(m.nextAttackRate, 1.0f);
             EXPECT_EQ(m.GetHp(), 40);
             EXPECT_EQ(m.GetSkillPoints()[0], 3);
             EXPECT_EQ(m.GetSkillPoints()[1], 0);
             EXPECT_EQ(m.ailments.GetCounts()[1], 0);
             EXPECT_EQ(m.ailments.GetCounts()[0], 12);
             EXPECT_EQ(s.GetMax_bag(), 16);
             EXPECT_EQ(s.GetCount_wareHouseExtend(), 0);
             EXPECT_EQ(s.GetNA_items().Size(), 0u);
             EXPECT_EQ(s.GetMoney(), 99999);
             EXPECT_EQ(s.GetBankMoney(), 0);
             EXPECT_NE(log.find("out of range"), std::string::npos);
             // One report for the whole load, whichever parts of the save the values came from.
             std::size_t reports = 0;
             // Each search resumes one character past the last match; starting at the match itself
             // would find it again forever.
             for (auto at = log.find("fell back"); at != std::string::npos; at = log.find("fell back", at + 1)) ++reports;
             EXPECT_EQ(reports, 1u) << log;
         }},
        {"a floor below home or beyond the table: home",
         [](SaveDataBase& s) { s.SetString(Keys::datapd, R"({"px":2,"py":8,"pDirection":1,"NowFloor":-4})"); },
         [](const PlayerState& s, const std::string&) {
             EXPECT_TRUE(s.IsHome());
             EXPECT_EQ(s.GetDataPD().GetPy(), 8);  // inside the 9 x 5 home base
         }},
        {"pending fresh floor: the old grid is not rebuilt",
         [](SaveDataBase& s) {
             s.SetBool(Keys::freshFloor, true);
             s.SetBool(Keys::onGame, true);
             s.SetString(Keys::datapd, R"({"px":1,"py":1,"pDirection":0,"NowFloor":5})");
             SetCell(s, 0, 0, R"({"kind":3})");
             s.SetString(Keys::MemberEquip(0, 0), R"({"ID":"sword","edc":3})");
         },
         [](const PlayerState& s, const std::string&) {
             EXPECT_TRUE(s.IsFreshFloorPending());
             EXPECT_EQ(s.GetNowFloor(), 5);
             EXPECT_TRUE(s.GetMapdata().empty());
             // The resume penalty still reaches the equipment, 3 to 2, although there is no grid
             // to apply it to.
             EXPECT_EQ(s.GetCd()[0].GetEquip()[0].GetDurability(), 2);
         }},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = world_.OpenStore();
        // Keys left by the previous case would leak into this one, so the store is emptied first.
        // The log is cleared just before the load, or an earlier report could satisfy a search in
        // this case.
        store->DeleteAll();
        c.store(*store);
        log_.clear();
        auto state = Read(*store);
        c.check(*state, log_);
    }
}

// A floor size the table loader refuses (set directly here) must not make the reader build a
// grid without end: the grid falls back to the new game's, at home, with the one-line report.
TEST_F(PlayerSaveTest, AGridBeyondTheFloorBoundsResumesAtHome) {
    // Sizes are rounded up to even before they count: 31 gives 32 rows and passes, 33 would need
    // 34 and is refused. At the low end 4 is accepted and 2 is not.
    const struct {
        int mapSize;
        std::size_t rows;  // 0: resumed at home
    } cases[] = {{32, 32}, {31, 32}, {33, 0}, {2000000000, 0}, {4, 4}, {2, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mapSize);
        // Changes the definitions in place, so it has to happen before Read, which hands them to
        // the new state.
        world_.floors[3].mapSize = c.mapSize;
        auto store = world_.OpenStore();
        store->DeleteAll();
        store->SetString(Keys::datapd, R"({"px":1,"py":2,"pDirection":0,"NowFloor":3})");
        log_.clear();
        auto state = Read(*store);
        EXPECT_EQ(state->GetMapdata().size(), c.rows);
        if (c.rows > 0) {
            EXPECT_EQ(state->GetMapdata().back().size(), c.rows);
            EXPECT_EQ(state->GetNowFloor(), 3);
            EXPECT_EQ(log_, "");
        } else {
            EXPECT_TRUE(state->IsHome());
            EXPECT_EQ(state->GetDataPD().GetPy(), 2);  // inside the home base
            EXPECT_NE(log_.find("fell back to their defaults (grid of "), std::string::npos) << log_;
        }
    }
}

TEST_F(PlayerSaveTest, ScalarSettersWriteThroughAndANewFloorEndsThePendingMark) {
    auto store = world_.OpenStore();
    auto state = Read(*store);
    state->SetBossDefeat(true);
    state->SetOnGame(false);
    state->PlusMax_bag();
    state->PlusCount_wareHouseExtend();
    state->PlusMoney(70, false);
    state->PlusBankMoney(30);
    // The fallback passed to each getter is the opposite of, or differs from, the expected value,
    // so a key that was not written fails the check. No StoreAll has run yet: the setters alone
    // must have written these.
    EXPECT_TRUE(store->GetBool(Keys::BossDefeat, false));
    EXPECT_FALSE(store->GetBool(Keys::onGame, true));
    EXPECT_EQ(store->GetInt(Keys::max_bag, 0), 17);
    EXPECT_EQ(store->GetInt(Keys::count_wareHouseExtend, 0), 1);
    EXPECT_EQ(store->GetInt(Keys::money, 0), 70);
    EXPECT_EQ(store->GetInt(Keys::BankMoney, 0), 30);

    state->SetFreshFloorPending(true);
    state->StoreAll();
    EXPECT_TRUE(store->GetBool(Keys::freshFloor, false));
    state->boostflags.ItemBoostFlag(false);  // used up by the generation
    state->SetMapData(PlayerState::Grid(12, std::vector<MapCell>(12)));
    // Writes the new grid and clears the pending mark together. While the mark is set, a load
    // ignores the stored cells, so clearing it without the new grid in place would bring back the
    // old floor.
    state->StoreNewFloor();
    EXPECT_FALSE(store->GetBool(Keys::freshFloor, true));
    EXPECT_TRUE(store->HasKey(Keys::MapCell(11, 11)));
    EXPECT_EQ(store->GetString(Keys::boostflags, ""), JsonRecord::ToText(BOOSTFLAGS()));
}

}  // namespace
