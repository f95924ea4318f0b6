/*
 * Builds item records and answers what follows from their category: table word, equipment slot and
 * long name. The category is settled once, from its word, during construction, and the later
 * questions only read it.
 */
#include "core/data/ItemDef.h"

#include <array>

#include "engine/core/Random.h"

namespace {
// Indexed by ItemCategory value, in both directions; a new category needs its word at the matching
// position.
constexpr std::array<std::string_view, 8> kCategoryWords{
    "データ", "ディスク", "カード", "武器", "防具", "護符", "コード", "メモリ",
};
}

ItemDef::ItemDef(std::string name, std::string id, std::string_view categoryWord, int rank, int price,
                 const std::array<int, 2>& params, int limitBase, int targetAll, std::string specialText,
                 std::string description, int slotMin, int slotMax, int order)
    : name(std::move(name)),
      id(std::move(id)),
      category(CategoryFromWord(categoryWord)),
      rank(rank),
      price(price),
      params(params),
      limitBase(limitBase),
      targetAll(targetAll),
      specialText(std::move(specialText)),
      description(std::move(description)),
      slotMin(slotMin),
      slotMax(slotMax),
      order(order) {}

std::string ItemDef::CategoryName(ItemCategory value) {
    const int index = static_cast<int>(value);
    // MEMORY itself also takes this branch, as its value lies just above CODE.
    if (index < 0 || index > static_cast<int>(ItemCategory::CODE)) {
        return std::string(kCategoryWords[static_cast<std::size_t>(ItemCategory::MEMORY)]);
    }
    return std::string(kCategoryWords[static_cast<std::size_t>(index)]);
}

ItemCategory ItemDef::CategoryFromWord(std::string_view word) {
    for (std::size_t i = 0; i < kCategoryWords.size(); ++i) {
        if (kCategoryWords[i] == word) return static_cast<ItemCategory>(i);
    }
    // An unknown word is not reported here; the item simply becomes DATA and then counts as such,
    // for instance in MasterDataChecks::CheckAliases.
    return ItemCategory::DATA;
}

int ItemDef::EquipSlot(ItemCategory value) {
    switch (value) {
        case ItemCategory::WEAPON: return 0;
        case ItemCategory::ARMOR: return 1;
        case ItemCategory::AMULET: return 2;
        // The negative result is what IsEquipment tests for, so a category without a case here is
        // not worn.
        default: return -1;
    }
}

std::string ItemDef::GetLongName() const {
    switch (category) {
        case ItemCategory::DISC: return "「" + name + "」のディスク";
        case ItemCategory::CARD: return "「" + name + "」のカード";
        case ItemCategory::MEMORY: return "「" + name + "」メモリ";
        default: return name;
    }
}

// Range excludes its upper bound, hence the + 1: slots 1 to 3 call Range(1, 4) and can give 1, 2
// or 3.
int ItemDef::RollSlotCount(engine::Random& random) const { return random.Range(slotMin, slotMax + 1); }

int ItemDef::RollSlotCount() const { return RollSlotCount(engine::Random::Rules()); }
