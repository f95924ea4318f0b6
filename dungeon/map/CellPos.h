// A cell of the floor grid by row and column.
#pragma once

struct CellPos {
    int row = 0;
    int col = 0;

    friend bool operator==(const CellPos&, const CellPos&) = default;
};
