// The soak's command line: the supervisor's options (--frames, --seed, --data-dir,
// --kill-every MIN:MAX, --new-game, --steady, --verbose) and those the supervisor gives each life it starts
// (--child with its report pipe and its plan).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "tools/soak/ChildLife.h"

class SoakOptions {
public:
    std::int64_t frames = 20000;
    std::uint64_t seed = 1;
    std::string dataDir;  // empty: a fresh temporary folder
    int killMin = 1500, killMax = 4500;  // 0:0 plays one life without kills
    bool verbose = false;
    bool newGame = false;  // begin from a new game instead of the soak's starting save
    bool steady = false;   // only kills at frames and inside saves: the run replays exactly

    bool child = false;
    ChildLife::Plan plan;  // the life's plan, with --child

    // The options, or none with `error` set.
    static std::optional<SoakOptions> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
};
