// The arena: one boss floor fought again and again by the bot, each time from the same
// prepared save (the party standing on a fresh boss floor, dressed in the gear given, with
// the food a careful player carries), each with its own seed, four games at a time in child
// processes. It prints the win rate, the turns and the HP lost over the boss fights, so that
// a boss can be measured against a party of a known strength with the real game.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/playbot/BotOptions.h"

class MasterDataTables;

class Arena {
public:
    // A worn piece: its id, upgrade value and the memories set into it.
    struct Piece {
        std::string id;
        int upgrade = 0;
        std::vector<std::string> memories;
    };
    struct Member {
        std::string chara;  // empty: the new game's member in that place
        std::vector<Piece> gear;
    };

    // The party for a boss floor (5, 10 or 15): "README" gives the balance table's party for
    // the floor's band (the band's weapon and armour, no upgrade, its memories); otherwise a
    // party strength line as the bot prints it ("lume HP47 攻20 防18 haganenoken+2[atkp2] |
    // ..."; the figures are left out: the gear makes them). An error text, or empty.
    static std::string ParseGear(const std::string& text, int floor, std::vector<Member>& party);

    // Writes the starting save into the folder with the game's own store and cipher; the bag
    // holds `cakes` cakes (below 0: the bag full of them but for one slot) and two lunches.
    static void WriteSave(const std::filesystem::path& folder, const MasterDataTables& tables,
                          const std::string& company, int floor, const std::vector<Member>& party,
                          int cakes);

    explicit Arena(BotOptions options) : options_(std::move(options)) {}
    // Runs the fights and prints the figures; the process exit code.
    int Run();

private:
    // One game from the save in its own folder; writes the battle log beside it.
    void Fight(const std::filesystem::path& base, const std::filesystem::path& folder, std::uint64_t seed) const;

    BotOptions options_;
};
