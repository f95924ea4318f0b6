/*
 * Turns argv into the fields of CommandLine and a text that is empty on success. Parse walks the
 * arguments once, left to right, and stops at the first one it cannot accept; options that depend
 * on each other are compared after the loop, so their order does not matter. Fields set before an
 * error keep their values, so the result counts only when the text is empty. SettingsPath then
 * picks the settings file from the parsed fields.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace {
// Accepts text only when the whole of it is a number that fits T: "12" passes, "12x" fails because
// ptr stops before end, and too large a value fails through ec. An unsigned T takes no minus sign,
// so "-1" fails for --seed without a range check.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

std::string CommandLine::Parse(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i on to the following argument, so the loop does not read the value as an option;
        // at the end of argv it returns false and leaves out alone.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--demo") {
            demo = true;
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--frames") {
            std::int64_t n = 0;
            if (!value(v)) return "--frames needs a number of frames";
            if (!ParseNumber(v, n) || n < 0) return "--frames needs a whole number 0 or above, not \"" + v + "\"";
            frames = n;
        } else if (arg == "--seed") {
            std::uint64_t n = 0;
            if (!value(v)) return "--seed needs a number";
            if (!ParseNumber(v, n)) return "--seed needs a whole number 0 or above, not \"" + v + "\"";
            seed = n;
        } else if (arg == "--data-dir") {
            if (!value(dataDir) || dataDir.empty()) return "--data-dir needs a folder";
        } else if (arg == "--settings") {
            if (!value(settingsFile) || settingsFile.empty()) return "--settings needs a file";
        } else if (arg == "--screenshot") {
            if (!value(screenshot) || screenshot.empty()) return "--screenshot needs a file";
        } else if (arg == "--input") {
            if (!value(input) || input.empty()) return "--input needs a script file";
        } else {
            return "unknown option \"" + arg + "\"";
        }
    }
    // !frames asks whether --frames was given, not whether its number is 0.
    if (!screenshot.empty() && !frames) return "--screenshot needs --frames N (the frame to keep)";
    if (!screenshot.empty() && headless) return "--screenshot needs the window; leave out --headless";
    return "";
}

std::string CommandLine::SettingsPath(const char* environment, const std::string& shipped) const {
    if (!settingsFile.empty()) return settingsFile;
    if (environment && *environment) return environment;
    return shipped;
}

std::string CommandLine::Usage(const std::string& program) {
    return "Usage: " + program + " [options]\n"
           "  --headless         no window and no sound device\n"
           "  --demo             open the demonstration scene instead of the game\n"
           "  --frames N         run N frames, then exit\n"
           "  --seed N           seed the random source\n"
           "  --data-dir DIR     keep the save file in DIR\n"
           "  --settings FILE    read the settings from FILE (also TORMINAZ_SETTINGS)\n"
           "  --screenshot FILE  with --frames N, write frame N as a PNG picture\n"
           "  --input FILE       run the script of inputs in FILE; ends after its last line\n"
           "                     (exit code 1 when a line did not hold) unless --frames N\n"
           "  --verbose          log info lines too (scene and state changes)\n"
           "  --help             show this list\n";
}
