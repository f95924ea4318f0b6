#include "dungeon/map/WallPiece.h"

#include <array>

std::optional<WallPiece> WallPieceOf(bool left, bool up, bool right, bool down) {
    // Indexed by the blocked sides as bits: left 1, up 2, right 4, down 8.
    static constexpr std::array<std::optional<WallPiece>, 16> kPieces{{
        std::nullopt,      // none
        WallPiece{1, 0},   // left
        WallPiece{1, 1},   // up
        WallPiece{3, 0},   // left, up
        WallPiece{1, 2},   // right
        WallPiece{2, 1},   // left, right
        WallPiece{3, 1},   // up, right
        WallPiece{4, 0},   // left, up, right: open only down
        WallPiece{1, 3},   // down
        WallPiece{3, 3},   // left, down
        WallPiece{2, 0},   // up, down
        WallPiece{4, 3},   // left, up, down: open only right
        WallPiece{3, 2},   // right, down
        WallPiece{4, 2},   // left, right, down: open only up
        WallPiece{4, 1},   // up, right, down: open only left
        std::nullopt,      // all four
    }};
    const int index = (left ? 1 : 0) | (up ? 2 : 0) | (right ? 4 : 0) | (down ? 8 : 0);
    return kPieces[static_cast<std::size_t>(index)];
}
