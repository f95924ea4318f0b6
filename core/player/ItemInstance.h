// One concrete item: a bag or warehouse slot, an equipment slot, an item on a floor cell, a
// shop's ware or a reward. It holds the id and the per-copy state (stack, memories set
// into it, durability, upgrade value and cap, flags); everything else is looked up from the
// item definition by id. An empty slot is an item whose id is the empty text.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/data/ItemCategory.h"
#include "core/save/JsonRecord.h"

class ItemDef;
namespace engine { class Random; }

class ItemInstance {
public:
    static constexpr int kMemorySlotLength = 9;
    static constexpr int kMaxStack = 10;
    static constexpr int kMaxDurability = 3;
    static constexpr int kMinUpgrade = -99;
    // Rich-text colours (RGBA hex) of unidentified and of player-modified items.
    static constexpr std::string_view unidentifiedColor = "ffbbbbff";
    static constexpr std::string_view modifiedColor = "88ffffff";

    ItemInstance();
    // A new item of that id with its random rolls (see Init).
    ItemInstance(const std::string& id, int upgrade);

    void Clear();
    // A new item of that id. Equipment rolls, in this order: upgrade (weapon and armour
    // only), curse, memory slots, upgrade cap. Other categories draw nothing. Draws from the
    // source given, else the rules' stream.
    void Init(const std::string& id, int upgrade, engine::Random& random);
    void Init(const std::string& id, int upgrade);
    void CopyFrom(const ItemInstance& other);

    const std::string& GetId() const { return ID; }
    bool IsEmpty() const { return ID.empty(); }
    int GetStack() const { return stack; }
    std::array<std::string, kMemorySlotLength>& GetMemorySlots() { return memorySlot; }
    const std::array<std::string, kMemorySlotLength>& GetMemorySlots() const { return memorySlot; }
    int GetDurability() const { return edc; }
    int GetUpgrade() const { return cval; }
    int GetUpgradeLimit() const { return LimitCval; }
    bool IsCursed() const { return Cursed; }
    bool IsIdentified() const { return found; }
    bool IsModified() const { return Modified; }
    void SetIdentified(bool value) { found = value; }
    void SetCursed(bool value) { Cursed = value; }
    void SetModified(bool value) { Modified = value; }

    // The definition of the id; none for an empty slot or an unknown id.
    const ItemDef* GetDef() const;
    // The definition's category; DATA when there is no definition.
    ItemCategory GetCategory() const;
    bool IsEquipment() const;
    // Definition parameter 0 plus the upgrade value, at least 1.
    int GetPower() const;
    // Definition parameter 1; three quarters of it (truncated) when cursed.
    int GetRate() const;
    // Usable memory slots, first pulled into 0..9.
    int GetMemorySlotCount();
    int CountUsedMemorySlots() const;
    // Draws the usable memory slots from the definition's range.
    void RollMemorySlots(engine::Random& random);

    // Adds to the stack up to 10 and returns what did not fit.
    int AddStack(int n);
    void SubStack(int n);
    void SetStack(int n);
    void Upgrade(int n);
    void Downgrade(int n);
    // A durability that reaches 0 breaks the item, which lifts its curse.
    void DamageDurability(int n);
    void RepairDurability(int n);

    int GetSellPrice() const;
    // The text under which the item is listed: unidentified kinds and equipment in the
    // unidentified colour, curse mark and upgrade value on identified equipment, the
    // modified colour, and the card count.
    std::string GetDisplayName(bool forPlayer, bool longName, bool withCount) const;
    // The name the player reads in messages, with the count: short or long form.
    std::string ShortName() const { return GetDisplayName(true, false, true); }
    std::string LongName() const { return GetDisplayName(true, true, true); }

    std::string ID;
    int stack = 1;
    std::array<std::string, kMemorySlotLength> memorySlot;
    int memoryMax = 0;
    int edc = kMaxDurability;
    int cval = 0;
    bool Cursed = false;
    bool found = false;
    bool Modified = false;
    int LimitCval = 10;

    // Stored as these ten fields; keys missing from a stored item keep the empty-item values.
    JSON_RECORD(ItemInstance, ID, stack, memorySlot, memoryMax, edc, cval, Cursed, found, Modified, LimitCval)

private:
    int ClampMemoryMax(int value) const;
};
