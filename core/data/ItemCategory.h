// The kinds of item. The values are fixed: saves, icon sheets and sort orders use them.
#pragma once

enum class ItemCategory : int {
    DATA = 0,
    DISC = 1,
    CARD = 2,
    WEAPON = 3,
    ARMOR = 4,
    AMULET = 5,
    CODE = 6,
    MEMORY = 7,
};
