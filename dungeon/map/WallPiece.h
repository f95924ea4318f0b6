// The wall piece an open cell gets from its blocked sides (a side is blocked when the
// neighbour there is closed or outside the grid): its shape indexes the block templates
// (1 one wall, 2 two opposite walls, 3 corner, 4 dead end) and its rotation counts quarter
// turns, each moving a west wall to the north.
#pragma once
#include <optional>

struct WallPiece {
    int shape = 0;
    int rotation = 0;

    friend bool operator==(const WallPiece&, const WallPiece&) = default;
};

// The piece for those blocked sides; none when no side or every side is blocked, where the
// cell keeps the piece it has.
std::optional<WallPiece> WallPieceOf(bool left, bool up, bool right, bool down);
