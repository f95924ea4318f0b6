// The base data of one dungeon floor: the generator's sizes, the highest random-item rank
// and the enemies and bosses met there. Its index in the floor list is the floor number.
#pragma once
#include <string>
#include <vector>

namespace engine { class Random; }

class FloorDef {
public:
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
