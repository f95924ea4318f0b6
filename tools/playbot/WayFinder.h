// The bot's way over a floor grid: a breadth-first search from the party's cell to the
// nearest cell that a goal accepts, through open cells that a filter lets it cross. The grid
// is read whole, seen or not, as a player with the map in hand would plan.
#pragma once
#include <functional>
#include <vector>

#include "core/player/PlayerState.h"

class WayFinder {
public:
    // A cell of the grid by row and column.
    struct Cell {
        int row = 0;
        int col = 0;
        bool operator==(const Cell&) const = default;
    };
    using Accept = std::function<bool(const MapCell&, Cell)>;

    explicit WayFinder(const PlayerState::Grid& grid) : grid_(grid) {}

    // The cells from `from` (first) to the nearest cell `goal` accepts (last); empty when none
    // can be reached. A cell other than the first and the goal is crossed only when open and
    // `cross` accepts it.
    std::vector<Cell> Nearest(Cell from, const Accept& goal, const Accept& cross) const;
    // Steps from `from` to every reachable cell (-1 where none), with the same crossing rule.
    std::vector<std::vector<int>> Distances(Cell from, const Accept& cross) const;

    // The facing of a step to a neighbour: 0 west, 1 north, 2 east, 3 south.
    static int FacingOf(Cell from, Cell to);

private:
    bool Open(Cell c) const;

    const PlayerState::Grid& grid_;
};
