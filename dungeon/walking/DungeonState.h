// The dungeon scene's states; their value order is fixed.
#pragma once
#include <string_view>

enum class DungeonState : int {
    WAIT = 0,
    MAIN,
    INMENUS,
    CHOOSE,
    STATUSMENU,
    PSKILLVIEW,
    USKILLVIEW,
    CUSTOMEQUIP_MAIN,
    CUSTOMEQUIP_ITEM,
    ENCOUNTING,
    BATTLE,
    STEPCHECK,
    TRESUREBOX,
    EXITCHECK,
    GOTODUNGEON,
    MOVING,
    GOINGDUNGEON,
    TELEPORTERCHECK,
    ENDCHECK,
    EVENT,
    REVIEW,
};

std::string_view StateName(DungeonState s);
