/*
 * Creates, changes and describes a single item copy. Init clears the copy, sets the id and makes
 * the random rolls for equipment; later calls change the stack, upgrade and durability within
 * their limits. Power, rate, price and name are computed on demand from the item definition
 * combined with the state of the copy, so nothing derived has to be kept in step. An id without a
 * definition falls back to plain default answers.
 */
#include "core/player/ItemInstance.h"

#include <algorithm>

#include "core/data/GameDataLookup.h"
#include "core/data/ItemDef.h"
#include "core/player/PlayerContext.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {
std::string Colored(std::string_view color, const std::string& text) {
    return "<color=#" + std::string(color) + ">" + text + "</color>";
}
}  // namespace

ItemInstance::ItemInstance() { Clear(); }

ItemInstance::ItemInstance(const std::string& id, int upgrade) { Init(id, upgrade); }

// An empty slot still has stack 1 and full durability; emptiness is judged by the id alone.
void ItemInstance::Clear() {
    ID.clear();
    stack = 1;
    memorySlot.fill(std::string());
    memoryMax = 0;
    edc = kMaxDurability;
    cval = 0;
    Cursed = false;
    found = false;
    Modified = false;
    LimitCval = 10;
}

void ItemInstance::Init(const std::string& id, int upgrade) { Init(id, upgrade, engine::Random::Rules()); }

void ItemInstance::Init(const std::string& id, int upgrade, engine::Random& random) {
    Clear();
    ID = id;
    const ItemDef* def = GetDef();
    // The unknown id is kept, so the item does not count as empty although it has no definition.
    if (!def) {
        engine::Log::Warning("ItemInstance: no item definition for id \"" + id + "\"");
        return;
    }
    const ItemCategory category = def->GetCategory();
    if (category == ItemCategory::WEAPON || category == ItemCategory::ARMOR) {
        if (random.Range(0, 4) == 0) {
            int b = random.Range(1, 4);
            if (b == 3) b = random.Range(0, 3) == 0 ? 3 : 2;
            // A negative roll replaces the positive one drawn before it; the two are not added.
            if (random.Range(0, 11) == 0) b = -random.Range(1, 3);
            cval = b;
        }
    } else if (category != ItemCategory::AMULET) {
        // Everything that is not equipment leaves here, so the upgrade argument has no effect on
        // it. Amulets skip the upgrade roll above but go on to the curse, slots and cap.
        return;
    }
    // A given upgrade of 1 or more overrides the roll; 0 or less keeps it. The roll's draws have
    // been used up either way.
    if (upgrade >= 1) cval = upgrade;
    Cursed = random.Range(0, 12) == 0;
    RollMemorySlots(random);
    const int base = def->GetLimitBase() == 0 ? 1 : def->GetLimitBase();
    const int r = random.Range(0, 31);
    const int extra = static_cast<int>((static_cast<float>(r) * 0.01f + 1.0f) * static_cast<float>(base)) - base;
    // The cap grows by r percent of the base, truncated, but by 6 at most. With r = 25, a base of
    // 10 gives 12, while a base of 40 would gain 10 and is held to 46.
    LimitCval = base + std::min(extra, 6);
}

void ItemInstance::CopyFrom(const ItemInstance& other) {
    if (this == &other) return;
    ID = other.ID;
    stack = other.stack;
    for (std::size_t i = 0; i < memorySlot.size(); ++i) memorySlot[i] = other.memorySlot[i];
    memoryMax = other.memoryMax;
    edc = other.edc;
    cval = other.cval;
    Cursed = other.Cursed;
    found = other.found;
    Modified = other.Modified;
    LimitCval = other.LimitCval;
}

// Looked up anew on each call, so a changed id takes effect at once.
const ItemDef* ItemInstance::GetDef() const {
    if (ID.empty()) return nullptr;
    return GameDataLookup::Current().GetIBD(ID);
}

ItemCategory ItemInstance::GetCategory() const {
    const ItemDef* def = GetDef();
    return def ? def->GetCategory() : ItemCategory::DATA;
}

bool ItemInstance::IsEquipment() const {
    const ItemDef* def = GetDef();
    return def && ItemDef::IsEquipment(def->GetCategory());
}

int ItemInstance::GetPower() const {
    const ItemDef* def = GetDef();
    const int base = def ? def->GetParams()[0] : 0;
    // A strongly negative upgrade cannot push power below 1: base 5 with -8 gives 1.
    return std::max(base + cval, 1);
}

int ItemInstance::GetRate() const {
    const ItemDef* def = GetDef();
    const int rate = def ? def->GetParams()[1] : 0;
    if (!Cursed) return rate;
    // Truncates: a rate of 90 becomes 67.
    return static_cast<int>(static_cast<float>(rate) * 0.75f);
}

int ItemInstance::ClampMemoryMax(int value) const { return std::clamp(value, 0, kMemorySlotLength); }

// Writes the clamped value back, which is why this getter is not const; CountUsedMemorySlots
// clamps a local copy instead.
int ItemInstance::GetMemorySlotCount() {
    memoryMax = ClampMemoryMax(memoryMax);
    return memoryMax;
}

int ItemInstance::CountUsedMemorySlots() const {
    const int count = ClampMemoryMax(memoryMax);
    // Memories in slots beyond the usable count are not counted.
    return static_cast<int>(std::count_if(memorySlot.begin(), memorySlot.begin() + count,
                                          [](const std::string& id) { return !id.empty(); }));
}

void ItemInstance::RollMemorySlots(engine::Random& random) {
    const ItemDef* def = GetDef();
    if (!def) return;
    memoryMax = ClampMemoryMax(def->RollSlotCount(random));
}

int ItemInstance::AddStack(int n) {
    // With 8 in the stack, adding 5 stores 10 and returns 3.
    const int total = stack + n;
    stack = std::clamp(total, 0, kMaxStack);
    return std::max(total - kMaxStack, 0);
}

void ItemInstance::SubStack(int n) { stack = std::clamp(stack - n, 0, kMaxStack); }

void ItemInstance::SetStack(int n) { stack = std::clamp(n, 0, kMaxStack); }

// The cap is applied first and the floor of -99 last, so the floor wins if the two ever conflict.
void ItemInstance::Upgrade(int n) { cval = std::max(std::min(cval + n, LimitCval), kMinUpgrade); }

void ItemInstance::Downgrade(int n) { cval = std::max(std::min(cval - n, LimitCval), kMinUpgrade); }

void ItemInstance::DamageDurability(int n) {
    // A negative amount repairs, though not beyond full durability.
    edc = std::min(edc - n, kMaxDurability);
    if (edc <= 0) {
        edc = 0;
        Cursed = false;
    }
}

// Repairing a broken item does not bring back the curse that breaking lifted.
void ItemInstance::RepairDurability(int n) { edc = std::clamp(edc + n, 0, kMaxDurability); }

int ItemInstance::GetSellPrice() const {
    const ItemDef* def = GetDef();
    if (!def) return 1;
    const ItemCategory category = def->GetCategory();
    const bool equipment = ItemDef::IsEquipment(category);
    // Integer division: cards sell for an eighth of the price, equipment for a quarter, the rest
    // for a fifth.
    int p = def->GetPrice() / (category == ItemCategory::CARD ? 8 : equipment ? 4 : 5);
    if (equipment) {
        // Each upgrade point is worth a quarter of the base. A price of 400 gives 100, +2 makes it
        // 150, and a curse then leaves 30. At -4 the product is 0, and the final minimum returns
        // 1.
        p = static_cast<int>((static_cast<float>(cval) * 0.25f + 1.0f) * static_cast<float>(p));
        if (Cursed) p /= 5;
    }
    return std::max(p, 1);
}

std::string ItemInstance::GetDisplayName(bool forPlayer, bool longName, bool withCount) const {
    const ItemDef* def = GetDef();
    if (!def) return ID;
    std::string name = longName ? def->GetLongName() : def->GetName();
    const ItemCategory category = def->GetCategory();
    if (ItemDef::IsEquipment(category)) {
        // Unidentified equipment shows the player its plain name, without curse mark or upgrade
        // value, so neither is given away. With forPlayer false the full details appear
        // regardless.
        if (!found && forPlayer) {
            name = Colored(unidentifiedColor, name);
        } else {
            if (Cursed) name.insert(0, "（呪）");
            if (cval >= 1) {
                name += '+';
                name += std::to_string(cval);
            }
            // The number brings its own minus sign; an upgrade of 0 adds nothing.
            if (cval < 0) name += std::to_string(cval);
            // Colouring comes after the mark and the number so that it encloses both.
            if (Modified && forPlayer) name = Colored(modifiedColor, name);
        }
    } else if (forPlayer) {
        // Other categories ignore the found flag: identification is asked of the player context by
        // id, and a non-empty alias replaces the name.
        const std::string alias = PlayerContext::Current().UnidentifiedAlias(ID);
        if (!alias.empty()) name = Colored(unidentifiedColor, alias);
    }
    // Added last, so the count stays outside the colour tags.
    if (withCount && category == ItemCategory::CARD) name += " ×" + std::to_string(stack);
    return name;
}
