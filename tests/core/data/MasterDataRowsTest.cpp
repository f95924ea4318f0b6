// How single table rows become records: floor enemy and boss runs, drop cells, flags,
// comment rows, order numbers and tables that hold only their header.
#include <gtest/gtest.h>

#include "core/data/DefinitionReader.h"

namespace {

// Six cells come before the enemy run, so a test can finish a row after "x,10,4,1,1,2," and its
// own text begins at the seventh cell.
const std::string kFloorHeader = "name,size,rooms,ex,fill,rarity,enemies\n";

TEST(MasterDataRowsTest, FloorEnemyAndBossRuns) {
    struct Case {
        std::string cells;
        std::vector<std::string> enemies;
        std::vector<std::string> bosses;
    };
    // An empty cell ends the reading of the row: "a,,//BOSS,c" gives no boss because the marker
    // after the gap is not reached, and in "a,//BOSS,c,,d" the d is lost.
    const std::vector<Case> cases{
        {"a,b,//BOSS,c", {"a", "b"}, {"c"}},
        {"a,,//BOSS,c", {"a"}, {}},
        {"//BOSS,c", {}, {"c"}},
        {"a,//BOSS,c,,d", {"a"}, {"c"}},
        {"a,b", {"a", "b"}, {}},
        {"a,b,", {"a", "b"}, {}},
        {"//BOSS", {}, {}},
    };
    for (const auto& c : cases) {
        const auto floors = DefinitionReader::ReadFloors("f", kFloorHeader + "x,10,4,1,1,2," + c.cells + "\n");
        ASSERT_EQ(floors.size(), 1u);
        EXPECT_EQ(floors[0].GetEnemyTable(), c.enemies) << c.cells;
        EXPECT_EQ(floors[0].GetBossList(), c.bosses) << c.cells;
    }
    const auto bare = DefinitionReader::ReadFloors("f", kFloorHeader + "x,10,4,1,1,2\n");
    EXPECT_TRUE(bare[0].GetEnemyTable().empty());
    EXPECT_TRUE(bare[0].GetBossList().empty());
}

TEST(MasterDataRowsTest, FlagsAreTrueOnlyForExactlyOne) {
    // The cell is compared as text, not as a number, so "01", "+1" and "1 " are false although
    // each could be parsed as one.
    for (const std::string cell : {"0", "01", "true", "1 ", "", "+1"}) {
        const auto floors = DefinitionReader::ReadFloors("f", kFloorHeader + "x,10,4,1," + cell + ",2,a\n");
        EXPECT_FALSE(floors[0].GetFillMap()) << cell;
        const auto memories = DefinitionReader::ReadMemories("m", "h\nM,m,1," + cell + ",-1,0,0,d\n");
        EXPECT_FALSE(memories[0].GetFlag()) << cell;
    }
    EXPECT_TRUE(DefinitionReader::ReadFloors("f", kFloorHeader + "x,10,4,1,1,2,a\n")[0].GetFillMap());
}

TEST(MasterDataRowsTest, DropCellsOtherThanADashAreDrops) {
    const std::string header = "name,id,element,hp,atk,def,money,d1,d2,d3,d4,description,special\n";
    const auto none = DefinitionReader::ReadEnemies("e", header + "E,e,無,5,1,1,1,-,-,-,-,d,\n");
    EXPECT_TRUE(none[0].GetDrops().empty());
    EXPECT_EQ(none[0].GetElement(), Element::NONE);
    // Dashes leave no holes in the list: the cells "-,x,-,y" give two drops, x then y. The unknown
    // element word falls back to KAMI without an error.
    const auto some = DefinitionReader::ReadEnemies("e", header + "E,e,謎,5,1,1,1,-,x,-,y,d,s@n2\n");
    EXPECT_EQ(some[0].GetDrops(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(some[0].GetElement(), Element::KAMI);
    EXPECT_EQ(some[0].GetSpecialText(), "s\n2");
}

TEST(MasterDataRowsTest, CommentRowsTakeNoOrderNumber) {
    int next = 0;
    // Numbering starts at the passed 7, and next receives the number after the last one used. The
    // middle row counts as a comment although its slashes stand inside the cell, so B gets 8 and
    // next ends at 9.
    const auto equipment = DefinitionReader::ReadEquipment(
        "q", "h\nA,a,武器,0,1,0,0,0,-,d,0-1\nx///x\nB,b,防具,0,1,0,0,0,-,d,2-2\n", 7, next);
    ASSERT_EQ(equipment.size(), 2u);
    EXPECT_EQ(equipment[0].GetOrder(), 7);
    EXPECT_EQ(equipment[1].GetOrder(), 8);
    EXPECT_EQ(next, 9);
}

// An empty table is no error at this level; the readers return an empty list, whether the header
// ends with a line feed, "\r\n" or nothing, or is missing as in the floor text. The number for the
// next order stays at the start value 4.
TEST(MasterDataRowsTest, HeaderOnlyTablesGiveEmptyLists) {
    int next = 4;
    EXPECT_TRUE(DefinitionReader::ReadMemories("m", "h").empty());
    EXPECT_TRUE(DefinitionReader::ReadItems("i", "h\n", 4, next).empty());
    EXPECT_EQ(next, 4);
    EXPECT_TRUE(DefinitionReader::ReadEquipment("q", "h\r\n", 4, next).empty());
    EXPECT_TRUE(DefinitionReader::ReadEnemies("e", "h\n").empty());
    EXPECT_TRUE(DefinitionReader::ReadFloors("f", "").empty());
}

}  // namespace
