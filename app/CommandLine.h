// The game's command-line options, read from argv; errors are texts for the player.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

struct CommandLine {
    bool headless = false;
    bool help = false;
    bool demo = false;
    bool verbose = false;  // info lines in the log too
    std::optional<std::int64_t> frames;
    std::optional<std::uint64_t> seed;
    std::string dataDir;
    std::string settingsFile;
    std::string screenshot;  // PNG of the last frame, written after --frames N
    std::string input;       // a script of inputs to run against the game

    // Returns an empty text on success, else what was wrong.
    std::string Parse(int argc, char** argv);
    static std::string Usage(const std::string& program);
    // The settings file to read: --settings, else the environment's choice (empty or null
    // for none), else the shipped one.
    std::string SettingsPath(const char* environment, const std::string& shipped) const;
};
