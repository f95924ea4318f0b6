// Reading the soak's command line.
#include "tools/soak/SoakOptions.h"

#include <charconv>
#include <string_view>

namespace {

// Turns the argument list into one SoakOptions value in a single pass, or into nothing and a
// message in `error`. Two lambdas in Parse fetch an option's value and its number; both report
// through `error`, which must be empty when Parse is called, as an old message would make the
// first option fail. Numbers must fill the whole text, so "12x", " 12" and an empty text are
// refused, as is a value too large for its type.
template <class T>
bool Number(std::string_view text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* SoakOptions::Usage() {
    return "usage: soak [--frames N] [--seed N] [--data-dir DIR] [--kill-every MIN:MAX] [--new-game] [--steady]\n"
           "            [--verbose]\n"
           "  plays the game at random for N frames in all (20000 by default), killing it every MIN to MAX\n"
           "  frames (1500:4500; 0:0 for no kills) and checking its rules, saves and resumes. It begins\n"
           "  from a save that holds money and items of every kind (a new game with --new-game) unless\n"
           "  the data folder holds a save already. --steady kills only at frames and inside saves, never\n"
           "  at a wall-clock moment, so that the same seed plays the same run again.\n";
}

std::optional<SoakOptions> SoakOptions::Parse(int argc, char** argv, std::string& error) {
    SoakOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Steps `i` on to the value, so the loop does not take it for an option. At the end of the
        // list it sets `error` and gives an empty text; --data-dir and --settings rely on the
        // check at the foot of the loop to stop then.
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return {};
            }
            return argv[++i];
        };
        auto number = [&](auto& out) {
            const std::string_view v = value();
            // A missing value has set its message already; parsing the empty text would replace it
            // with a less exact one.
            if (!error.empty()) return false;
            if (!Number(v, out)) error = std::string(a) + ": not a number: " + std::string(v);
            return error.empty();
        };
        if (a == "--frames") {
            if (!number(o.frames)) return std::nullopt;
        } else if (a == "--seed") {
            if (!number(o.seed)) return std::nullopt;
        } else if (a == "--data-dir") {
            o.dataDir = value();
        } else if (a == "--kill-every") {
            const std::string_view v = value();
            const auto colon = v.find(':');
            // "0:0" passes as no kills, while "0:5" and "5:3" are refused, and so is "1:2:3", as
            // the text after the first colon is no number.
            if (colon == std::string_view::npos || !Number(v.substr(0, colon), o.killMin) ||
                !Number(v.substr(colon + 1), o.killMax) || o.killMin < 0 || o.killMax < o.killMin ||
                (o.killMin == 0 && o.killMax != 0)) {
                error = "--kill-every wants MIN:MAX with 0 < MIN <= MAX, or 0:0";
                return std::nullopt;
            }
        } else if (a == "--steady") {
            o.steady = true;
        } else if (a == "--new-game") {
            o.newGame = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--child") {
            o.child = true;
        } else if (a == "--settings") {
            o.plan.settingsFile = value();
        } else if (a == "--report-fd") {
            if (!number(o.plan.reportFd)) return std::nullopt;
        } else if (a == "--pause-at") {
            if (!number(o.plan.pauseAtFrame)) return std::nullopt;
        } else if (a == "--stop-at") {
            if (!number(o.plan.stopAtFrame)) return std::nullopt;
        } else if (a == "--save-kill-after") {
            if (!number(o.plan.saveKillAfter)) return std::nullopt;
        } else if (a == "--save-kill-step") {
            int step = 0;
            if (!number(step)) return std::nullopt;
            // Checked on the int before the cast, so the plan cannot hold a step outside the
            // writer's range.
            if (step < 0 || step >= engine::FileSystem::kWriteStepCount) {
                error = "--save-kill-step: no such step";
                return std::nullopt;
            }
            o.plan.saveKillStep = static_cast<engine::FileSystem::WriteStep>(step);
        } else {
            error = "unknown option " + std::string(a);
            return std::nullopt;
        }
        if (!error.empty()) return std::nullopt;
    }
    if (o.frames < 1) {
        error = "--frames must be at least 1";
        return std::nullopt;
    }
    // Copied after the loop so that the options may come in any order and the defaults reach the
    // plan too.
    o.plan.dataDir = o.dataDir;
    o.plan.seed = o.seed;
    o.plan.verbose = o.verbose;
    return o;
}
