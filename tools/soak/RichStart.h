// The save a soak begins from unless it is asked for a new game: a game at home that holds a
// little of everything (money in the purse and the bank, a larger bag and warehouse, items of
// every category in both, cards in stacks, equipment worn by the party), so that the checks
// of items and money have something to lose or duplicate from the first kill on, and the
// shop, the forge, the bank and the warehouse have something to work with. The story flags
// stay unset: the opening and the tutorial are played too.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

class MasterDataTables;

class RichStart {
public:
    // Writes that save into the folder, its items drawn from the tables with the seed.
    static void Write(const std::filesystem::path& folder, const MasterDataTables& tables, const std::string& company,
                      std::uint64_t seed);
};
