// The soak's starting save.
#include "tools/soak/RichStart.h"

#include <map>
#include <random>
#include <vector>

#include "core/data/ItemDef.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveDataBase.h"
#include "engine/core/Random.h"

// Builds a well-stocked player state in memory and saves it as the folder's save file. Item ids
// are grouped by category, drawn at random, and put into the bag, the warehouse and the party's
// equipment. The same tables and seed draw the same items, but each draw advances one shared
// generator, so adding or moving one changes the items drawn after it.
void RichStart::Write(const std::filesystem::path& folder, const MasterDataTables& tables, const std::string& company,
                      std::uint64_t seed) {
    // Declared first, so it is destroyed last and the lookup stays in place for as long as the
    // store and the state exist.
    GameDataLookup::Scoped lookup(tables);
    engine::Random::Rules().Seed(seed);
    std::mt19937_64 random(seed);
    std::map<ItemCategory, std::vector<std::string>> ids;
    for (const ItemDef& def : tables.GetIbdList()) ids[def.GetCategory()].push_back(def.GetId());
    auto draw = [&](ItemCategory category) {
        const std::vector<std::string>& of = ids[category];
        ItemInstance item;
        // A category without any item in the tables yields an empty item, which each caller below
        // skips.
        if (of.empty()) return item;
        item = ItemInstance(of[random() % of.size()], 0);
        // Cards get a stack of 1 to 10: a remainder of 0 gives 1, and 9 gives 10.
        if (category == ItemCategory::CARD) item.SetStack(1 + static_cast<int>(random() % 10));
        return item;
    };

    SaveDataBase store(folder.string() + "/", company);
    PlayerState state(store, PlayerState::Definitions::Of(tables));
    state.Load();
    state.SetMoney(20000);
    state.SetBankMoney(5000);
    for (int i = 0; i < 8; ++i) state.PlusMax_bag();
    state.PlusCount_wareHouseExtend();
    static constexpr ItemCategory kCategories[] = {ItemCategory::WEAPON, ItemCategory::ARMOR, ItemCategory::AMULET,
                                                   ItemCategory::CARD,   ItemCategory::DATA,  ItemCategory::DISC,
                                                   ItemCategory::MEMORY, ItemCategory::CODE};
    // Two rounds over eight categories offer up to 16 items, after the bag has been enlarged
    // above.
    for (int round = 0; round < 2; ++round)
        for (ItemCategory category : kCategories) {
            ItemInstance item = draw(category);
            if (!item.IsEmpty()) state.PlusItem(item, false);
        }
    for (ItemCategory category : kCategories) {
        ItemInstance item = draw(category);
        if (!item.IsEmpty()) state.PlusItem(item, true);
    }
    for (PartyMember& member : state.GetCd()) {
        if (!member.IsPresent()) continue;
        for (ItemCategory category : {ItemCategory::WEAPON, ItemCategory::ARMOR, ItemCategory::AMULET}) {
            const ItemInstance item = draw(category);
            if (!item.IsEmpty()) member.Equip(ItemDef::EquipSlot(category), item, false);
        }
    }
    // SaveFolderReader expects a resume penalty only when this mark is set and the party is away
    // from home.
    state.SetOnGame(false);
    // The order matters: the state goes into the store first, and then the store is saved.
    state.StoreAll();
    store.Save();
}
