// One memory: a skill chip set into a memory slot of a weapon, armour or amulet that gives
// its wearer a passive effect. Each memory is also listed as an item of category MEMORY.
#pragma once
#include <array>
#include <string>

class MemoryDef {
public:
    MemoryDef() = default;
    // Fills every "@s" of the description with params[0] and every "@t" with params[1].
    MemoryDef(std::string name, std::string id, int rank, bool flag, int slot,
              const std::array<int, 2>& params, std::string description, int order);

    const std::string& GetName() const { return name; }
    const std::string& GetId() const { return id; }
    int GetRank() const { return rank; }
    bool GetFlag() const { return flag; }
    int GetSlot() const { return slot; }
    // Whether the memory works in that equipment slot (0 weapon, 1 armour, 2 amulet): the slot
    // it names, or any when it names none (-1).
    bool FitsSlot(int equipSlot) const { return slot == -1 || slot == equipSlot; }
    const std::array<int, 2>& GetParams() const { return params; }
    int GetIndex() const { return order; }
    // The description, preceded for a memory bound to one equipment slot by a red note.
    std::string GetDescription() const;

    std::string name;
    std::string id;
    int rank = 0;
    // True: every copy a member wears counts; false: it counts once however many are worn.
    bool flag = false;
    // -1 works in any equipment; 0, 1, 2 only in the weapon, armour, amulet slot.
    int slot = -1;
    std::array<int, 2> params{0, 0};
    std::string description;
    int order = 0;
};
