/*
 * Turns a scene state into its name by using the value as a table index, so the names must stand
 * in the enum's order.
 */
#include "dungeon/walking/DungeonState.h"

#include <array>

std::string_view StateName(DungeonState s) {
    static constexpr std::array<std::string_view, 21> kNames{
        "WAIT",     "MAIN",        "INMENUS",    "CHOOSE",          "STATUSMENU",  "PSKILLVIEW",  "USKILLVIEW",
        "CUSTOMEQUIP_MAIN", "CUSTOMEQUIP_ITEM", "ENCOUNTING", "BATTLE", "STEPCHECK", "TRESUREBOX", "EXITCHECK",
        "GOTODUNGEON", "MOVING", "GOINGDUNGEON", "TELEPORTERCHECK", "ENDCHECK", "EVENT", "REVIEW"};
    // A negative value becomes a huge unsigned index, so this one comparison catches it too.
    const auto i = static_cast<std::size_t>(s);
    return i < kNames.size() ? kNames[i] : std::string_view("?");
}
