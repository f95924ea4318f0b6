// The data tables the game ships with: they load and pass every load-time check, and they hold
// every id and skill name that the rules look for, in the category and form the rule needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/data/CharaIds.h"
#include "core/data/DataTableError.h"
#include "core/data/ItemCategory.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/data/TableReader.h"

namespace {

// The shipped event scripts and how-to pages.
const char* const kEvents[] = {"tutorial", "getreturncode", "firstbattle", "opening"};
const char* const kHowtoTopics[] = {"game", "controll", "chara", "home", "facility", "dungeon", "battle", "item", "equip"};

std::string MustRead(std::string_view path) {
    auto text = MasterDataFiles::ReadText(MasterDataFiles::PathOf(TORMINAZ_SOURCE_ASSETS, path));
    EXPECT_TRUE(text.has_value()) << "missing asset " << path;
    return text.value_or("");
}

class ShippedTablesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        data = new MasterDataTables();
        try {
            loadError = data->TryLoad(MasterDataFiles::FromFolder(TORMINAZ_SOURCE_ASSETS));
        } catch (const DataTableError& error) {
            loadError = error.what();
        }
    }
    static void TearDownTestSuite() {
        delete data;
        data = nullptr;
    }
    void SetUp() override { ASSERT_EQ(loadError, "") << "the shipped tables do not load"; }

    // The first item with the id must be of the category the rule treats it as.
    static void ExpectItems(const std::vector<std::string>& ids, ItemCategory category) {
        for (const auto& id : ids) {
            const ItemDef* item = data->GetIBD(id);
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
    ExpectItems({"mahisirazu", "kengogohu"}, ItemCategory::ARMOR);
    ExpectItems({"momosword"}, ItemCategory::WEAPON);
}

TEST_F(ShippedTablesTest, MemoriesTheRulesNameExist) {
    std::vector<std::string> ids = {"sozaihane", "kinzokubody", "perumotsubasa", "ittenshuchu", "wideattack",
                                    "singan", "protarmor", "putiregene", "sizukaikari", "chokin", "dropluck",
                                    "doublechance", "nigeasi", "bidokuyaiba", "vamptask", "oiuci", "ooburimikiri",
                                    "bogyojutu", "ukenagasi", "kaijokokoroe", "oogui", "kengogohu"};
    for (const char* family : {"hpp", "atkp", "defp", "hitp", "avdp"}) {
        for (int i = 1; i <= 20; ++i) ids.push_back(family + std::to_string(i));
    }
    for (const auto& id : ids) {
        const MemoryDef* memory = data->GetSbd(id);
        ASSERT_NE(memory, nullptr) << "no memory " << id;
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
    const std::set<std::string> flagged = {
        "analyze", "cookiechange", "riceballer", "dispel", "upgrade", "downgrade", "crash", "lostrepair",
        "returncode", "extendcode",
        "arayranbu", "danmakusousya", "takonaguri", "kaitengiri", "dokugiri", "kaidenpa", "enmakudama",
        "hazurecard", "oohazurecard"};
    for (const ItemDef& item : data->GetIbdList()) {
        const bool checked = item.IsCategory(ItemCategory::DISC) || item.IsCategory(ItemCategory::CODE) ||
                             item.IsCategory(ItemCategory::CARD);
        if (!checked) continue;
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
        const int half = (floor.mapSize + floor.mapSize % 2) / 2;
        EXPECT_GE(floor.roomNum, 2) << "floor " << f;
        EXPECT_LE(floor.roomNum, half * half) << "floor " << f;
        EXPECT_GE(floor.maxRarity, 0) << "floor " << f;
        EXPECT_LE(floor.maxRarity, 4) << "floor " << f;
        // The battle keys enemy pictures by id: no id twice among a floor's enemies and bosses.
        std::vector<std::string> ids = floor.enemies;
        ids.insert(ids.end(), floor.bosses.begin(), floor.bosses.end());
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "floor " << f;
    }
}

TEST_F(ShippedTablesTest, SkillsTheRulesMatchByNameAreHeld) {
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
    EXPECT_TRUE(std::any_of(charas.begin(), charas.end(),
                            [](const CharaDef& c) { return c.GetFullName() == "ドルンべっける"; }));
}

// Where a skill's effect runs, given its target: the window's ally pick, the window's party
// effect, battle after an enemy pick, or battle at once.
enum class Handler { None, AllyOne, Party, EnemyPick, BattleDirect };

Handler RouteOf(const SkillDef& skill, bool inBattle) {
    const bool usable = skill.use == SkillUse::BOTH || (inBattle ? skill.use == SkillUse::BATTLE
                                                                 : skill.use == SkillUse::FIELD);
    if (!usable) return Handler::None;
    switch (skill.target) {
        case SkillTarget::ALLY_ONE: return Handler::AllyOne;
        case SkillTarget::ALLY_ALL: return Handler::Party;
        case SkillTarget::ENEMY_ONE: return inBattle ? Handler::EnemyPick : Handler::None;
        case SkillTarget::ENEMY_ALL:
        case SkillTarget::MYSELF: return inBattle ? Handler::BattleDirect : Handler::None;
        case SkillTarget::NOTARGET: return inBattle ? Handler::BattleDirect : Handler::Party;
    }
    return Handler::None;
}

// Each skill the rules match by name must reach the handler that knows its name, and sit in
// the slot whose numbers the rule reads (-1: the rules read no slot of it). Unchecked is a
// place where the rules have no effect for it either way.
TEST_F(ShippedTablesTest, NamedSkillsSitInTheirSlotsAndReachTheirHandlers) {
    constexpr auto Unchecked = std::optional<Handler>();
    const struct {
        const char* chara;
        int slot;
        const char* name;
        std::optional<Handler> battle;
        std::optional<Handler> field;
    } skills[] = {
        {"lume", 0, "厄神パンチ", Handler::EnemyPick, Unchecked},
        {"lume", -1, "厄神の加護", Handler::BattleDirect, Unchecked},
        {"lume", -1, "厄払い", Unchecked, Handler::AllyOne},
        {"vekkel", -1, "焼き芋差し入れ", Handler::AllyOne, Handler::AllyOne},
        {"vekkel", -1, "フロアサーチ", Unchecked, Handler::Party},
        {"zelbra", 0, "ラッキーフィスト", Handler::EnemyPick, Unchecked},
        {"zelbra", 1, "ミッシングパワー", Handler::BattleDirect, Unchecked},
        {"zelbra", 2, "ぶん回し", Handler::BattleDirect, Unchecked},
        {"tarvessa", 0, "祟りの雨", Handler::BattleDirect, Unchecked},
        {"tarvessa", -1, "幸運の道標", Unchecked, Handler::Party},
        {"tarvessa", -1, "大豊作", Unchecked, Handler::Party},
        {"qorwen", -1, "ステルスダッシュ", Handler::BattleDirect, Unchecked},
        {"qorwen", 1, "鉄の輪", Handler::EnemyPick, Unchecked},
        {"qorwen", -1, "蛙の守り", Handler::AllyOne, Unchecked},
        {"bexoli", 0, "ガルヴォ酔拳", Handler::EnemyPick, Unchecked},
        {"bexoli", -1, "甘い香り", Handler::None, Handler::Party},
        {"bexoli", 2, "ガルヴォの秘薬", Handler::AllyOne, Handler::AllyOne},
        {"dravix", 0, "破砕掌", Handler::EnemyPick, Unchecked},
        {"dravix", -1, "紅返し", Handler::BattleDirect, Unchecked},
        {"dravix", 2, "龍の呼法", Handler::BattleDirect, Unchecked},
        {"morqetta", 0, "総回診", Handler::Party, Handler::Party},
        {"morqetta", 1, "執刀乱舞", Handler::BattleDirect, Unchecked},
        {"morqetta", -1, "脱兎の如く", Handler::BattleDirect, Unchecked},
        {"perumo", 0, "ぺるもウィング", Handler::EnemyPick, Unchecked},
        {"perumo", -1, "ぺるも鑑定眼", Handler::BattleDirect, Handler::Party},
        {"perumo", -1, "ぺるも偵察", Unchecked, Handler::Party},
        {"pinkzelbra", 0, "ガルヴィンエイド", Handler::AllyOne, Handler::AllyOne},
        {"pinkzelbra", -1, "ちびゼルブラ隠密部隊", Handler::EnemyPick, Unchecked},
        {"pinkzelbra", 2, "ちびゼルブラ突撃部隊", Handler::Party, Handler::Party},
    };
    for (const auto& expected : skills) {
        const CharaDef* chara = data->GetCbd(expected.chara);
        ASSERT_NE(chara, nullptr) << expected.chara;
        const auto& held = chara->GetSkills();
        const auto it = std::find_if(held.begin(), held.end(),
                                     [&](const SkillDef& s) { return s.name == expected.name; });
        if (it == held.end()) {
            ADD_FAILURE() << expected.chara << " does not hold " << expected.name;
            continue;
        }
        if (expected.slot >= 0) {
            EXPECT_EQ(it - held.begin(), expected.slot) << expected.name;
        }
        if (expected.battle) {
            EXPECT_EQ(RouteOf(*it, true), *expected.battle) << expected.name << " in battle";
        }
        if (expected.field) {
            EXPECT_EQ(RouteOf(*it, false), *expected.field) << expected.name << " exploring";
        }
    }
    // The mechanic's cracking is her second skill, used only from the box window.
    const CharaDef* vekkel = data->GetCbd("vekkel");
    EXPECT_EQ(vekkel->GetFullName(), "ドルンべっける");
    EXPECT_EQ(vekkel->GetSkills()[1].use, SkillUse::EXTRA);
}

// Messages and notes of the game spell out these names; the tables must show the same.
TEST_F(ShippedTablesTest, NamesTheGameSpellsOutMatchTheTables) {
    EXPECT_EQ(data->GetIBD("cookie")->GetName(), "クッキー");        // "…はクッキーになった。"
    EXPECT_EQ(data->GetIBD("bigonigiri")->GetName(), "巨大おにぎり");  // "…は巨大おにぎりになった。"
    EXPECT_EQ(data->GetEbd("dorunperumo")->GetName(), "ドルンぺるも");  // the member change unlock note
}

// Some rules use a fixed number, or another skill's number, where the description shows the
// skill's own: the two must agree, or the player reads a number the game does not use.
TEST_F(ShippedTablesTest, SkillDescriptionsShowTheNumbersTheRulesUse) {
    const auto skill = [](const char* chara, int slot) -> const SkillDef& {
        return data->GetCbd(chara)->GetSkills()[static_cast<std::size_t>(slot)];
    };
    EXPECT_EQ(skill("lume", 2).value, 20) << "厄払い heals its user 20";
    EXPECT_EQ(skill("qorwen", 0).value, 30) << "ステルスダッシュ gives 30 steps without encounters";
    // ちびゼルブラ隠密部隊 strikes with the rate of its holder's first skill.
    EXPECT_EQ(skill("pinkzelbra", 1).rate, skill("pinkzelbra", 0).rate);
}

// The character line and the skill lines have exactly their cells (a comma in a description
// would cut it short unseen). Line 4 + k belongs to talk situation k; its first cell names the
// situation for whoever edits the table, so a missing or swapped line shows here.
TEST(ShippedTableShapes, CharacterTablesHoldTheirLinesInOrder) {
    const char* kinds[] = {"LETSGO",    "WALK",        "WALK_PINCH",   "ATTACK",    "DAMAGE",     "TURN",
                           "TURN_PINCH", "DOWN",       "ITEM",         "TRAP",      "ESCAPE",     "WIN",
                           "WIN_PINCH", "ITEMTHROW",   "SKILL_A",      "SKILL_B",   "SKILL_C",    "SUBSC",
                           "EQUIP",     "EAT_PLUS",    "EAT_MINUS",    "EAT_EVEN",  "DISC_USE",   "DISC_THROW",
                           "CANTMCHANGE", "GUARD",     "RECEIVE_HEAL", "CARD_USE",  "RETURNHOME"};
    for (const auto& id : CharaIds::ids) {
        const std::string table = std::string(MasterDataTables::kCharaTablePrefix) + std::string(id);
        const std::string text = MustRead(table);
        const auto lines = TableReader::SplitLines(text);
        ASSERT_EQ(lines.size(), 4u + std::size(kinds)) << table;
        EXPECT_EQ(TableReader::SplitCells(lines[0]).size(), 6u) << table << " line 1";
        for (std::size_t k = 1; k <= 3; ++k) {
            EXPECT_EQ(TableReader::SplitCells(lines[k]).size(), 8u) << table << " line " << k + 1;
        }
        for (std::size_t k = 0; k < std::size(kinds); ++k) {
            const auto cells = TableReader::SplitCells(lines[4 + k]);
            EXPECT_EQ(cells[0], kinds[k]) << table << " line " << 5 + k;
            EXPECT_GE(cells.size(), 3u) << table << " line " << 5 + k << ": several lines to choose from";
        }
    }
}

// A text read by the tables' reading rules (UTF-8 included), without a header line; an
// empty text, with a failure, when it breaks them.
std::unique_ptr<TableReader> ReadRows(const std::string& path) {
    const std::string text = MustRead(path);
    try {
        return std::make_unique<TableReader>(path, text, false);
    } catch (const DataTableError& error) {
        ADD_FAILURE() << error.what();
        return std::make_unique<TableReader>(path, "", false);
    }
}

// Event pages: a speaker the event window knows and a text; how-to entries: a title and a
// body with no comma in it (a comma would cut the body short).
TEST(ShippedTableShapes, EventsAndHowtoPagesKeepTheirFormat) {
    for (const char* name : kEvents) {
        const std::string path = std::string("data/event/event_") + name;
        const auto reader = ReadRows(path);
        const auto& rows = reader->Rows();
        EXPECT_FALSE(rows.empty()) << path;
        for (const auto& row : rows) {
            const auto& cells = row.Cells();
            ASSERT_EQ(cells.size(), 2u) << path << " line " << row.Line();
            EXPECT_TRUE(cells[0] == "ルメちゃん" || cells[0] == "べっける") << path << " line " << row.Line();
            EXPECT_FALSE(cells[1].empty()) << path << " line " << row.Line();
        }
    }
    for (const char* topic : kHowtoTopics) {
        const std::string path = std::string("data/howto/howto_") + topic;
        const auto reader = ReadRows(path);
        const auto& rows = reader->Rows();
        EXPECT_FALSE(rows.empty()) << path;
        for (const auto& row : rows) {
            const auto& cells = row.Cells();
            ASSERT_EQ(cells.size(), 2u) << path << " line " << row.Line();
            EXPECT_FALSE(cells[0].empty() || cells[1].empty()) << path << " line " << row.Line();
        }
    }
}

// One name for one thing across tables, events and how-to pages: the words on the left are
// written as the game's own word on the right everywhere the player reads.
TEST(ShippedTableShapes, PlayerTextsUseTheGamesOwnTerms) {
    const struct {
        const char* avoid;
        const char* use;
    } terms[] = {{"クリティカル", "会心"}, {"強化値", "補正値"}, {"解錠", "開錠"}, {"鍛冶屋", "合成屋"}, {"だんご", "団子"}};
    std::vector<std::string> paths = {std::string(MasterDataTables::kMemoryTable),
                                      std::string(MasterDataTables::kItemTable),
                                      std::string(MasterDataTables::kEquipmentTable),
                                      std::string(MasterDataTables::kEnemyTable)};
    for (const auto& id : CharaIds::ids) {
        paths.push_back(std::string(MasterDataTables::kCharaTablePrefix) + std::string(id));
    }
    for (const char* name : kEvents) {
        paths.push_back(std::string("data/event/event_") + name);
    }
    for (const char* topic : kHowtoTopics) {
        paths.push_back(std::string("data/howto/howto_") + topic);
    }
    for (const auto& path : paths) {
        const std::string text = MustRead(path);
        for (const auto& term : terms) {
            EXPECT_EQ(text.find(term.avoid), std::string::npos)
                << path << " says " << term.avoid << " where the game says " << term.use;
        }
    }
}

}  // namespace
