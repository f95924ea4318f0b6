// The look of one minimap chip: a pure function of the cell and whether the party stands on
// it. A closed or unrevealed cell shows no chip; the party's cell is yellow whatever it
// holds; every other revealed cell takes the colour of what stands on it. The dungeon
// entrance shows the chip's own colour, so it gets that colour back once the party steps off.
#pragma once
#include "core/player/MapCell.h"
#include "dungeon/map/MapChipTemplate.h"
#include "engine/render/Color.h"

struct ChipLook {
    bool shown = false;
    engine::Color color = MapChipTemplate::kOwnColor;

    constexpr bool operator==(const ChipLook&) const = default;
};

class MiniMapChip {
public:
    static constexpr engine::Color kParty{1.0f, 1.0f, 0.0f, 0.8f};

    static ChipLook Look(const MapCell& cell, bool partyHere);
    // The colour of a revealed cell that the party is not on, by what stands there.
    static engine::Color KindColor(CellKind kind, bool visited);
};
