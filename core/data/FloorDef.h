// The base data of one dungeon floor: the generator's sizes, the highest random-item rank
// and the enemies and bosses met there. Its index in the floor list is the floor number.
#pragma once
#include <string>
#include <vector>

namespace engine { class Random; }

class FloorDef {
public:
    // The floors the generation, the 3D view and the minimap serve, as the table loads them:
    // a map size of 4 to 32 (the grid's side is the size raised to even, so at most 32 x 32
    // cells) and at least 4 rooms; the generation cuts a larger count to (side / 2)^2, one
    // room per cell of even row and column. Four rooms joined by corridors open at least
    // seven cells with a dead end or a corner among them: the stairs, a boss, one cell for
    // each of the four facility draws and the start.
    static constexpr int kMinMapSize = 4;
    static constexpr int kMaxMapSize = 32;
    static constexpr int kMinRooms = 4;
    // The side of the square grid of a map size: odd sizes are raised by one.
    static constexpr int SideOf(int mapSize) { return mapSize % 2 == 1 ? mapSize + 1 : mapSize; }
    static constexpr int kMinSide = kMinMapSize + kMinMapSize % 2;
    static constexpr int kMaxSide = kMaxMapSize + kMaxMapSize % 2;

    FloorDef() = default;
    FloorDef(int mapSize, int roomNum, int exRoom, bool fillMap, int maxRarity,
             const std::vector<std::string>& enemies, const std::vector<std::string>& bosses);

    int GetMapSize() const { return mapSize; }
    int GetRoomNum() const { return roomNum; }
    int GetExRoom() const { return exRoom; }
    bool GetFillMap() const { return fillMap; }
    int GetMaxRarity() const { return maxRarity; }
    const std::vector<std::string>& GetEnemyTable() const { return enemies; }
    const std::vector<std::string>& GetBossList() const { return bosses; }
    // An enemy id drawn uniformly from the enemy list (the rules' stream by default); an
    // empty text when the floor lists none.
    std::string RandomEnemy(engine::Random& random) const;
    std::string RandomEnemy() const;

    int mapSize = 0;
    int roomNum = 0;
    int exRoom = 0;
    bool fillMap = false;
    int maxRarity = 0;
    std::vector<std::string> enemies;
    std::vector<std::string> bosses;
};
