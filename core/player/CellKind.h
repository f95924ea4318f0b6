// What stands on a cell of the floor grid. The numbers are stored in the save.
#pragma once

enum class CellKind : int {
    NONE = 0,
    STEP = 1,
    BOX = 2,
    ITEM = 3,
    BANK = 4,
    GOTODUNGEON = 5,
    WAREHOUSE = 6,
    MEMBERCHANGE = 7,
    FORGE = 8,
    SHOP = 9,
    VEKKEL = 10,
    TELEPORTER = 11,
    BOSS = 12,
    EXIT = 13,
};

// The number of kinds; stored numbers from 0 below it name one.
inline constexpr int kCellKindCount = 14;
