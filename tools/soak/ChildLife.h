// One life of the soak's game: the real game in this process (GameSession), played by the
// random player, its rules checked after every frame, and every save it completes read back
// at once and compared with its memory. It reports on a pipe to the supervisor, one line at a
// time: "loaded <holdings>" once the player state is read at start, "f <frames>" after each
// frame, "saving" as a save begins, "saved ok" or "saved bad <differences>" once one is in
// place, "pause <where>" before it stops for the supervisor's kill, "quit" when the game
// quit, "broken <what>" when a rule broke (the life then ends with kBrokenExit).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/FileSystem.h"

class SaveFolderReader;

class ChildLife {
public:
    static constexpr int kBrokenExit = 3;

    struct Plan {
        std::string dataDir;
        std::string settingsFile;
        std::uint64_t seed = 1;        // the game's and the player's
        int reportFd = -1;
        std::int64_t pauseAtFrame = -1;  // stop for the kill once this many frames are played
        std::int64_t stopAtFrame = -1;   // end cleanly once this many frames are played
        std::int64_t saveKillAfter = -1; // from this frame on, stop inside the next save...
        engine::FileSystem::WriteStep saveKillStep = engine::FileSystem::WriteStep::Write;  // ...before this step
        bool verbose = false;
    };

    explicit ChildLife(Plan plan);
    ~ChildLife();
    // Plays until the plan ends the life, the game quits or a rule breaks; the exit code.
    int Run();

private:
    void Report(const std::string& line) const;
    [[noreturn]] void PauseForKill(const std::string& where) const;
    void CheckWrittenSave(const std::string& path);
    void OnSaveStep(engine::FileSystem::WriteStep step);

    Plan plan_;
    std::unique_ptr<SaveFolderReader> reader_;
    std::int64_t frames_ = 0;
    int saves_ = 0;
};
