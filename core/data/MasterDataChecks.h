// The rules between the data tables that the game relies on: ids unique where they must be,
// every drop, enemy and boss naming a definition, the floors the version offers with their
// enemies and bosses, an item of every rank that random items can ask for, enough aliases for
// unidentified kinds, and skills whose use fits what they aim at. A broken rule throws
// DataTableError naming the table, the line and the rule.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "core/data/CharaDef.h"
#include "core/data/EnemyDef.h"
#include "core/data/FloorDef.h"
#include "core/data/ItemDef.h"
#include "core/data/MemoryDef.h"

class MasterDataChecks {
public:
    // Where each record came from, in list order.
    struct Origin {
        std::string table;
        int line = 0;
    };
    struct Tables {
        const std::vector<MemoryDef>* memories = nullptr;
        const std::vector<Origin>* memoryOrigins = nullptr;
        const std::vector<ItemDef>* items = nullptr;
        const std::vector<Origin>* itemOrigins = nullptr;
        const std::vector<CharaDef>* charas = nullptr;
        const std::vector<std::string>* charaTables = nullptr;
        const std::vector<EnemyDef>* enemies = nullptr;
        const std::vector<Origin>* enemyOrigins = nullptr;
        const std::vector<FloorDef>* floors = nullptr;
        const std::vector<Origin>* floorOrigins = nullptr;
    };

    // The aliases for unidentified kinds: no more DATA, DISC and CARD kinds than these.
    static constexpr int kDataAliases = 36;
    static constexpr int kDiscAliases = 43;
    static constexpr int kCardAliases = 37;

    // Floor items and boxes draw rarities from 0 up to the floor's highest item rarity.
    static constexpr int kMaxFloorItemRarity = 4;

    static void CheckAll(const Tables& tables);

    static void CheckUniqueIds(const Tables& tables);
    static void CheckEnemies(const Tables& tables);
    static void CheckFloors(const Tables& tables);
    static void CheckRandomItemRanks(const Tables& tables);
    static void CheckAliases(const Tables& tables);
    static void CheckSkills(const Tables& tables);

    // Every rank that boxes, floor items, battle drops and the shop can ask random items for
    // on a floor whose highest item rarity is maxRarity.
    static std::set<int> RanksAskedOnFloor(int maxRarity);
    // The first bound of floor generation the row breaks (the least map size and room count,
    // the highest item rarity), as a sentence about the floor; empty when it keeps them all.
    // The reader refuses the first two already, with the view's largest map size besides;
    // generation asks again of any row it is given, and serves any larger size.
    static std::string FloorGenerationProblem(const FloorDef& floor);
    // A skill aimed at enemies or at its user hands over to battle, so it must be a battle skill.
    static bool SkillUseFitsTarget(const SkillDef& skill);
};
