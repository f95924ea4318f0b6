// Where the party stands: the floor (-1 = home, 0 = first dungeon floor), the cell (row py,
// column px) and the facing (0 west, 1 north, 2 east, 3 south).
#pragma once
#include "core/save/JsonRecord.h"

class DATA_PINDUNGEON {
public:
    static constexpr int kHomeFloor = -1;

    DATA_PINDUNGEON() = default;
    DATA_PINDUNGEON(const DATA_PINDUNGEON& other) = default;
    DATA_PINDUNGEON& operator=(const DATA_PINDUNGEON& other) = default;

    int GetPy() const { return py; }
    int GetPx() const { return px; }
    void SetPy(int value) { py = value; }
    void SetPx(int value) { px = value; }
    int GetDirection() const { return pDirection; }
    void SetDirection(int value) { pDirection = value; }
    int GetNowFloor() const { return NowFloor; }
    void SetNowFloor(int value) { NowFloor = value; }
    void AddNowFloor(int n) { NowFloor += n; }

    JSON_RECORD(DATA_PINDUNGEON, px, py, pDirection, NowFloor)

private:
    int px = 0;
    int py = 0;
    int pDirection = 0;
    int NowFloor = kHomeFloor;
};
