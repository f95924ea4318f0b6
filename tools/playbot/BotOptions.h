// The play bot's command line: the seed, the data folder, where to stop, the battle log and
// how much to say.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct BotOptions {
    std::uint64_t seed = 1;
    std::string dataDir;         // empty: a new temporary folder
    int floors = 15;             // stop once this floor is reached (15: play to the last boss)
    std::int64_t maxFrames = 3000000;
    std::string battleLog;       // one CSV row per battle, when set
    bool verbose = false;
    // The arena (see Arena.h): the boss floor to fight (0: play a whole game), the party's
    // gear, the cakes in the bag (-1: as many as it holds but for one slot), how many fights,
    // and how many at a time.
    int arenaFloor = 0;
    std::string arenaGear = "README";
    int arenaCakes = 6;
    int arenaRuns = 20;
    int jobs = 4;

    // Reads the arguments; an error text when they do not make sense (empty when they do).
    std::string Parse(const std::vector<std::string>& args);
    static const char* Usage();
};
