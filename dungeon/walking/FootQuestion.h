// The questions the cell underfoot asks: the stairs, the set-out at home, the emergency exit
// and the running teleporter, each with the state the scene waits in, the text and the
// labels of the three answer buttons (an empty label shows no button).
#pragma once
#include <array>
#include <optional>
#include <string>

#include "core/player/CellKind.h"
#include "dungeon/walking/DungeonState.h"

struct FootQuestion {
    DungeonState state = DungeonState::MAIN;
    std::string message;
    std::array<std::string, 3> labels;

    // The question of a stairs, set-out or exit cell; none for every other kind.
    static std::optional<FootQuestion> Of(CellKind kind);
    // The running teleporter: down, home or leave it; only home or leave it on the last
    // floor of this version.
    static FootQuestion Teleporter(bool canGoDown);
};
