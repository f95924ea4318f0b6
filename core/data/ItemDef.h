// One kind of item: a row of the item table or the equipment table, or a memory seen as an
// item. Built once when the tables load and never changed afterwards.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/data/ItemCategory.h"

namespace engine { class Random; }

class ItemDef {
public:
    ItemDef() = default;
    // The category is the one whose word equals categoryWord exactly, DATA if none does.
    ItemDef(std::string name, std::string id, std::string_view categoryWord, int rank, int price,
            const std::array<int, 2>& params, int limitBase, int targetAll, std::string specialText,
            std::string description, int slotMin, int slotMax, int order);

    const std::string& GetName() const { return name; }
    const std::string& GetId() const { return id; }
    ItemCategory GetCategory() const { return category; }
    int GetRank() const { return rank; }
    int GetPrice() const { return price; }
    const std::array<int, 2>& GetParams() const { return params; }
    int GetLimitBase() const { return limitBase; }
    int IsTargetAll() const { return targetAll; }
    const std::string& GetSpecialText() const { return specialText; }
    const std::string& GetDescription() const { return description; }
    int GetSlotMin() const { return slotMin; }
    int GetSlotMax() const { return slotMax; }
    int GetOrder() const { return order; }

    bool IsCategory(ItemCategory value) const { return category == value; }
    // The category's table word; any value outside DATA..CODE gives the MEMORY word.
    static std::string CategoryName(ItemCategory value);
    // The category whose word equals the text, DATA if none does.
    static ItemCategory CategoryFromWord(std::string_view word);
    // Whether the category is worn: weapon, armour or amulet.
    static bool IsEquipment(ItemCategory value) { return EquipSlot(value) >= 0; }
    // The equipment slot a category is worn in: 0 weapon, 1 armour, 2 amulet; -1 otherwise.
    static int EquipSlot(ItemCategory value);
    // The name as messages use it: 「A」のディスク, 「A」のカード, 「A」メモリ, else A.
    std::string GetLongName() const;
    // Memory slots of a newly made item: slotMin to slotMax, both included, uniformly.
    int RollSlotCount(engine::Random& random) const;
    int RollSlotCount() const;

    std::string name;
    std::string id;
    ItemCategory category = ItemCategory::DATA;
    int rank = 0;
    int price = 0;
    std::array<int, 2> params{0, 0};
    int limitBase = 0;
    int targetAll = 0;
    std::string specialText;
    std::string description;
    int slotMin = 0;
    int slotMax = 0;
    int order = 0;
};
