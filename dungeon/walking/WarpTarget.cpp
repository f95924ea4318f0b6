/*
 * Picks the cell a warp lands on, either a random open one or the one holding the stairs or
 * teleporter. Both functions only read the grid; moving the party is left to the caller.
 */
#include "dungeon/walking/WarpTarget.h"

#include "dungeon/map/Shuffle.h"
#include "engine/core/Random.h"

std::optional<CellPos> WarpTarget::RandomCell(const std::vector<std::vector<MapCell>>& grid, engine::Random& random) {
    std::vector<const MapCell*> open;
    for (const auto& row : grid)
        for (const MapCell& cell : row)
            if (cell.isOpen) open.push_back(&cell);
    // An empty list would leave the draw below nothing to index.
    if (open.empty()) return std::nullopt;
    Shuffle(open, kShuffleRounds, random);
    const MapCell& pick = *open[static_cast<std::size_t>(random.Range(0, static_cast<int>(open.size())))];
    return CellPos{pick.y, pick.x};
}

CellPos WarpTarget::StairCell(const std::vector<std::vector<MapCell>>& grid, int rows, int columns) {
    // This corner is the answer when the searched area holds neither kind.
    CellPos target{0, 0};
    for (int r = 0; r < rows && r < static_cast<int>(grid.size()); ++r) {
        const auto& row = grid[static_cast<std::size_t>(r)];
        for (int c = 0; c < columns && c < static_cast<int>(row.size()); ++c) {
            const CellKind kind = row[static_cast<std::size_t>(c)].kind;
            if (kind == CellKind::STEP || kind == CellKind::TELEPORTER) {
                target = {r, c};
                break;
            }
        }
    }
    return target;
}
