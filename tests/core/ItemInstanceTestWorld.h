// A small world of definitions for the item, party-member and ailment tests: items,
// memories and characters added by a test, whether the party is at home and the aliases
// of unidentified kinds. Installed as the current lookup and player context while it lives.
#pragma once
#include <array>
#include <deque>
#include <map>
#include <string>

#include "core/CharaDef.h"
#include "core/GameDataLookup.h"
#include "core/ItemDef.h"
#include "core/MemoryDef.h"
#include "core/PlayerContext.h"

// Answers data and player lookups for a test from containers the test fills itself. Each Add
// method builds a definition from a few arguments and appends it, and the overrides search those
// same containers, so an added record is found at once. Code that asks for the current
// GameDataLookup or PlayerContext reaches this object through its two Scoped members. The returned
// references are not const, so a test can still adjust a record after adding it.
class ItemInstanceTestWorld final : public GameDataLookup, public PlayerContext {
public:
    ItemInstanceTestWorld() : data_(*this), player_(*this) {}

    ItemDef& AddItem(const std::string& id, ItemCategory category, int price = 100, int p0 = 0, int p1 = 0,
                     int limitBase = 0, int slotMin = 0, int slotMax = 0, const std::string& name = "") {
        // The category goes in as its word, which the constructor turns back into a category. The
        // last argument is the position the item is about to take, so the first item added gets 0.
        ItemDef def(name.empty() ? id : name, id, ItemDef::CategoryName(category), 0, price, {p0, p1}, limitBase, 0,
                    "-", "", slotMin, slotMax, static_cast<int>(items.size()));
        return items.emplace_back(std::move(def));
    }

    MemoryDef& AddMemory(const std::string& id, bool flag = true, int slot = -1, int p0 = 0, int p1 = 0) {
        return memories.emplace_back(id, id, 0, flag, slot, std::array<int, 2>{p0, p1}, "",
                                     static_cast<int>(memories.size()));
    }

    // A character whose three skills have these maxima; skill 1 has the rate, skill 2 the value.
    CharaDef& AddChara(const std::string& id, std::array<int, 3> maxPoints = {5, 3, 1}, float rate = 1.0f,
                       int value = 0) {
        std::array<SkillDef, 3> skills;
        for (std::size_t k = 0; k < 3; ++k) {
            skills[k] = SkillDef("s" + std::to_string(k), maxPoints[k], SkillUse::BOTH, SkillTarget::MYSELF,
                                 k == 2 ? value : 0, k == 1 ? rate : 1.0f, "");
        }
        // With one line per situation the text is known in advance, "lume says" for the id "lume",
        // whatever the random source returns.
        std::vector<std::vector<std::string>> talk(29, std::vector<std::string>{id + " says"});
        return charas.emplace_back(id, id, id, Element::HITO, skills, "", talk);
    }

    const ItemDef* GetIBD(std::string_view id) const override {
        // The scan runs in the order of adding, so of two items with one id the earlier is found.
        for (const ItemDef& d : items) if (d.GetId() == id) return &d;
        return nullptr;
    }
    const MemoryDef* GetSbd(std::string_view id) const override {
        for (const MemoryDef& d : memories) if (d.GetId() == id) return &d;
        return nullptr;
    }
    const CharaDef* GetCbd(std::string_view id) const override {
        for (const CharaDef& d : charas) if (d.GetId() == id) return &d;
        return nullptr;
    }
    const CharaDef* GetCharaAt(int cnum) const override {
        if (cnum < 0 || static_cast<std::size_t>(cnum) >= charas.size()) return nullptr;
        return &charas[static_cast<std::size_t>(cnum)];
    }
    bool IsHome() const override { return home; }
    std::string UnidentifiedAlias(std::string_view id) const override {
        const auto it = aliases.find(std::string(id));
        return it == aliases.end() ? std::string() : it->second;
    }

    // A deque leaves its elements in place when emplace_back grows it, so references from AddItem
    // and pointers from GetIBD stay valid; a vector could move them.
    std::deque<ItemDef> items;
    std::deque<MemoryDef> memories;
    std::deque<CharaDef> charas;
    bool home = false;
    std::map<std::string, std::string> aliases;

private:
    // Declared after the containers, so the registrations begin once those exist and end before
    // they are destroyed.
    GameDataLookup::Scoped data_;
    PlayerContext::Scoped player_;
};
