// Encyclopedia progress: how many of each enemy kind the party has defeated and which item
// kinds have ever been added to the bag or the warehouse. Loading makes one entry per
// distinct definition id in master-list order; play only changes entries.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/save/OrderedDictionary.h"

class EnemyDef;
class ItemDef;
class SaveDataBase;

class ZukanClass {
public:
    static constexpr const char* kEnemyKeyPrefix = "zukan_enemy_";
    static constexpr const char* kItemKeyPrefix = "zukan_item_";

    // Rebuilds both dictionaries from the store: one entry per id, the first occurrence of an
    // id that a list repeats; keys of ids no longer in the lists are ignored.
    void Load(const SaveDataBase& store, const std::vector<EnemyDef>& enemies, const std::vector<ItemDef>& items);
    // Writes every entry into the store (not the file).
    void Save(SaveDataBase& store) const;

    OrderedDictionary<std::string, int>& GetEnemyFlags() { return zukan_enemy; }
    const OrderedDictionary<std::string, int>& GetEnemyFlags() const { return zukan_enemy; }
    OrderedDictionary<std::string, bool>& GetItemFlags() { return zukan_item; }
    const OrderedDictionary<std::string, bool>& GetItemFlags() const { return zukan_item; }

    // Adds defeats to an enemy's entry; an id without an entry changes nothing.
    void AddDefeat(std::string_view enemyId, int n = 1);
    int GetDefeats(std::string_view enemyId) const;
    // Marks an item kind found; an id without an entry changes nothing.
    void SetFound(std::string_view itemId);
    bool IsFound(std::string_view itemId) const;
    // The number of item kinds found.
    int CountFoundItems() const;

private:
    OrderedDictionary<std::string, int> zukan_enemy;
    OrderedDictionary<std::string, bool> zukan_item;
};
