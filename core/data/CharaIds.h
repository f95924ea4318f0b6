// The ten character ids. The position in the list is the character number that party
// members and the save file use, and the order of the character definitions.
#pragma once
#include <array>
#include <string_view>

struct CharaIds {
    static constexpr std::array<std::string_view, 10> ids{
        "lume", "vekkel", "zelbra", "tarvessa", "qorwen",
        "bexoli", "dravix", "morqetta", "perumo", "pinkzelbra",
    };
    static constexpr int Count() { return static_cast<int>(ids.size()); }
    // The character number of an id, -1 when it is none of them.
    static constexpr int IndexOf(std::string_view id) {
        for (int i = 0; i < Count(); ++i) {
            if (ids[static_cast<std::size_t>(i)] == id) return i;
        }
        return -1;
    }
};
