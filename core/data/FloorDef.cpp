/*
 * Stores one floor's values and draws enemy ids from its list.
 */
#include "core/data/FloorDef.h"

#include "engine/core/Random.h"

FloorDef::FloorDef(int mapSize, int roomNum, int exRoom, bool fillMap, int maxRarity,
                   const std::vector<std::string>& enemies, const std::vector<std::string>& bosses)
    : mapSize(mapSize),
      roomNum(roomNum),
      exRoom(exRoom),
      fillMap(fillMap),
      maxRarity(maxRarity),
      enemies(enemies),
      bosses(bosses) {}

std::string FloorDef::RandomEnemy(engine::Random& random) const {
    // Tested first, because an empty list has no index to draw.
    if (enemies.empty()) return {};
    // The upper bound of Range is excluded, so with three enemies the index is 0, 1 or 2.
    return enemies[static_cast<std::size_t>(random.Range(0, static_cast<int>(enemies.size())))];
}

std::string FloorDef::RandomEnemy() const { return RandomEnemy(engine::Random::Rules()); }
