// A small world of definitions for the item, party-member and ailment tests: items,
// memories and characters added by a test, whether the party is at home and the aliases
// of unidentified kinds. Installed as the current lookup and player context while it lives.
#pragma once
#include <array>
#include <deque>
#include <map>
#include <string>

#include "core/data/ItemDef.h"
#include "core/data/MemoryDef.h"
#include "core/player/PlayerContext.h"
#include "coresupport/TestLookupTables.h"

class ItemInstanceTestWorld final : public TestLookupTables<std::deque>, public PlayerContext {
public:
    ItemInstanceTestWorld() : player_(*this) {}

    ItemDef& AddItem(const std::string& id, ItemCategory category, int price = 100, int p0 = 0, int p1 = 0,
                     int limitBase = 0, int slotMin = 0, int slotMax = 0, const std::string& name = "") {
        ItemDef def(name.empty() ? id : name, id, ItemDef::CategoryName(category), 0, price, {p0, p1}, limitBase, 0,
                    "-", "", slotMin, slotMax, static_cast<int>(items.size()));
        return items.emplace_back(std::move(def));
    }

    MemoryDef& AddMemory(const std::string& id, bool flag = true, int slot = -1, int p0 = 0, int p1 = 0) {
        return memories.emplace_back(id, id, 0, flag, slot, std::array<int, 2>{p0, p1}, "",
                                     static_cast<int>(memories.size()));
    }

    bool IsHome() const override { return home; }
    std::string UnidentifiedAlias(std::string_view id) const override {
        const auto it = aliases.find(std::string(id));
        return it == aliases.end() ? std::string() : it->second;
    }

    bool home = false;
    std::map<std::string, std::string> aliases;

private:
    PlayerContext::Scoped player_;
};
