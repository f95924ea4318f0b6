// The texts of the status and custom-equipment windows, apart from the screen: a member's
// values, the line block of each equipment slot, the equipment detail, which of a slot's
// buttons show, and the custom view's title and memory-slot lines.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/player/ItemInstance.h"
#include "engine/render/Color.h"

class PartyMember;

class StatusText {
public:
    static constexpr const char* kNoEquip = "装備無し";
    static constexpr const char* kEmptySlot = "【空きスロット】";
    static constexpr engine::Color kSetColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kEmptyColor{1.0f, 0.0f, 1.0f, 1.0f};

    // Full name, element, HP, attack, defence, hit rate and evasion of a member that holds a
    // character.
    static std::string Base(const PartyMember& member);
    // Equipment slot k (0 weapon, 1 armour, 2 amulet): the name, the power line (weapon and
    // armour only), durability and memory slots, then the special text in yellow.
    static std::string Equip(int k, ItemInstance& item);
    // The name and the memories set into the usable slots.
    static std::string Detail(ItemInstance& item);
    // A memory's name; the id itself for an id no memory has.
    static std::string MemoryName(std::string_view id);

    struct Buttons {
        bool detail = false;
        bool release = false;
        bool custom = false;
    };
    // None for an empty slot. In battle nothing is taken off or customised; a member at 0 HP
    // neither takes off nor customises.
    static Buttons EquipButtons(const ItemInstance& item, bool onBattle, int hp);

    // "<name> のカスタム", the name as it stands before identification.
    static std::string CustomTitle(const ItemInstance& item);
    struct SlotLine {
        bool shown = false;
        std::string text;
        engine::Color color = kSetColor;
    };
    // One line per memory slot: the usable ones shown, each with its memory in white or the
    // empty mark in magenta.
    static std::array<SlotLine, ItemInstance::kMemorySlotLength> CustomSlots(ItemInstance& item);
};
