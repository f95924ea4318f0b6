// The master-data lookups that items, party members and ailments need, as a narrow
// interface: the master game data installs itself as the current lookup, tests install a
// small table of their own.
#pragma once
#include <string_view>

#include "engine/core/ServiceSlot.h"

class CharaDef;
class ItemDef;
class MemoryDef;

class GameDataLookup {
public:
    virtual ~GameDataLookup() = default;

    // The first record whose id equals the text exactly; none when no record has it.
    virtual const ItemDef* GetIBD(std::string_view id) const = 0;
    virtual const MemoryDef* GetSbd(std::string_view id) const = 0;
    virtual const CharaDef* GetCbd(std::string_view id) const = 0;
    // The character with that character number (its index in the character list); none
    // when the number indexes no character.
    virtual const CharaDef* GetCharaAt(int cnum) const = 0;

    // Parameter k (0 or 1) of a memory or an item definition; 0 when there is no such record.
    int MemoryParam(std::string_view id, int k = 0) const;
    int ItemParam(std::string_view id, int k = 0) const;

    // The lookup in use. With none installed, an empty one that finds nothing (logged once).
    static const GameDataLookup& Current();
    // Installs a lookup (none restores the empty one) and returns the one it replaces.
    static const GameDataLookup* Install(const GameDataLookup* lookup);

    // Installs a lookup for the lifetime of a scope and puts the previous one back.
    using Scoped = engine::ScopedInstall<const GameDataLookup, &GameDataLookup::Install>;
};
