// Items, memories and characters that a test adds, served as the current game-data lookup
// while the tables live. List is the container of each table: a deque keeps the records a
// test holds in place as more are added; a vector is what the player state's definitions
// point at.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/CharaDef.h"
#include "core/data/GameDataLookup.h"
#include "core/data/ItemDef.h"
#include "core/data/MemoryDef.h"

template <template <typename...> class List>
class TestLookupTables : public GameDataLookup {
public:
    TestLookupTables() : lookup_(*this) {}
    TestLookupTables(const TestLookupTables&) = delete;
    TestLookupTables& operator=(const TestLookupTables&) = delete;

    // A character whose three skills have these maxima; skill 1 has the rate, skill 2 the value.
    CharaDef& AddChara(const std::string& id, std::array<int, 3> maxPoints = {5, 3, 1}, float rate = 1.0f,
                       int value = 0) {
        std::array<SkillDef, 3> skills;
        for (std::size_t k = 0; k < 3; ++k) {
            std::string name("s");
            name += std::to_string(k);
            skills[k] = SkillDef(name, maxPoints[k], SkillUse::BOTH, SkillTarget::MYSELF, k == 2 ? value : 0,
                                 k == 1 ? rate : 1.0f, "");
        }
        std::vector<std::vector<std::string>> talk(29, std::vector<std::string>{id + " says"});
        return charas.emplace_back(id, id, id, Element::HITO, skills, "", talk);
    }

    const ItemDef* GetIBD(std::string_view id) const override { return Find(items, id); }
    const MemoryDef* GetSbd(std::string_view id) const override { return Find(memories, id); }
    const CharaDef* GetCbd(std::string_view id) const override { return Find(charas, id); }
    const CharaDef* GetCharaAt(int cnum) const override {
        if (cnum < 0 || static_cast<std::size_t>(cnum) >= charas.size()) return nullptr;
        return &charas[static_cast<std::size_t>(cnum)];
    }

    List<ItemDef> items;
    List<MemoryDef> memories;
    List<CharaDef> charas;

private:
    template <typename Def>
    static const Def* Find(const List<Def>& defs, std::string_view id) {
        for (const Def& d : defs) if (d.GetId() == id) return &d;
        return nullptr;
    }

    GameDataLookup::Scoped lookup_;
};
