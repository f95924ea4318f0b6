// Reading the play bot's command line.
#include "tools/playbot/BotOptions.h"

#include <charconv>

namespace {
// The whole text must be a number that fits T: from_chars must succeed and stop at the very end.
// "12x", an empty text, a leading '+' and a value too large are refused, as is "-1" for the
// unsigned seed.
template <class T>
bool Number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

const char* BotOptions::Usage() {
    return "usage: playbot [--seed N] [--data-dir DIR] [--floors N] [--max-frames N] [--battle-log FILE] [--verbose]\n"
           "       playbot --arena 5|10|15 [--arena-gear README|\"STRENGTH LINE\"] [--arena-cakes N|full] [--arena-runs N] [--jobs N] [--seed FIRST]";
}

// Fields not named keep their defaults, and an option given twice takes the later value. On an
// error, what was read before it stays set.
std::string BotOptions::Parse(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--verbose") {
            verbose = true;
            continue;
        }
        // Every option but --verbose takes the next argument as its value, whatever it looks like.
        // This test comes before the name is checked, so an unknown option at the end is also told
        // that it needs a value.
        if (i + 1 >= args.size()) return a + " needs a value";
        const std::string& v = args[++i];
        bool ok = true;
        if (a == "--seed") ok = Number(v, seed);
        else if (a == "--data-dir") dataDir = v;
        else if (a == "--floors") ok = Number(v, floors) && floors >= 1 && floors <= 15;
        else if (a == "--max-frames") ok = Number(v, maxFrames) && maxFrames > 0;
        else if (a == "--battle-log") battleLog = v;
        else if (a == "--arena") ok = Number(v, arenaFloor) && (arenaFloor == 5 || arenaFloor == 10 || arenaFloor == 15);
        else if (a == "--arena-gear") arenaGear = v;
        else if (a == "--arena-cakes") ok = v == "full" ? (arenaCakes = -1, true) : Number(v, arenaCakes) && arenaCakes >= 0;
        else if (a == "--arena-runs") ok = Number(v, arenaRuns) && arenaRuns >= 1;
        else if (a == "--jobs") ok = Number(v, jobs) && jobs >= 1;
        else return "unknown option " + a;
        if (!ok) {
            std::string why = "bad value for ";
            return why.append(a).append(": ").append(v);
        }
    }
    return {};
}
