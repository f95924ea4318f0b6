// Where the two warp items put the party: a random open cell of the floor (any kind, the
// party's own included), or the cell of the way down (stairs or teleporter).
#pragma once
#include <optional>
#include <vector>

#include "core/player/MapCell.h"
#include "dungeon/map/CellPos.h"

namespace engine {
class Random;
}

class WarpTarget {
public:
    static constexpr int kShuffleRounds = 10;

    // Every open cell row by row, shuffled, then one more draw picks one; the cell's own
    // x and y give the place. None on a grid without an open cell.
    static std::optional<CellPos> RandomCell(const std::vector<std::vector<MapCell>>& grid, engine::Random& random);
    // The first stairs or teleporter of the last row within rows x columns that holds one;
    // row 0, column 0 when there is none.
    static CellPos StairCell(const std::vector<std::vector<MapCell>>& grid, int rows, int columns);
};
