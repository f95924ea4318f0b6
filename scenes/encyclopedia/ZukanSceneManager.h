// The encyclopedia scene's manager: it holds the three sheets, the lists the two list sheets
// show (every enemy and every item kind of the master data, one entry per id, in master
// order) and the progress that unlocks them, and opens the main sheet when the scene starts.
#pragma once
#include <vector>

#include "engine/core/Component.h"

class EnemyDef;
class ItemDef;
class ZukanClass;
class ZukanMainWindow;
class Zukan_EnemyWindow;
class Zukan_ItemWindow;

class ZukanSceneManager : public engine::Component {
public:
    // What the encyclopedia reads; whatever is left unset is the run's own (the master game
    // data's lists, the player state's progress).
    struct Sources {
        const std::vector<EnemyDef>* enemies = nullptr;
        const std::vector<ItemDef>* items = nullptr;
        const ZukanClass* progress = nullptr;
    };

    ZukanMainWindow* zmw = nullptr;
    Zukan_EnemyWindow* zew = nullptr;
    Zukan_ItemWindow* ziw = nullptr;
    Sources sources;

    // The list entries: the first definition of each id, in list order.
    const std::vector<const EnemyDef*>& Enemies() const { return enemies_; }
    const std::vector<const ItemDef*>& Items() const { return items_; }
    int Defeats(const EnemyDef& enemy) const;
    bool Found(const ItemDef& item) const;
    // The number of item kinds found.
    int FoundItemCount() const;

protected:
    // Fills what the sources leave unset and makes the entries.
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<const EnemyDef*> enemies_;
    std::vector<const ItemDef*> items_;
};
