// Loading the master data from table texts: list order, order numbers, memory items,
// lookups, and the load-time checks that stop a broken table with one clear message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>
#include <map>
#include <set>

#include "core/data/CharaIds.h"
#include "core/data/DataTableError.h"
#include "core/data/MasterDataChecks.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"

namespace {

// The smallest set of tables that passes every check. Tests change one piece of it.
struct Fixture {
    // The placeholders stand for the row's own numbers: @s is p0, @t is p1 and @n is a line break,
    // so the first row reads 10 and -2. The second row shares its id with the armour in the
    // equipment table, a pairing the checks allow.
    std::string memories =
        "name,id,rank,flag,slot,p0,p1,description\n"
        "攻撃メモリ,atkp1,1,1,-1,10,-2,攻撃+@s@n命中@t\n"
        "堅護メモリ,kengogohu,6,0,1,5,0,守り@s\n";
    // The ranks 0, 1, 5 and 90 are exactly those that a floor with highest rarity 0 asks for.
    // Removing or re-ranking a row here can therefore make every floor of the fixture fail its
    // check.
    std::string items =
        "name,id,category,rank,price,p0,targetAll,special,description\n"
        "クッキー,cookie,データ,0,50,-5,0,回復@s,HPを@s回復@n美味しい\n"
        "解析,analyze,ディスク,1,100,0,0,-,説明\n"
        "帰還,returncode,コード,5,500,0,0,-,説明\n"
        "切符,ticketcode,コード,90,900,0,0,-,説明\n";
    std::string equipment =
        "name,id,category,rank,price,p0,p1,limit,special,description,slots\n"
        "///武器,,,,\n"
        "桃の剣,momosword,武器,0,300,12,90,5,攻撃@s,剣@n攻撃@s,1-3\n"
        "///防具\n"
        "堅護符,kengogohu,防具,1,400,-8,10,3,-,鎧,0-0\n";
    // The slime row ends in a comma because its thirteenth cell, the special text, is empty. Its
    // two drops name one item and one memory, so the drop check has to know the ids of both
    // tables.
    std::string enemies =
        "name,id,element,hp,atk,def,money,d1,d2,d3,d4,description,special\n"
        "スライム,slime,妖,10,3,1,5,cookie,atkp1,-,-,ぷるぷる@n跳ねる,\n"
        "ボス,boss,鬼,90,9,9,99,-,-,-,-,強い,特別\n";
    std::vector<std::string> floorRows = std::vector<std::string>(15, "f,10,4,1,1,0,slime");
    bool floorHeader = true;
    std::map<std::string, std::string> charas;
    // Collects each id that the loader passes to the charaTable callback, in call order, including
    // ids for which no table is found.
    std::vector<std::string> asked;

    Fixture() {
        // Floors 4, 9 and 14 are boss floors and must list one to three bosses. Their fill cell is
        // 0 while the other rows have 1, so the tests can see both values of the flag.
        for (int f : {4, 9, 14}) floorRows[static_cast<std::size_t>(f)] = "f,10,4,1,0,0,slime,//BOSS,boss";
        for (auto id : CharaIds::ids) charas[std::string(id)] = Chara(std::string(id));
    }

    static std::string Chara(const std::string& id) {
        std::string text = "フル" + id + "," + id + "," + id + ",人,-,説明@n二行\n";
        text += "0,攻撃技,3,戦闘,敵単体,30,1.5,@s倍の@f\n";
        text += "1,回復技,2,両方,味方単体,20,0,回復@s\n";
        text += "2,探索技,1,探索,なし,0,0,探索\n";
        // All 29 situations, 0 to 28, must be present. Dropping the last line alone makes the load
        // fail as a short table.
        for (int k = 0; k < 29; ++k) text += std::to_string(k) + ",台詞" + std::to_string(k) + ",\n";
        return text;
    }

    std::string Floors() const {
        std::string text = floorHeader ? "name,size,rooms,ex,fill,rarity,enemies\n" : "";
        for (const auto& row : floorRows) text += row + "\n";
        return text;
    }

    MasterDataTables::Sources Sources() {
        MasterDataTables::Sources s{memories, items, equipment, enemies, Floors(), {}};
        // The callback keeps a pointer to this fixture, so the fixture must outlive the load that
        // uses the returned sources. An empty optional tells the loader that the table does not
        // exist, which is different from an empty text.
        s.charaTable = [this](std::string_view id) -> std::optional<std::string> {
            asked.emplace_back(id);
            const auto it = charas.find(std::string(id));
            if (it == charas.end()) return std::nullopt;
            return it->second;
        };
        return s;
    }
};

// TryLoad returns the error message, or an empty string on success. The assertion stops the test
// at once on a failed load, since the lookups below are dereferenced without a null check.
TEST(MasterDataTest, LoadsEveryListInTableOrder) {
    Fixture fx;
    MasterDataTables data;
    ASSERT_EQ(data.TryLoad(fx.Sources()), "");

    // Item rows, equipment rows (comment rows skipped), then one item per memory.
    std::vector<std::string> ids;
    std::vector<int> orders;
    for (const auto& item : data.GetIbdList()) {
        ids.push_back(item.id);
        orders.push_back(item.order);
    }
    // kengogohu appears twice, once as the armour and once as the item made from the memory. The
    // order numbers run on across the three sources: 0 to 3 for items, 4 and 5 for equipment, 6
    // and 7 for memories.
    EXPECT_EQ(ids, (std::vector<std::string>{"cookie", "analyze", "returncode", "ticketcode", "momosword",
                                             "kengogohu", "atkp1", "kengogohu"}));
    EXPECT_EQ(orders, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(data.GetSbd()[1].GetIndex(), 1);

    // The id in two tables is found in the equipment table first; memories by their own lookup.
    EXPECT_EQ(data.GetIBD("kengogohu")->GetCategory(), ItemCategory::ARMOR);
    EXPECT_EQ(data.GetSbd("kengogohu")->GetSlot(), 1);
    // Ids are matched with their case, and an unknown id gives a null pointer instead of an error.
    EXPECT_EQ(data.GetIBD("Cookie"), nullptr);
    EXPECT_EQ(data.GetEbd("boss")->GetSpecialText(), "特別");
    EXPECT_EQ(data.GetCbd("perumo")->GetFullName(), "フルperumo");
    EXPECT_EQ(data.GetCharaAt(9)->GetId(), "pinkzelbra");
    // There are ten characters, numbered 0 to 9, so 10 is the first number past the end and gives
    // null.
    EXPECT_EQ(data.GetCharaAt(10), nullptr);
    EXPECT_EQ(data.GetDfd().size(), 15u);
    EXPECT_EQ(data.GetDfd()[4].GetBossList(), std::vector<std::string>{"boss"});

    // Character tables are asked for by id in character-number order.
    EXPECT_EQ(fx.asked, std::vector<std::string>(CharaIds::ids.begin(), CharaIds::ids.end()));
}

TEST(MasterDataTest, ReadsCellsIntoTheirFields) {
    Fixture fx;
    MasterDataTables data;
    data.Load(fx.Sources());

    const ItemDef& cookie = *data.GetIBD("cookie");
    EXPECT_EQ(cookie.GetParams(), (std::array<int, 2>{-5, 0}));
    // The item text shows the amount without its sign: p0 is -5, yet @s becomes 5. The parameter
    // itself keeps the minus. A memory text keeps the sign, as the -2 further down shows.
    EXPECT_EQ(cookie.GetSpecialText(), "回復5");
    EXPECT_EQ(cookie.GetDescription(), "HPを5回復\n美味しい");

    const ItemDef& sword = *data.GetIBD("momosword");
    EXPECT_EQ(sword.GetParams(), (std::array<int, 2>{12, 90}));
    EXPECT_EQ(sword.GetLimitBase(), 5);
    EXPECT_EQ(sword.GetSlotMin(), 1);
    EXPECT_EQ(sword.GetSlotMax(), 3);
    EXPECT_EQ(sword.GetDescription(), "剣\n攻撃12");
    // The lookup finds the armour here, not the memory item of the same id. Its "-" cell stays a
    // literal dash and is not turned into an empty text.
    EXPECT_EQ(data.GetIBD("kengogohu")->GetSpecialText(), "-");

    // The memory and its item show the same filled text; the item also carries the slot note.
    const MemoryDef& atk = *data.GetSbd("atkp1");
    EXPECT_TRUE(atk.GetFlag());
    EXPECT_EQ(atk.GetDescription(), "攻撃+10\n命中-2");
    const ItemDef& atkItem = *data.GetIBD("atkp1");
    EXPECT_EQ(atkItem.GetCategory(), ItemCategory::MEMORY);
    EXPECT_EQ(atkItem.GetDescription(), "攻撃+10\n命中-2");
    EXPECT_EQ(atkItem.GetPrice(), 400);
    EXPECT_EQ(atkItem.GetParams(), (std::array<int, 2>{10, -2}));
    EXPECT_EQ(atkItem.GetSpecialText(), "");
    // Taken from the end of the list because GetIBD("kengogohu") returns the armour, which comes
    // earlier. This memory has slot 1 and gets the coloured note before its description; atkp1 has
    // slot -1 and gets none. The price 1000 follows from rank 6.
    const ItemDef& guardItem = data.GetIbdList().back();
    EXPECT_EQ(guardItem.GetPrice(), 1000);
    EXPECT_EQ(guardItem.GetDescription(), "<color=#ff0000ff>防具にセットした時にのみ効果発動。</color>\n守り5");

    const CharaDef& lume = data.GetCbd()[0];
    EXPECT_EQ(lume.GetElement(), Element::HITO);
    EXPECT_EQ(lume.GetDescription(), "説明\n二行");
    EXPECT_EQ(lume.GetSkills()[0].use, SkillUse::BATTLE);
    EXPECT_EQ(lume.GetSkills()[0].target, SkillTarget::ENEMY_ONE);
    // In a skill text @s is the value and @f the rate, so "@s倍の@f" with 30 and 1.5 becomes
    // "30倍の1.5".
    EXPECT_EQ(lume.GetSkills()[0].description, "30倍の1.5");
    EXPECT_EQ(lume.GetTalk(TalkKind::RETURNHOME), "台詞28");

    const EnemyDef& slime = *data.GetEbd("slime");
    EXPECT_EQ(slime.GetElement(), Element::YOU);
    EXPECT_EQ(slime.GetDrops(), (std::vector<std::string>{"cookie", "atkp1"}));
    EXPECT_EQ(slime.GetDescription(), "ぷるぷる\n跳ねる");
    EXPECT_TRUE(data.GetDfd()[0].GetFillMap());
    EXPECT_FALSE(data.GetDfd()[4].GetFillMap());
}

TEST(MasterDataTest, MemoryItemPriceByRank) {
    // Up to rank 9 the prices follow 250 + 150 * rank, except that rank 6 costs 1000, the same as
    // rank 5, and not 1150. From rank 10 they start again at 250 and rise by 300: rank 12 gives
    // 250 + 2 * 300 = 850.
    const std::map<int, int> prices{{0, 250},  {1, 400},  {2, 550},  {3, 700},  {4, 850},
                                    {5, 1000}, {6, 1000}, {7, 1300}, {8, 1450}, {9, 1600},
                                    {10, 250}, {11, 550}, {12, 850}, {16, 2050}};
    for (const auto& [rank, price] : prices) EXPECT_EQ(MasterDataTables::MemoryItemPrice(rank), price) << rank;
}

TEST(MasterDataTest, BossFloorsFloorLimitAndCaretRemoval) {
    for (int floor : {4, 9, 14, 19, 24, 29, 34, 39}) EXPECT_TRUE(MasterDataTables::IsBossFloor(floor)) << floor;
    // The values -1 and -6 would fall on the five-floor pattern if it were continued below zero,
    // and 44 if it were continued upward. They pin the rule to the range 4 to 39.
    for (int floor : {-1, 0, 3, 5, 40, 44, -6}) EXPECT_FALSE(MasterDataTables::IsBossFloor(floor)) << floor;
    EXPECT_EQ(MasterDataTables::GetMaxFloorOnCurrentVersion(), 15);
    EXPECT_EQ(MasterDataTables::RemUes("ht^tps://^a^^b^"), "https://ab");
}

// One way to break the fixture and the error it must cause. The line counts from 1, and 0 means
// that the fault belongs to the table as a whole, such as a missing table or too few floors.
struct Violation {
    const char* name;
    std::function<void(Fixture&)> breakIt;
    std::string table;
    int line;
    std::string rule;  // a part of the message
};

TEST(MasterDataTest, BrokenTablesStopLoadingWithOneMessageAndKeepTheLists) {
    // Changes only the first match. The assertion guards against a case that silently changes
    // nothing after an edit of the fixture; it leaves just this lambda, so the case then goes on
    // with unbroken tables and fails again as "loaded".
    const auto replace = [](std::string& text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    // Messages count cells from 0 but lines and bytes from 1: the rank is the fourth column and is
    // called cell 3. In the boss row 34 bytes stand before the description, so its broken first
    // byte is byte 35. When one id stands in two tables, the later one is blamed and the message
    // names the earlier place. A floor's map size is checked before its rooms, so "f,33,3" is
    // reported for its size although three rooms are too few as well.
    const std::vector<Violation> cases{
        {"short memory row", [&](Fixture& f) { replace(f.memories, ",10,-2,攻撃+@s@n命中@t", ",10"); },
         "data/memorydata", 2, "short row"},
        {"bad rank", [&](Fixture& f) { replace(f.items, "解析,analyze,ディスク,1", "解析,analyze,ディスク,x1"); },
         "data/itemdata", 3, "bad number in cell 3 (rank)"},
        {"slot bounds without a dash", [&](Fixture& f) { replace(f.equipment, ",1-3", ",3"); },
         "data/equipdata", 3, "cell 10 (slots)"},
        {"negative slot bound", [&](Fixture& f) { replace(f.equipment, ",1-3", ",-1-3"); },
         "data/equipdata", 3, "cell 10 (slots)"},
        {"slot bounds reversed", [&](Fixture& f) { replace(f.equipment, ",1-3", ",3-1"); },
         "data/equipdata", 3, "low bound comes first"},
        {"more slots than an item holds", [&](Fixture& f) { replace(f.equipment, ",1-3", ",1-10"); },
         "data/equipdata", 3, "at most 9 memory slots"},
        {"missing character table", [](Fixture& f) { f.charas.erase("dravix"); },
         "data/charabasedata_dravix", 0, "missing character table"},
        {"character id differs from its table", [&](Fixture& f) { replace(f.charas["dravix"], ",dravix,dravix,", ",dravix,drav,"); },
         "data/charabasedata_dravix", 1, "id is \"drav\""},
        {"empty talk situation", [&](Fixture& f) { replace(f.charas["qorwen"], "5,台詞5,\n", "5,,\n"); },
         "data/charabasedata_qorwen", 10, "empty talk situation 5"},
        {"talk situations cut short", [&](Fixture& f) { replace(f.charas["lume"], "28,台詞28,\n", ""); },
         "data/charabasedata_lume", 0, "short table"},
        {"bad skill rate", [&](Fixture& f) { replace(f.charas["vekkel"], "30,1.5", "30,1.5x"); },
         "data/charabasedata_vekkel", 2, "bad number in cell 6 (rate)"},
        {"enemy skill used while exploring", [&](Fixture& f) { replace(f.charas["zelbra"], "戦闘,敵単体", "両方,敵単体"); },
         "data/charabasedata_zelbra", 2, "攻撃技"},
        {"self skill used while exploring", [&](Fixture& f) { replace(f.charas["perumo"], "探索,なし", "探索,自身"); },
         "data/charabasedata_perumo", 4, "探索技"},
        {"enemy below 2 hp", [&](Fixture& f) { replace(f.enemies, "妖,10,", "妖,1,"); },
         "data/enemydata", 2, "base hp 1"},
        {"drop names no item", [&](Fixture& f) { replace(f.enemies, "ボス,boss,鬼,90,9,9,99,-", "ボス,boss,鬼,90,9,9,99,cake"); },
         "data/enemydata", 3, "drop \"cake\""},
        {"empty drop cell", [&](Fixture& f) { replace(f.enemies, "cookie,atkp1,-,-", "cookie,,-,-"); },
         "data/enemydata", 2, "drop \"\""},
        {"duplicate enemy", [&](Fixture& f) { replace(f.enemies, "ボス,boss", "ボス,slime"); },
         "data/enemydata", 3, "already stands in data/enemydata line 2"},
        {"id in item and memory tables", [&](Fixture& f) { replace(f.memories, "atkp1", "cookie"); },
         "data/memorydata", 2, "already stands in data/itemdata line 2"},
        {"shared id three times", [&](Fixture& f) { replace(f.items, "analyze", "kengogohu"); },
         "data/equipdata", 5, "already stands in data/itemdata line 3"},
        {"shared id on a piece that is no armour",
         [&](Fixture& f) { replace(f.equipment, "堅護符,kengogohu,防具", "堅護符,kengogohu,護符"); },
         "data/memorydata", 3, "already stands in data/equipdata line 5"},
        {"floor without enemies", [](Fixture& f) { f.floorRows[2] = "f,10,4,1,1,0"; },
         "data/floordata", 4, "floor 2 lists no enemies"},
        {"floor enemy unknown", [](Fixture& f) { f.floorRows[3] = "f,10,4,1,1,0,slime,bat"; },
         "data/floordata", 5, "enemy \"bat\" of floor 3"},
        {"boss floor without bosses", [](Fixture& f) { f.floorRows[9] = "f,10,4,1,1,0,slime"; },
         "data/floordata", 11, "1 to 3"},
        {"four bosses", [](Fixture& f) { f.floorRows[14] = "f,10,4,1,1,0,slime,//BOSS,boss,boss,boss,boss"; },
         "data/floordata", 16, "with 4 bosses"},
        {"boss unknown", [](Fixture& f) { f.floorRows[4] = "f,10,4,1,1,0,slime,//BOSS,dragon"; },
         "data/floordata", 6, "boss \"dragon\""},
        {"floor with three rooms", [](Fixture& f) { f.floorRows[6] = "f,10,3,1,1,0,slime"; },
         "data/floordata", 8, "room count 3 is too small: a floor needs at least 4 rooms"},
        {"item rarity beyond the table", [](Fixture& f) { f.floorRows[1] = "f,10,4,1,1,5,slime"; },
         "data/floordata", 3, "floor 1 has highest item rarity 5"},
        {"too few floors", [](Fixture& f) { f.floorRows.resize(14); }, "data/floordata", 0, "too few floors"},
        {"empty line among floors", [](Fixture& f) { f.floorRows.insert(f.floorRows.begin() + 1, ""); },
         "data/floordata", 3, "short row"},
        {"no item for the shop's rank", [](Fixture& f) {
             // Highest rarity 1 asks for the ranks 0, 1, 2, 5 and 91. The added rank 2 weapon
             // fills one of the two gaps, so that 91 is the rank the message must name.
             f.floorRows[7] = "f,10,4,1,1,1,slime";
             f.items += "剣2,sword2,武器,2,900,0,0,-,説明\n";
         }, "data/floordata", 9, "rank 91"},
        {"no item for a locked box's rank", [&](Fixture& f) {
             // The reverse of the case above: now rank 91 is supplied and rank 2 is the one left
             // without an item.
             f.floorRows[7] = "f,10,4,1,1,1,slime";
             f.items += "切符2,ticket91,コード,91,900,0,0,-,説明\n";
         }, "data/floordata", 9, "rank 2"},
        // A comma inside a text cell would move the rest of the text into the next cell.
        {"comma in an enemy's description", [&](Fixture& f) { replace(f.enemies, "ぷるぷる@n跳ねる", "ぷるぷる,跳ねる"); },
         "data/enemydata", 2, "long row: 14 cells, the table reads 13"},
        {"comma in a memory's description", [&](Fixture& f) { replace(f.memories, "守り@s", "守り,@s"); },
         "data/memorydata", 3, "long row"},
        {"comma in an item's description", [&](Fixture& f) { replace(f.items, "HPを@s回復@n美味しい", "HPを@s回復,美味しい"); },
         "data/itemdata", 2, "long row"},
        {"comma in a piece's description", [&](Fixture& f) { replace(f.equipment, ",鎧,", ",鎧,重い,"); },
         "data/equipdata", 5, "long row"},
        {"comma in a character's description", [&](Fixture& f) { replace(f.charas["bexoli"], "説明@n二行", "説明,二行"); },
         "data/charabasedata_bexoli", 1, "long row"},
        {"comma in a skill's description", [&](Fixture& f) { replace(f.charas["lume"], "@s倍の@f", "@s倍,@f"); },
         "data/charabasedata_lume", 2, "long row"},
        // Floors the generation and the minimap cannot serve.
        {"map size far too large", [](Fixture& f) { f.floorRows[1] = "f,2000000000,3,1,1,0,slime"; },
         "data/floordata", 3, "map size 2000000000 is out of bounds: a floor is 4 to 32 cells wide"},
        {"map size just too large", [](Fixture& f) { f.floorRows[1] = "f,33,3,1,1,0,slime"; },
         "data/floordata", 3, "map size 33"},
        {"map size too small", [](Fixture& f) { f.floorRows[1] = "f,3,2,1,1,0,slime"; }, "data/floordata", 3,
         "map size 3"},
        {"no rooms", [](Fixture& f) { f.floorRows[6] = "f,10,0,1,1,0,slime"; }, "data/floordata", 8,
         "room count 0 is too small: a floor needs at least 4 rooms"},
        // Text that is not UTF-8, in a header line or a row.
        {"broken UTF-8 in a row", [&](Fixture& f) { replace(f.enemies, "強い", "\xE5\xBC"); },
         "data/enemydata", 3, "invalid UTF-8 at byte 35 of the line (0xE5)"},
        {"broken UTF-8 in a header line", [&](Fixture& f) { f.items.replace(0, 4, "\xFF"); },
         "data/itemdata", 1, "invalid UTF-8 at byte 1"},
        {"broken UTF-8 in a talk line", [&](Fixture& f) { replace(f.charas["vekkel"], "台詞7", "台詞\xC0\xB7"); },
         "data/charabasedata_vekkel", 12, "invalid UTF-8"},
        // Each fault is blamed on its own table, not on the first table that names its ids.
        {"empty memory table", [](Fixture& f) { f.memories = "name,id,rank,flag,slot,p0,p1,description\n"; },
         "data/memorydata", 0, "no rows: the table holds no memories"},
        {"empty item table", [](Fixture& f) { f.items.clear(); }, "data/itemdata", 0, "no rows"},
        {"equipment table of comments only", [](Fixture& f) { f.equipment = "h\n///武器\n"; },
         "data/equipdata", 0, "no rows"},
        {"empty enemy table", [](Fixture& f) { f.enemies = "h\n"; }, "data/enemydata", 0, "no rows"},
        {"item table without its header line", [](Fixture& f) { f.items.erase(0, f.items.find('\n') + 1); },
         "data/itemdata", 1, "the first line reads as a row, not as the header line"},
        {"memory table without its header line", [](Fixture& f) { f.memories.erase(0, f.memories.find('\n') + 1); },
         "data/memorydata", 1, "header line"},
        {"equipment table without its header line",
         [](Fixture& f) { f.equipment = "桃の剣,momosword,武器,0,300,12,90,5,攻撃@s,剣@n攻撃@s,1-3\n"; },
         "data/equipdata", 1, "header line"},
        {"enemy table without its header line", [](Fixture& f) { f.enemies.erase(0, f.enemies.find('\n') + 1); },
         "data/enemydata", 1, "header line"},
        {"floor table without its header line", [](Fixture& f) { f.floorRows.insert(f.floorRows.begin(), "f,10,3,1,1,0,slime"); f.floorHeader = false; },
         "data/floordata", 1, "header line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture good;
        MasterDataTables data;
        // A sound load comes first so that the lists hold something the failed load could damage.
        // Each case uses new fixtures and new data, so no breakage carries over to the next one.
        data.Load(good.Sources());
        Fixture bad;
        c.breakIt(bad);
        try {
            // Load reports a fault by throwing DataTableError, where TryLoad would return its
            // message. Reaching the next line means that the broken table was accepted.
            data.Load(bad.Sources());
            ADD_FAILURE() << "loaded";
        } catch (const DataTableError& e) {
            EXPECT_EQ(e.GetTable(), c.table);
            EXPECT_EQ(e.GetLine(), c.line);
            EXPECT_NE(std::string(e.what()).find(c.rule), std::string::npos) << e.what();
        }
        // A failed load must leave the earlier lists in place: 4 items, 2 pieces of equipment and
        // 2 memory items make 8. Filling the lists before all checks have passed would break this.
        EXPECT_EQ(data.GetIbdList().size(), 8u);
        EXPECT_EQ(data.GetDfd().size(), 15u);
    }
}

TEST(MasterDataTest, KindsBeyondTheAliasesStopLoading) {
    // The number beside each category word is the highest count of items of that category that
    // still loads. One more item must stop the load.
    for (const auto& [word, aliases] : std::vector<std::pair<std::string, int>>{{"データ", 36}, {"ディスク", 43}, {"カード", 37}}) {
        Fixture fx;
        const std::string header = fx.items.substr(0, fx.items.find('\n') + 1);
        std::string rows;
        for (int i = 0; i < aliases; ++i) {
            // The first generated row must be cookie because the slime drops it; without that id
            // the enemy check would fail before the limit is tested. The other ids are k1, k2 and
            // so on, since a repeated id would be rejected.
            std::string id = "cookie";
            if (i > 0) id = std::string("k").append(std::to_string(i));
            rows += "n," + id + "," + word + ",0,1,0,0,-,d\n";
        }
        fx.items = header + "帰還,returncode,コード,5,500,0,0,-,説明\n切符,ticketcode,コード,90,900,0,0,-,説明\n" +
                   "解析,analyze,武器,1,1,0,0,-,d\n" + rows;
        MasterDataTables data;
        EXPECT_EQ(data.TryLoad(fx.Sources()), "") << word;
        fx.items += "n,one_more," + word + ",0,1,0,0,-,d\n";
        const std::string message = data.TryLoad(fx.Sources());
        EXPECT_NE(message.find("line " + std::to_string(aliases + 5)), std::string::npos) << message;
        EXPECT_NE(message.find(std::to_string(aliases) + " aliases"), std::string::npos) << message;
    }
}

// The rows that floor generation can always furnish, and one step past each bound. The
// largest map size is the view's bound, which the reader keeps; generation serves any.
// A room count above the even cells of the floor loads as it stands: the generation cuts it.
TEST(MasterDataTest, MoreRoomsThanEvenCellsLoadForTheGenerationToCut) {
    Fixture fx;
    // An 11 cell wide floor has the even coordinates 0, 2, up to 10, which is 6 per side and 36
    // cells, so 37 rooms is one more than fits. A width of 32 gives 16 * 16 = 256, far below
    // 60000.
    fx.floorRows[6] = "f,11,37,1,1,0,slime";
    fx.floorRows[7] = "f,32,60000,1,1,0,slime";
    MasterDataTables data;
    ASSERT_EQ(data.TryLoad(fx.Sources()), "");
    // The stored count is the one from the table; loading does not lower it to what the floor can
    // hold.
    EXPECT_EQ(data.GetDfd()[6].GetRoomNum(), 37);
    EXPECT_EQ(data.GetDfd()[7].GetRoomNum(), 60000);
}

TEST(MasterDataTest, FloorRowBoundsOfGeneration) {
    const struct {
        int mapSize, rooms, maxRarity;
        bool sound;
    } cases[] = {
        {4, 4, 0, true}, {32, 4, 4, true}, {128, 4, 0, true}, {3, 9, 0, false},
        {22, 3, 2, false}, {12, 5, -1, false}, {12, 5, 5, false},
    };
    for (const auto& c : cases) {
        const FloorDef row(c.mapSize, c.rooms, 2, false, c.maxRarity, {"slime"}, {});
        // An empty text means that the row is sound; otherwise the text describes the problem.
        EXPECT_EQ(MasterDataChecks::FloorGenerationProblem(row).empty(), c.sound)
            << c.mapSize << "/" << c.rooms << "/" << c.maxRarity << ": " << MasterDataChecks::FloorGenerationProblem(row);
    }
}

TEST(MasterDataTest, RanksThatRandomItemsAskFor) {
    using Set = std::set<int>;
    // Each set holds 0, 1, 5 and 90 plus the rarity: 93 for 3, and 89 for -1. For 0, 1 and 3 the
    // low ranks run one past the rarity, so 3 also asks for 4, while for 6 they stop at 6.
    const std::map<int, Set> cases{
        {0, {0, 1, 5, 90}},
        {1, {0, 1, 2, 5, 91}},
        {3, {0, 1, 2, 3, 4, 5, 93}},
        {6, {0, 1, 2, 3, 4, 5, 6, 96}},
        {-1, {-1, 0, 1, 5, 89}},
    };
    for (const auto& [maxRarity, ranks] : cases) {
        EXPECT_EQ(MasterDataChecks::RanksAskedOnFloor(maxRarity), ranks) << maxRarity;
    }
}

TEST(MasterDataTest, ReadsTheTablesFromAnAssetsFolder) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes that run at the same time from writing into
    // each other's folder.
    const fs::path root = fs::temp_directory_path() / ("master_tables_" + std::to_string(::getpid()));
    fs::create_directories(root / "data");
    Fixture fx;
    const auto write = [&](std::string_view path, const std::string& text) {
        // Binary mode keeps the line ends as the fixture has them. The temporary stream closes at
        // the end of the statement, so the file is complete before anything reads it.
        std::ofstream(MasterDataFiles::PathOf(root, path), std::ios::binary) << text;
    };
    write("data/memorydata", fx.memories);
    write("data/itemdata", fx.items);
    write("data/equipdata", fx.equipment);
    write("data/enemydata", fx.enemies);
    write("data/floordata", fx.Floors());
    for (const auto& [id, text] : fx.charas) write("data/charabasedata_" + id, text);

    MasterDataTables data;
    MasterDataFiles::LoadInto(data, root);
    EXPECT_EQ(data.GetCbd().size(), 10u);

    fs::remove(root / "data/charabasedata_morqetta.txt");
    // A missing character table does not stop FromFolder; it surfaces during the load, which
    // returns the message. The text has no line number because the fault concerns the whole table.
    EXPECT_EQ(data.TryLoad(MasterDataFiles::FromFolder(root)),
              "data table data/charabasedata_morqetta: missing character table for \"morqetta\"");
    fs::remove(root / "data/floordata.txt");
    try {
        // A missing floor table is different: FromFolder itself throws, before any load begins.
        MasterDataFiles::FromFolder(root);
        ADD_FAILURE() << "read a missing table";
    } catch (const DataTableError& e) {
        EXPECT_EQ(e.GetTable(), "data/floordata");
        EXPECT_NE(std::string(e.what()).find("cannot read the file"), std::string::npos);
    }
    // Both failures leave the ten characters of the first load in place.
    EXPECT_EQ(data.GetCbd().size(), 10u);
    fs::remove_all(root);
}

}  // namespace
