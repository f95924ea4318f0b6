// The data tables the game ships with: they load and pass every load-time check, and they hold
// every id and skill name that the rules look for, in the category and form the rule needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/DataTableError.h"
#include "core/ItemCategory.h"
#include "core/MasterDataFiles.h"
#include "core/MasterDataTables.h"
#include "core/TableReader.h"

namespace {

// Checks the tables in the source asset folder in two ways: as raw text, cell by cell, and as
// loaded definitions looked up by id or name. The fixture loads the tables once for its whole
// suite and keeps the error text, and its SetUp stops each test when that text is not empty. The
// shape test needs no fixture, so it still points at the faulty row when the load itself fails. A
// rule that looks up a new id or skill name needs that name added to the lists here.
std::string MustRead(std::string_view path) {
    auto text = MasterDataFiles::ReadText(MasterDataFiles::PathOf(TORMINAZ_SOURCE_ASSETS, path));
    // An ASSERT cannot be used here, since it returns without a value and this function returns a
    // string. The failure is recorded and the caller goes on with an empty text.
    EXPECT_TRUE(text.has_value()) << "missing asset " << path;
    return text.value_or("");
}

class ShippedTablesTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, so the tests share one set of tables and must
    // not change it.
    static void SetUpTestSuite() {
        data = new MasterDataTables();
        try {
            loadError = data->TryLoad(MasterDataFiles::FromFolder(TORMINAZ_SOURCE_ASSETS));
        } catch (const DataTableError& error) {
            // A table error becomes text like any other load failure, so SetUp can report it in
            // each test with its message.
            loadError = error.what();
        }
    }
    static void TearDownTestSuite() {
        delete data;
        data = nullptr;
    }
    // A fatal failure in SetUp makes the test framework skip the test body, so the bodies may use
    // the tables without asking whether they loaded.
    void SetUp() override { ASSERT_EQ(loadError, "") << "the shipped tables do not load"; }

    // The first item with the id must be of the category the rule treats it as.
    static void ExpectItems(const std::vector<std::string>& ids, ItemCategory category) {
        for (const auto& id : ids) {
            const ItemDef* item = data->GetIBD(id);
            // Recording the failure and moving on avoids the null pointer below and lists all
            // missing ids in one run.
            if (item == nullptr) {
                ADD_FAILURE() << "no item " << id;
                continue;
            }
            EXPECT_EQ(item->GetCategory(), category) << id;
        }
    }

    static MasterDataTables* data;
    static std::string loadError;
};

MasterDataTables* ShippedTablesTest::data = nullptr;
std::string ShippedTablesTest::loadError;

// A comma inside a text would split it, and the cells past those a table reads are dropped
// silently: every row must have exactly its table's cells.
TEST(ShippedTableShapes, EveryRowHasExactlyItsTablesCells) {
    const struct {
        std::string_view table;
        std::size_t cells;
    } tables[] = {{MasterDataTables::kMemoryTable, 8},
                  {MasterDataTables::kItemTable, 9},
                  {MasterDataTables::kEquipmentTable, 11},
                  {MasterDataTables::kEnemyTable, 13}};
    for (const auto& t : tables) {
        const std::string text = MustRead(t.table);
        const auto lines = TableReader::SplitLines(text);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            EXPECT_EQ(TableReader::SplitCells(lines[i]).size(), t.cells) << t.table << " line " << i + 1;
        }
    }
}

TEST_F(ShippedTablesTest, ItemsTheRulesNameExistInTheirCategory) {
    ExpectItems({"returncode", "extendcode", "crackcode", "ticketcode"}, ItemCategory::CODE);
    ExpectItems({"cookie", "cake", "bigonigiri", "kinryokudango"}, ItemCategory::DATA);
    ExpectItems({"analyze", "highanalyze", "openmap", "closemap", "stealthwalk", "noisywalk", "enemycall", "creater",
                 "stairjump", "randomjump", "cookiechange", "riceballer", "dispel", "upgrade", "downgrade", "crash",
                 "lostrepair"},
                ItemCategory::DISC);
    ExpectItems({"arayranbu", "danmakusousya", "takonaguri", "kaitengiri", "dokugiri", "kaidenpa", "enmakudama",
                 "hazurecard", "oohazurecard", "kesagiri", "tamagoattack", "kyuketu", "shuchushot", "taiatari",
                 "bulletshot", "mahinoya", "fukoletter", "fuinnofuda", "youkaidan", "ogrefist", "godslash"},
                ItemCategory::CARD);
    ExpectItems({"tairyokugohu", "kenkogohu", "kinnikugohu", "kamegohu", "kinungohu", "koukinnogohu", "ikagesogohu"},
                ItemCategory::AMULET);
    // The id kengogohu also names a memory. Items and memories are looked up separately, so both
    // can exist, and the memory test compares the two.
    ExpectItems({"mahisirazu", "kengogohu"}, ItemCategory::ARMOR);
    ExpectItems({"momosword"}, ItemCategory::WEAPON);
}

TEST_F(ShippedTablesTest, MemoriesTheRulesNameExist) {
    std::vector<std::string> ids = {"sozaihane", "kinzokubody", "perumotsubasa", "ittenshuchu", "wideattack",
                                    "singan", "protarmor", "putiregene", "sizukaikari", "chokin", "dropluck",
                                    "doublechance", "nigeasi", "bidokuyaiba", "vamptask", "oiuci", "ooburimikiri",
                                    "bogyojutu", "ukenagasi", "kaijokokoroe", "oogui", "kengogohu"};
    // Each family has the levels 1 to 20, hpp1 to hpp20 for example, which adds 100 ids to those
    // written out above.
    for (const char* family : {"hpp", "atkp", "defp", "hitp", "avdp"}) {
        for (int i = 1; i <= 20; ++i) ids.push_back(family + std::to_string(i));
    }
    for (const auto& id : ids) {
        const MemoryDef* memory = data->GetSbd(id);
        // Fatal, unlike the item check, because the next lines read through the pointer; the test
        // ends at the first missing id.
        ASSERT_NE(memory, nullptr) << "no memory " << id;
        // Slots 0, 1 and 2 tie a memory to a weapon, an armour or an amulet, and -1 leaves it
        // free. Another number would get no note in the description.
        EXPECT_GE(memory->slot, -1) << id;
        EXPECT_LE(memory->slot, 2) << id;
    }
    // The armour's note tells the critical rate that the memory of the same id sets.
    const std::string crit = std::to_string(data->GetSbd("kengogohu")->params[0]) + "%";
    EXPECT_NE(data->GetIBD("kengogohu")->GetSpecialText().find(crit), std::string::npos);
}

// Discs used on another item, usable codes and cards for all enemies carry the flag that sends
// them down the right path of the item window and of battle; the others must not.
TEST_F(ShippedTablesTest, TargetFlagsMatchHowEachItemActs) {
    // The set is complete for the three categories checked below. A new disc, code or card with
    // the flag must be added here, and one without it must not.
    const std::set<std::string> flagged = {
        "analyze", "cookiechange", "riceballer", "dispel", "upgrade", "downgrade", "crash", "lostrepair",
        "returncode", "extendcode",
        "arayranbu", "danmakusousya", "takonaguri", "kaitengiri", "dokugiri", "kaidenpa", "enmakudama",
        "hazurecard", "oohazurecard"};
    for (const ItemDef& item : data->GetIbd()) {
        const bool checked = item.IsCategory(ItemCategory::DISC) || item.IsCategory(ItemCategory::CODE) ||
                             item.IsCategory(ItemCategory::CARD);
        if (!checked) continue;
        // Checks both directions: a listed item must have 1 and an unlisted one 0. So crackcode
        // and ticketcode, which are codes but not listed, must have 0.
        EXPECT_EQ(item.IsTargetAll(), flagged.count(item.GetId()) == 1 ? 1 : 0) << item.GetId();
    }
}

TEST_F(ShippedTablesTest, EnemiesWithSpecialRulesExistAndFloorsSuitTheGenerator) {
    for (const char* id : {"garvoswitch", "garvoika", "protovekkelboss", "katikotiyamalume", "kamesirovekkel",
                           "quenboei", "momoyamalume", "medislime", "tarvemuko", "garvosuiso", "garvosuisyo",
                           "morqetcri", "dorunvekton", "dorunperumo"}) {
        EXPECT_NE(data->GetEbd(id), nullptr) << "no enemy " << id;
    }
    const auto& floors = data->GetDfd();
    for (std::size_t f = 0; f < floors.size(); ++f) {
        const FloorDef& floor = floors[f];
        // Half the map size, rounded up: 20 gives 10 and 21 gives 11. The room count may then be
        // at most the square, 100 or 121.
        const int half = (floor.mapSize + floor.mapSize % 2) / 2;
        EXPECT_GE(floor.roomNum, 2) << "floor " << f;
        EXPECT_LE(floor.roomNum, half * half) << "floor " << f;
        EXPECT_GE(floor.maxRarity, 0) << "floor " << f;
        EXPECT_LE(floor.maxRarity, 4) << "floor " << f;
        // The battle keys enemy pictures by id: no id twice among a floor's enemies and bosses.
        std::vector<std::string> ids = floor.enemies;
        // Bosses join the same list, so an id that is both a common enemy and a boss of the floor
        // is found too.
        ids.insert(ids.end(), floor.bosses.begin(), floor.bosses.end());
        // adjacent_find compares neighbours only, so equal ids must first be brought together: b,
        // a, b becomes a, b, b.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "floor " << f;
    }
}

TEST_F(ShippedTablesTest, SkillsTheRulesMatchByNameAreHeld) {
    // A set keeps one copy of each name, so a count of 1 below means at least one character has
    // the skill, not exactly one.
    std::set<std::string> held;
    for (const CharaDef& chara : data->GetCbd()) {
        for (const SkillDef& skill : chara.GetSkills()) held.insert(skill.name);
    }
    for (const char* name : {"厄神パンチ", "ガルヴォ酔拳", "厄神の加護", "紅返し", "ステルスダッシュ", "脱兎の如く",
                             "ミッシングパワー", "ぶん回し", "ぺるもウィング", "ぺるも鑑定眼", "破砕掌", "執刀乱舞",
                             "龍の呼法", "総回診", "ラッキーフィスト", "祟りの雨", "鉄の輪", "ちびゼルブラ隠密部隊",
                             "厄払い", "焼き芋差し入れ", "ガルヴォの秘薬", "蛙の守り", "ガルヴィンエイド",
                             "フロアサーチ", "ぺるも偵察", "甘い香り", "大豊作", "幸運の道標",
                             "ちびゼルブラ突撃部隊"}) {
        EXPECT_EQ(held.count(name), 1u) << "no character holds the skill " << name;
    }
    const auto& charas = data->GetCbd();
    // The full name is compared as a whole, so a changed spelling in the character table fails
    // here.
    EXPECT_TRUE(std::any_of(charas.begin(), charas.end(),
                            [](const CharaDef& c) { return c.GetFullName() == "ドルンべっける"; }));
}

}  // namespace
