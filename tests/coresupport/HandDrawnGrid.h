// A floor grid drawn by hand for tests, one text row per grid row: '.' open, '#' closed, a
// letter an open cell holding something (S stairs, B box, I item of `itemId`, T teleporter,
// X exit, G dungeon entrance, K boss), '@' an open cell where the party stands.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/player/PlayerState.h"

class HandDrawnGrid {
public:
    PlayerState::Grid grid;
    std::optional<std::pair<int, int>> party;  // row and column of '@'

    explicit HandDrawnGrid(const std::vector<std::string>& rows, const std::string& itemId = "cookie") {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            auto& row = grid.emplace_back();
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                MapCell& cell = row.emplace_back();
                cell.x = static_cast<int>(c);
                cell.y = static_cast<int>(r);
                const char ch = rows[r][c];
                cell.isOpen = ch != '#';
                if (ch == 'S') cell.kind = CellKind::STEP;
                if (ch == 'B') cell.kind = CellKind::BOX;
                if (ch == 'T') cell.kind = CellKind::TELEPORTER;
                if (ch == 'X') cell.kind = CellKind::EXIT;
                if (ch == 'G') cell.kind = CellKind::GOTODUNGEON;
                if (ch == 'K') cell.kind = CellKind::BOSS;
                if (ch == 'I') {
                    cell.kind = CellKind::ITEM;
                    cell.item.Init(itemId, 0);
                }
                if (ch == '@') party = std::pair{static_cast<int>(r), static_cast<int>(c)};
            }
        }
    }
};
