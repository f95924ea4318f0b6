// Breadth-first ways over the floor grid.
#include "tools/playbot/WayFinder.h"

#include <algorithm>
#include <deque>

namespace {
// Finds shortest ways on the floor grid in two passes. Distances floods outwards from the start
// and notes the steps to each cell it reaches; Nearest then picks the closest accepted goal and
// traces back to the start along falling distances. Both passes must apply the same crossing rule,
// or the trace could leave the flooded way. The two tables are read as pairs whose index is the
// facing, so FacingOf depends on their order: index 0 is one column to the west.
constexpr int kRow[4] = {0, -1, 0, 1};
constexpr int kCol[4] = {-1, 0, 1, 0};
}  // namespace

// Takes coordinates beyond the edge, negative ones too, so the searches can probe all four
// neighbours without checking first. The column is checked against its own row's length.
bool WayFinder::Open(Cell c) const {
    if (c.row < 0 || c.row >= static_cast<int>(grid_.size())) return false;
    const auto& row = grid_[static_cast<std::size_t>(c.row)];
    if (c.col < 0 || c.col >= static_cast<int>(row.size())) return false;
    return row[static_cast<std::size_t>(c.col)].isOpen;
}

std::vector<std::vector<int>> WayFinder::Distances(Cell from, const Accept& cross) const {
    std::vector<std::vector<int>> dist(grid_.size());
    for (std::size_t r = 0; r < grid_.size(); ++r) dist[r].assign(grid_[r].size(), -1);
    // From a closed start every distance stays -1, and Nearest then returns an empty way.
    if (!Open(from)) return dist;
    std::deque<Cell> queue{from};
    dist[static_cast<std::size_t>(from.row)][static_cast<std::size_t>(from.col)] = 0;
    while (!queue.empty()) {
        const Cell at = queue.front();
        queue.pop_front();
        const int d = dist[static_cast<std::size_t>(at.row)][static_cast<std::size_t>(at.col)];
        const MapCell& here = grid_[static_cast<std::size_t>(at.row)][static_cast<std::size_t>(at.col)];
        // The way goes on only from the start and from cells that may be crossed; others are
        // reached as ends.
        if (!(at == from) && !cross(here, at)) continue;
        for (int f = 0; f < 4; ++f) {
            const Cell next{at.row + kRow[f], at.col + kCol[f]};
            if (!Open(next)) continue;
            int& slot = dist[static_cast<std::size_t>(next.row)][static_cast<std::size_t>(next.col)];
            // The queue hands out cells in order of distance, so the first visit is already the
            // shortest and later ones are passed over.
            if (slot >= 0) continue;
            slot = d + 1;
            queue.push_back(next);
        }
    }
    return dist;
}

std::vector<WayFinder::Cell> WayFinder::Nearest(Cell from, const Accept& goal, const Accept& cross) const {
    const auto dist = Distances(from, cross);
    Cell best{-1, -1};
    int bestDist = -1;
    for (int r = 0; r < static_cast<int>(grid_.size()); ++r) {
        for (int c = 0; c < static_cast<int>(grid_[static_cast<std::size_t>(r)].size()); ++c) {
            const int d = dist[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // Skips unreached cells (-1) and the start itself (0), so a way that is found has at
            // least two cells, even when the start would satisfy the goal.
            if (d <= 0) continue;
            if (!goal(grid_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], {r, c})) continue;
            // Strictly less: among goals equally far, the first by row and then column is kept.
            if (bestDist < 0 || d < bestDist) {
                bestDist = d;
                best = {r, c};
            }
        }
    }
    if (bestDist < 0) return {};
    // Back from the goal along falling distances; among equal steps the first direction wins,
    // so the way is the same on every run.
    std::vector<Cell> way{best};
    Cell at = best;
    while (!(at == from)) {
        const int d = dist[static_cast<std::size_t>(at.row)][static_cast<std::size_t>(at.col)];
        for (int f = 0; f < 4; ++f) {
            const Cell prev{at.row + kRow[f], at.col + kCol[f]};
            if (!Open(prev)) continue;
            if (dist[static_cast<std::size_t>(prev.row)][static_cast<std::size_t>(prev.col)] != d - 1) continue;
            const MapCell& cell = grid_[static_cast<std::size_t>(prev.row)][static_cast<std::size_t>(prev.col)];
            // A neighbour one step nearer may have been reached only as an end. With the goal at 5
            // and two neighbours at 4, one of them not crossable, the way must come through the
            // other.
            if (!(prev == from) && !cross(cell, prev)) continue;
            at = prev;
            break;
        }
        way.push_back(at);
    }
    std::reverse(way.begin(), way.end());
    return way;
}

// From (3,4) to (3,5) the column grows by one, which gives 2. Cells that are not direct
// neighbours, or are the same, give -1.
int WayFinder::FacingOf(Cell from, Cell to) {
    for (int f = 0; f < 4; ++f)
        if (kRow[f] == to.row - from.row && kCol[f] == to.col - from.col) return f;
    return -1;
}
