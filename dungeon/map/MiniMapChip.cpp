/*
 * Decides whether a minimap chip is shown and in which colour. Look settles the cases in order,
 * closed, party, unrevealed, and only then asks KindColor, so the kind of an unrevealed cell does
 * not show on the map.
 */
#include "dungeon/map/MiniMapChip.h"

ChipLook MiniMapChip::Look(const MapCell& cell, bool partyHere) {
    if (!cell.isOpen) return {};
    // This is tested before isRevealed, so the party's chip shows even on an open cell that is not
    // revealed yet.
    if (partyHere) return {true, kParty};
    if (!cell.isRevealed) return {};
    return {true, KindColor(cell.kind, cell.isVisited)};
}

engine::Color MiniMapChip::KindColor(CellKind kind, bool visited) {
    switch (kind) {
        // Visits matter only for empty cells: blue once visited, green before.
        case CellKind::NONE: return visited ? engine::Color{0.0f, 0.0f, 1.0f, 0.5f} : engine::Color{0.0f, 0.7f, 0.0f, 0.5f};
        case CellKind::STEP: return {0.9f, 1.0f, 0.9f, 0.8f};
        case CellKind::BOX: return {1.0f, 0.5f, 0.0f, 0.8f};
        case CellKind::ITEM: return {0.0f, 1.0f, 1.0f, 0.8f};
        case CellKind::BANK: return {0.8f, 0.8f, 0.0f, 0.8f};
        case CellKind::WAREHOUSE: return {1.0f, 0.0f, 1.0f, 0.8f};
        case CellKind::MEMBERCHANGE: return {1.0f, 0.8f, 0.8f, 0.8f};
        case CellKind::FORGE: return {0.7f, 0.7f, 0.7f, 0.8f};
        case CellKind::SHOP: return {0.5f, 0.8f, 1.0f, 0.8f};
        case CellKind::VEKKEL: return {0.5f, 1.0f, 0.5f, 0.8f};
        case CellKind::TELEPORTER: return {1.0f, 0.5f, 0.8f, 0.8f};
        case CellKind::BOSS: return {1.0f, 0.0f, 0.0f, 0.8f};
        case CellKind::EXIT: return {0.7f, 1.0f, 0.7f, 0.9f};
        case CellKind::GOTODUNGEON: break;
    }
    // The entrance, and a kind no cell should hold, keep the chip's own colour.
    return MapChipTemplate::kOwnColor;
}
