// The soak's supervisor: runs the game's lives one after another in child processes on one
// data folder, kills each with SIGKILL after a random number of frames (at a frame boundary
// the child reports, stopped inside a save before a chosen step of its atomic write, at a
// random wall-clock moment, or as a save begins), and checks after every kill that the save
// on disk can be read and that the next start holds exactly what it held, less the resume
// penalty. A child's exit or signal, and its error output, tell our kill from a crash or a
// sanitizer's report. Prints the totals; exit code 0 only when nothing failed and the frame
// goal was met.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "core/player/RecordClass.h"
#include "tools/soak/Holdings.h"
#include "tools/soak/SoakOptions.h"

class MasterDataTables;
class SaveFolderReader;

class Supervisor {
public:
    explicit Supervisor(SoakOptions options);
    ~Supervisor();
    int Run();

private:
    enum class KillKind { AtFrame, InSave, AtRandomMoment, AsSaveBegins, None };
    static constexpr int kKillKinds = 4;

    struct Life {
        int number = 0;
        KillKind kind = KillKind::None;
        std::int64_t killFrame = -1;
        std::int64_t frames = 0;
        bool weKilled = false;
        bool sawBroken = false;
        bool quit = false;
        std::string pausedWhere;
        int status = 0;
    };

    bool Prepare();
    void RunLife(Life& life);
    void ReadLine(Life& life, const std::string& line, int pid);
    bool Classify(const Life& life);
    void ExpectFromDisk(const Life& life);
    std::string Where(const Life& life) const;
    void PrintTotals() const;
    std::string ChildLogPath() const;

    SoakOptions options_;
    std::filesystem::path dataDir_;
    bool ownDataDir_ = false;
    std::filesystem::path settingsFile_;
    std::unique_ptr<MasterDataTables> tables_;
    std::unique_ptr<SaveFolderReader> reader_;
    std::mt19937_64 random_;
    std::optional<Holdings> expected_;  // what the next start must hold
    std::string expectedFrom_;          // how that was reached, for the messages
    std::optional<RecordClass> record_; // the play records of the last save read

    // Totals.
    std::int64_t frames_ = 0;
    int lives_ = 0;
    int kills_ = 0;
    int killsBy_[kKillKinds] = {};
    int savesInPlay_ = 0;    // checked right after the game wrote them
    int savesAfterEnd_ = 0;  // read after a kill or an end
    int resumes_ = 0;        // starts compared with the save they began from
    int unreadable_ = 0;
    int mismatches_ = 0;
    int breaks_ = 0;
    int crashes_ = 0;
    int quits_ = 0;
};
