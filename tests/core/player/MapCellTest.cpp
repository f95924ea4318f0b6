// Map cells: the values of a fresh cell and the stored form of the cell and its item.
#include <gtest/gtest.h>

#include "core/save/JsonRecord.h"
#include "core/player/MapCell.h"

namespace {

TEST(MapCellTest, ResetAndStoredForm) {
    MapCell cell;
    cell.isOpen = cell.isRevealed = cell.isVisited = cell.isLocked = true;
    cell.kind = CellKind::TELEPORTER;
    cell.x = 4;
    cell.y = 9;
    cell.boxRarity = 3;
    cell.unlockRate = 20;
    cell.item.ID = "cookie";
    cell.SetIsBranch(true);
    cell.SetWallShape(3);
    cell.SetWallRotation(2);
    EXPECT_EQ(JsonRecord::ToText(cell),
              R"({"isOpen":true,"isRevealed":true,"isVisited":true,"kind":11,"x":4,"y":9,"isLocked":true,)"
              R"("boxRarity":3,"unlockRate":20})");

    const ItemInstance* before = &cell.item;
    cell.Reset();
    EXPECT_EQ(JsonRecord::ToText(cell), JsonRecord::ToText(MapCell()));
    EXPECT_EQ(cell.unlockRate, 100);
    EXPECT_EQ(cell.x + cell.y + cell.GetWallShape() + cell.GetWallRotation(), 0);
    EXPECT_FALSE(cell.GetIsBranch());
    EXPECT_TRUE(cell.item.IsEmpty());
    EXPECT_EQ(&cell.item, before);  // the cell still owns its item, now empty
    EXPECT_FALSE(cell.GetFloorObject());

    auto read = JsonRecord::FromText<MapCell>(R"({"kind":3,"isOpen":true})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->kind, CellKind::ITEM);
    EXPECT_EQ(read->unlockRate, 100);
}

}  // namespace
