// What the player holds, slot by slot: every bag, warehouse and equipment slot (id, stack and
// durability), the money, the bank money, the floor number and how many cells of the floor
// still hold something to pick up. A run killed and started again must find exactly what the
// save held, less the resume penalty of a run left inside the dungeon; the soak compares
// these summaries, written as one line between its processes.
#pragma once
#include <optional>
#include <string>
#include <vector>

class PlayerState;

class Holdings {
public:
    struct Slot {
        std::string id;  // empty: an empty slot
        int stack = 0;
        int durability = 0;
        bool wears = false;  // a weapon or armour: it wears in the bag (not written in the line)
        bool operator==(const Slot& other) const {
            return id == other.id && stack == other.stack && durability == other.durability;
        }
    };

    std::vector<Slot> bag, warehouse, equipment;  // equipment: member by member, 3 slots each
    int money = 0;
    int bank = 0;
    int floor = -1;
    int floorPickups = 0;  // cells of a dungeon floor of kind ITEM, BOX or SHOP, or holding an item

    static Holdings Of(const PlayerState& state);
    // A new game's: nothing held, at home.
    static Holdings NewGame();

    // What a start finds after a run was left inside the dungeon: the floor's items, boxes and
    // shops are gone; every equipment item and every weapon and armour in the bag lose one
    // durability (never below 0, never above the most an item has).
    Holdings WithResumePenalty() const;

    std::string Line() const;
    static std::optional<Holdings> FromLine(const std::string& line);

    // Each difference on a line of its own, named by place, "was" the first side; none when equal.
    static std::vector<std::string> Differences(const Holdings& was, const Holdings& now);
};
