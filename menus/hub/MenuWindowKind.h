// The menu hub's enums; their value order is fixed. MenuWindowKind: the window in front.
// MenuNotice: the one-shot notice the dungeon scene and the battle read. ItemWindowMode: what
// the item window is open for.
#pragma once

enum class MenuWindowKind : int {
    NONE = 0,
    ITEM,
    CUSTOMEQUIP,
    STATUS,
    PSKILL,
    USKILL,
    USKILL_CHARASELECT,  // declared, never set
    BANK,
    WAREHOUSE,
    MEMBERCHANGE,
    FORGE,
    SHOP,
    VEKKEL,
    SYSTEM,
};

enum class MenuNotice : int {
    NONE = 0,
    START,
    CLOSE,
    SHUTDOWN,
    EXTRA,
    USKILL_ONE,
    USKILL_ALL,
    USKILL_BATTLEALLYONE,
};

enum class ItemWindowMode : int {
    BAG = 0,
    WAREHOUSE,
    SET_MEMORY,
    BAGTOWARE,
    FORGE_BASE,
    FORGE_MATERIAL,
    SHOP_BUY,
    SHOP_SELL,
};
