/*
 * Keeps defeat counts and found marks in two ordered dictionaries that travel to and from the save
 * store under prefixed keys. Load has to run before play reports progress: the updates here change
 * only ids that already have an entry. Save then copies the current state back into the store.
 */
#include "core/player/ZukanClass.h"

#include <algorithm>
#include <climits>

#include "core/data/EnemyDef.h"
#include "core/data/ItemDef.h"
#include "core/save/SaveDataBase.h"

void ZukanClass::Load(const SaveDataBase& store, const std::vector<EnemyDef>& enemies,
                      const std::vector<ItemDef>& items) {
    zukan_enemy.Clear();
    zukan_enemy.Reserve(enemies.size());
    for (const EnemyDef& def : enemies) {
        // An empty id would be stored under the bare prefix, so it gets no entry.
        if (def.GetId().empty() || zukan_enemy.Contains(def.GetId())) continue;
        zukan_enemy.Add(def.GetId(), store.GetInt(kEnemyKeyPrefix + def.GetId(), 0));
    }
    zukan_item.Clear();
    zukan_item.Reserve(items.size());
    for (const ItemDef& def : items) {
        if (def.GetId().empty() || zukan_item.Contains(def.GetId())) continue;
        zukan_item.Add(def.GetId(), store.GetBool(kItemKeyPrefix + def.GetId(), false));
    }
}

void ZukanClass::Save(SaveDataBase& store) const {
    for (const auto& [id, count] : zukan_enemy.Entries()) store.SetInt(kEnemyKeyPrefix + id, count);
    for (const auto& [id, found] : zukan_item.Entries()) store.SetBool(kItemKeyPrefix + id, found);
}

// The sum is made in long long, so it cannot overflow before the clamp: INT_MAX plus 1 stays
// INT_MAX, and a count of 3 with n = -5 stops at 0.
void ZukanClass::AddDefeat(std::string_view enemyId, int n) {
    const std::string id(enemyId);
    // Saturates: a count read from a save may already stand at the top.
    if (const int* count = zukan_enemy.Find(id))
        zukan_enemy.Set(id, static_cast<int>(std::clamp<long long>(static_cast<long long>(*count) + n, 0, INT_MAX)));
}

// An id without an entry reads as 0, just like an enemy not yet defeated.
int ZukanClass::GetDefeats(std::string_view enemyId) const {
    const int* count = zukan_enemy.Find(std::string(enemyId));
    return count ? *count : 0;
}

void ZukanClass::SetFound(std::string_view itemId) {
    const std::string id(itemId);
    if (zukan_item.Contains(id)) zukan_item.Set(id, true);
}

bool ZukanClass::IsFound(std::string_view itemId) const {
    const bool* found = zukan_item.Find(std::string(itemId));
    return found && *found;
}

int ZukanClass::CountFoundItems() const {
    int count = 0;
    for (const auto& entry : zukan_item.Entries()) count += entry.second ? 1 : 0;
    return count;
}
