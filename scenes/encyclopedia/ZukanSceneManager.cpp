/*
 * Settles where the encyclopedia's data comes from and answers the sheets' questions about it.
 * OnCreate fills unset sources and builds the entry lists, and OnStart then opens the main sheet,
 * so the lists must be built by that time. Without progress, nothing counts as defeated or found.
 */
#include "scenes/encyclopedia/ZukanSceneManager.h"

#include <string>
#include <unordered_set>

#include "core/data/MasterGameData.h"
#include "core/player/MasterPlayerData.h"
#include "core/player/ZukanClass.h"
#include "scenes/encyclopedia/ZukanMainWindow.h"

namespace {

// An id that stands in two tables (an armour and its memory) is one entry, like its progress.
template <class Def>
std::vector<const Def*> FirstOfEachId(const std::vector<Def>* list) {
    // The entries point into the source vector, which must therefore outlive them and not be
    // resized. The ids A, B, A give two entries, the first A and B; a null list gives none.
    std::vector<const Def*> entries;
    if (!list) return entries;
    std::unordered_set<std::string> seen;
    for (const Def& def : *list)
        if (seen.insert(def.GetId()).second) entries.push_back(&def);
    return entries;
}

}  // namespace

void ZukanSceneManager::OnCreate() {
    // Each source is filled on its own, so a caller may give just one list and still get the run's
    // other one.
    if (!sources.enemies || !sources.items) {
        if (const MasterGameData* data = MasterGameData::It()) {
            if (!sources.enemies) sources.enemies = &data->GetEbd();
            if (!sources.items) sources.items = &data->GetIbdList();
        }
    }
    if (!sources.progress)
        if (const PlayerState* player = MasterPlayerData::StateOr(nullptr)) sources.progress = &player->zc;
    enemies_ = FirstOfEachId(sources.enemies);
    items_ = FirstOfEachId(sources.items);
}

void ZukanSceneManager::OnStart() {
    if (zmw) zmw->Call();
}

int ZukanSceneManager::Defeats(const EnemyDef& enemy) const {
    return sources.progress ? sources.progress->GetDefeats(enemy.GetId()) : 0;
}

bool ZukanSceneManager::Found(const ItemDef& item) const {
    return sources.progress && sources.progress->IsFound(item.GetId());
}

int ZukanSceneManager::FoundItemCount() const { return sources.progress ? sources.progress->CountFoundItems() : 0; }
