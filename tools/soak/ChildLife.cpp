// One life of the soak's game, reporting to its supervisor.
#include "tools/soak/ChildLife.h"

#include <signal.h>
#include <unistd.h>

#include <filesystem>

#include "core/data/MasterGameData.h"
#include "core/player/MasterPlayerData.h"
#include "core/save/SaveDataBase.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "tools/gamedriver/GameSession.h"
#include "tools/gamedriver/Hands.h"
#include "tools/soak/Holdings.h"
#include "tools/soak/Invariants.h"
#include "tools/soak/RandomPlayer.h"
#include "tools/soak/SaveFolderReader.h"
#include "tools/soak/SaveWatch.h"

namespace {

// Runs one game under random input and reports its progress as lines of text on a file descriptor.
// Run sets the save hooks, starts the session and then loops: check the invariants, pause or stop
// if the plan says so, step one frame, report it. The save hooks fire from within the game's own
// writing, where they can halt the process in the middle of a save or compare the finished file
// with the state in memory. The destructor takes the hooks away again.
std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& line : lines) s.append(s.empty() ? "" : " | ").append(line);
    return s;
}

}  // namespace

ChildLife::ChildLife(Plan plan) : plan_(std::move(plan)) {}

// The handlers set in Run hold this object's pointer, so they must be gone before it is.
ChildLife::~ChildLife() {
    SaveWatch::It().OnStep(nullptr);
    SaveWatch::It().OnWritten(nullptr);
}

// A write may take only part of the text, so the loop goes on from where it ended. A negative
// descriptor turns reporting off, and a failed write drops the rest of the line.
void ChildLife::Report(const std::string& line) const {
    if (plan_.reportFd < 0) return;
    std::string text = line;
    text.push_back('\n');
    const char* at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(plan_.reportFd, at, left);
        if (n <= 0) return;
        at += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Never returns. The report goes out first, since nothing can be sent afterwards, and the loop is
// needed because pause() returns whenever a handled signal arrives.
void ChildLife::PauseForKill(const std::string& where) const {
    Report("pause " + where);
    for (;;) ::pause();
}

void ChildLife::OnSaveStep(engine::FileSystem::WriteStep step) {
    // Counted at the opening step, before the test below, so a pause at that same step already
    // names the new save's number.
    if (step == engine::FileSystem::WriteStep::Open) {
        ++saves_;
        Report("saving");
    }
    // A negative saveKillAfter turns this off. Otherwise the first save to reach the chosen step
    // at or after that frame halts: with 100, a save at frame 99 passes and one at 130 stops.
    if (plan_.saveKillAfter >= 0 && frames_ >= plan_.saveKillAfter && step == plan_.saveKillStep)
        PauseForKill("in save " + std::to_string(saves_) + " before " + engine::FileSystem::StepName(step));
}

void ChildLife::CheckWrittenSave(const std::string& path) {
    MasterPlayerData* master = MasterPlayerData::Find();
    MasterGameData* game = MasterGameData::Find();
    if (!master || !master->HasState() || !game) return;
    // Built on first use, because it needs the game data, which must have been found by then.
    if (!reader_) reader_ = std::make_unique<SaveFolderReader>(*game, engine::Settings::Current().Get("companyName"));
    // The hook is called for other written files too; those whose name is not the save's are
    // ignored.
    if (std::filesystem::path(path).filename() != reader_->SaveFile(plan_.dataDir).filename()) return;
    const SaveFolderReader::Result file = reader_->Read(plan_.dataDir);
    if (file.kind != SaveFolderReader::Result::Kind::Read) {
        Report("saved bad the file just written cannot be read: " + file.why);
        return;
    }
    // Reads the file back from disk and compares it with the live state, so this must run before
    // play changes the holdings again.
    const std::vector<std::string> differences = Holdings::Differences(file.holdings, Holdings::Of(master->State()));
    Report(differences.empty() ? std::string("saved ok") : "saved bad file / memory: " + Joined(differences));
}

int ChildLife::Run() {
    // The title's two web requests go nowhere (the settings given leave their addresses
    // out), and links open nothing.
    engine::UrlOpener::SetLauncher([](const std::vector<std::string>&) { return true; });
    // Set before the session exists, so that writes made while the game starts are seen as well.
    SaveWatch::It().OnStep([this](engine::FileSystem::WriteStep step) { OnSaveStep(step); });
    SaveWatch::It().OnWritten([this](const std::string& path) { CheckWrittenSave(path); });

    GameSession session({plan_.dataDir, plan_.seed, plan_.settingsFile, !plan_.verbose});
    if (std::string problem = session.Start(); !problem.empty()) {
        Report("broken the game did not start: " + problem);
        return kBrokenExit;
    }
    Hands hands(session.Scenes());
    // The player gets a seed derived from the plan's, so the same plan repeats the same input. The
    // product wraps around as unsigned arithmetic, and seed 0 gives 1.
    RandomPlayer player(hands, plan_.seed * 0x9e3779b97f4a7c15ull + 1);
    session.BeforeEachStep([&player] { player.Act(); });
    Invariants invariants;
    bool loadedReported = false;
    for (;;) {
        // The player state may appear only some frames after the start, so this looks on each pass
        // until it has reported once.
        if (!loadedReported) {
            if (const MasterPlayerData* master = MasterPlayerData::Find(); master && master->HasState()) {
                Report("loaded " + Holdings::Of(master->State()).Line());
                loadedReported = true;
            }
        }
        if (std::string broken = invariants.Check(); !broken.empty()) {
            Report("broken frame " + std::to_string(frames_) + ": " + broken);
            return kBrokenExit;
        }
        // Tested after the invariants and before the stop, so a broken frame is reported rather
        // than paused on, and a pause wins when both name the same frame.
        if (frames_ == plan_.pauseAtFrame) PauseForKill("at frame " + std::to_string(frames_));
        if (frames_ == plan_.stopAtFrame) return 0;
        const bool going = session.Step();
        // Updated only after the step, so a save made during a step is still judged by the
        // previous frame count.
        frames_ = session.Frames();
        Report("f " + std::to_string(frames_));
        if (!going) {
            Report("quit");
            return GameSession::ExitCode();
        }
    }
}
