// The soak's supervisor: lives in child processes, kills, and the checks around them.
#include "tools/soak/Supervisor.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/save/SaveCipherSetup.h"
#include "engine/platform/Settings.h"
#include "tools/soak/RichStart.h"
#include "tools/soak/SaveFolderReader.h"

// Runs the game again and again as a child process on one data folder and judges each life by the
// lines it sends over a pipe, its exit status and its log. Run prepares the folder and draws a
// kill for each life; RunLife starts the child and reads its lines until the pipe ends. Classify
// then sorts the end into kill, normal end, broken rule or crash. ExpectFromDisk must run between
// two lives: it reads the save left behind into expected_, which the next life's "loaded" line is
// compared with.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Indexed by KillKind, as killsBy_ is, so the order must be that of the enum.
constexpr const char* kKindNames[] = {"at a frame", "inside a save", "at a random moment", "as a save began"};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The last lines of a text.
std::string Tail(const std::string& text, int lines) {
    std::size_t at = text.size();
    for (int n = 0; n <= lines && at > 0; ++n) at = text.rfind('\n', at - 1);
    return at == std::string::npos ? text : text.substr(at + 1);
}

// The log is searched because the exit code is not enough: the undefined behaviour sanitizer can
// print its "runtime error:" line and let the program run on to exit code 0.
bool SanitizerSpoke(const std::string& log) {
    return log.find("Sanitizer") != std::string::npos || log.find("runtime error:") != std::string::npos;
}

}  // namespace

// random_ takes its seed from options_, as the parameter has been moved from by then; this needs
// options_ to be declared before random_.
Supervisor::Supervisor(SoakOptions options) : options_(std::move(options)), random_(options_.seed) {}

// Defined here because the unique_ptr members need the complete types of the tables and the
// reader, which the header only declares.
Supervisor::~Supervisor() = default;

std::string Supervisor::ChildLogPath() const { return (dataDir_ / "soak-child.log").string(); }

bool Supervisor::Prepare() {
    if (options_.dataDir.empty()) {
        dataDir_ = fs::temp_directory_path() /
                   ("torminaz-soak-" + std::to_string(::getpid()) + "-" + std::to_string(options_.seed));
        // A folder left by an earlier process with the same pid and seed would otherwise hand its
        // save to this run.
        fs::remove_all(dataDir_);
        // Marks the folder as one that Run may delete; a folder given with --data-dir stays.
        ownDataDir_ = true;
    } else {
        dataDir_ = fs::absolute(options_.dataDir);
    }
    fs::create_directories(dataDir_);

    // The shipped settings without the title's two web addresses: the soak asks nobody.
    const std::string shipped = TORMINAZ_CONFIG_DIR "/settings.json";
    // With exceptions off, a malformed file gives a discarded value; a missing one reads as empty
    // text and ends the same way.
    nlohmann::json settings = nlohmann::json::parse(ReadText(shipped), nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        std::cerr << "soak: cannot read " << shipped << "\n";
        return false;
    }
    settings.erase(SaveCipherSetup::kVersionAddressSetting);
    settings.erase(SaveCipherSetup::kInfoAddressSetting);
    settingsFile_ = dataDir_ / "soak-settings.json";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // LoadFile reads it.
    std::ofstream(settingsFile_) << settings.dump(2) << "\n";

    // The supervisor reads the saves with the game's own store, cipher and tables.
    if (!engine::Settings::Current().LoadFile(settingsFile_.string()) ||
        !SaveCipherSetup::Run(engine::Settings::Current(), true)) {
        std::cerr << "soak: the save cipher could not be set up\n";
        return false;
    }
    tables_ = std::make_unique<MasterDataTables>();
    MasterDataFiles::LoadInto(*tables_, TORMINAZ_SOURCE_ASSETS);
    const std::string company = engine::Settings::Current().Get("companyName");
    reader_ = std::make_unique<SaveFolderReader>(*tables_, company);
    // A save that is already there is kept, even with --new-game, which just leaves out the
    // starting save.
    if (!options_.newGame && !fs::exists(reader_->SaveFile(dataDir_)))
        RichStart::Write(dataDir_, *tables_, company, options_.seed);
    // Life number 0 stands for the time before the first start, so that the first life too has
    // something to be compared with.
    Life none;
    ExpectFromDisk(none);
    return true;
}

int Supervisor::Run() {
    if (!Prepare()) return 1;
    const bool kills = options_.killMax > 0;
    std::uniform_int_distribution<int> every(options_.killMin, std::max(options_.killMin, options_.killMax));
    // The weights stand in the order of KillKind. A steady run keeps four entries but gives 0 to
    // the last two, whose moment hangs on timing: 55 kills in 100 then come at a frame and 45
    // inside a save.
    std::discrete_distribution<int> kind =
        options_.steady ? std::discrete_distribution<int>({55, 45, 0, 0}) : std::discrete_distribution<int>({40, 30, 15, 15});
    bool failed = false;
    while (frames_ < options_.frames && !failed) {
        Life life;
        life.number = ++lives_;
        const std::int64_t left = options_.frames - frames_;
        if (kills) {
            life.killFrame = every(random_);
            life.kind = static_cast<KillKind>(kind(random_));
            // A kill due at or after the last frame is dropped: with 2000 frames left and 3100
            // drawn, the life is told to stop at 2000 and gets no kill.
            if (life.killFrame >= left) life.kind = KillKind::None;
        }
        RunLife(life);
        frames_ += life.frames;
        // A crash or a stop for a broken rule ends the run. Mismatches and unreadable saves are
        // counted and let it go on, but make it fail at the end.
        failed = !Classify(life);
        ExpectFromDisk(life);
    }
    PrintTotals();
    // Saves are seen through the linker's wrap of the file system; a build where the wrap
    // took no hold would check nothing after each save and must not pass.
    const bool sawSaves = savesInPlay_ > 0;
    if (!sawSaves) std::cout << "soak: FAILED: no save was seen while the game wrote it (the save watch is not in place)\n";
    const bool clean = !failed && sawSaves && crashes_ == 0 && unreadable_ == 0 && mismatches_ == 0 && breaks_ == 0 &&
                       frames_ >= options_.frames;
    if (clean && ownDataDir_) fs::remove_all(dataDir_);
    if (!clean)
        std::cout << "soak: FAILED; the data folder is kept: " << dataDir_.string()
                  << (options_.steady ? "" : "\n  (--steady with the same seed replays a run without wall-clock kills)")
                  << "\n";
    return clean ? 0 : 1;
}

void Supervisor::RunLife(Life& life) {
    const std::int64_t left = options_.frames - frames_;
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    // Each life gets its own seed, and the same one when the run is repeated: seed 1 and life 2
    // give 1000003 + 2 = 1000005. Descriptor 3 is where the spawn actions below put the pipe.
    std::vector<std::string> args{self, "--child", "--data-dir", dataDir_.string(), "--seed",
                                  std::to_string(options_.seed * 1000003ull + static_cast<std::uint64_t>(life.number)),
                                  "--settings", settingsFile_.string(), "--report-fd", "3", "--stop-at",
                                  std::to_string(left)};
    // With 2000 drawn and a killMax of 4500 this is frame 6500; it is passed on only if the run
    // lasts that long.
    const std::int64_t fallback = life.killFrame + options_.killMax;  // when no save came
    switch (life.kind) {
        case KillKind::AtFrame:
            args.insert(args.end(), {"--pause-at", std::to_string(life.killFrame)});
            break;
        case KillKind::InSave: {
            const int step = std::uniform_int_distribution<int>(0, engine::FileSystem::kWriteStepCount - 1)(random_);
            args.insert(args.end(), {"--save-kill-after", std::to_string(life.killFrame), "--save-kill-step",
                                     std::to_string(step)});
            if (fallback < left) args.insert(args.end(), {"--pause-at", std::to_string(fallback)});
            break;
        }
        case KillKind::AsSaveBegins:
            if (fallback < left) args.insert(args.end(), {"--pause-at", std::to_string(fallback)});
            break;
        // A kill at a random moment asks nothing of the child, as the reading loop below sends it.
        default:
            break;
    }
    if (options_.verbose) args.push_back("--verbose");

    int fds[2];
    // Close-on-exec keeps these two descriptors out of the game, which inherits the copy made on
    // descriptor 3.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        std::perror("soak: pipe");
        std::exit(1);
    }
    if (fds[1] == 3) fds[1] = ::fcntl(fds[1], F_DUPFD_CLOEXEC, 10);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = ChildLogPath();
    // The log is emptied for each life, so Classify must read it before the next one starts.
    // Standard output is opened first because standard error then becomes a copy of it.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    std::vector<char*> argv;
    // The pointers lead into the strings of `args`, which must stay unchanged until the spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The error comes back as the result, not in errno.
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    // The supervisor must give up its own write end as well: the loop below stops at the end of
    // the pipe, which comes when no write end is open any more.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        std::cerr << "soak: cannot start the game: " << spawned << "\n";
        std::exit(1);
    }

    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> killAt;
    std::string buffer;
    char chunk[4096];
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        // The wait is cut at 5 ms so that a kill at a random moment can fall due while the child
        // is silent.
        const int ready = ::poll(&p, 1, 5);
        if (ready > 0) {
            const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
            // The loop runs on to this point after a kill too, so lines already in the pipe still
            // count.
            if (n <= 0) break;
            buffer.append(chunk, static_cast<std::size_t>(n));
            std::size_t end;
            // A read can stop in the middle of a line; the piece waits in `buffer` for its
            // newline, and a line that the kill cut off is dropped.
            while ((end = buffer.find('\n')) != std::string::npos) {
                const std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 1);
                ReadLine(life, line, pid);
            }
        }
        // The moment is drawn once, up to 15 ms after the child has reported the drawn frame.
        if (life.kind == KillKind::AtRandomMoment && !killAt && life.frames >= life.killFrame)
            killAt = Clock::now() + std::chrono::microseconds(std::uniform_int_distribution<int>(0, 15000)(random_));
        if (killAt && !life.weKilled && Clock::now() >= *killAt) {
            ::kill(pid, SIGKILL);
            life.weKilled = true;
        }
    }
    ::close(fds[0]);
    ::waitpid(pid, &life.status, 0);
}

// A line is a word and, after the first space, its text: "f 120" sets the life's frames to 120.
// Other words than those below are passed over.
void Supervisor::ReadLine(Life& life, const std::string& line, int pid) {
    const auto space = line.find(' ');
    const std::string word = line.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
    // One signal is enough. The child has not been waited for yet, so its pid cannot have passed
    // to another process.
    auto killNow = [&] {
        if (life.weKilled) return;
        ::kill(pid, SIGKILL);
        life.weKilled = true;
    };
    if (word == "f") {
        life.frames = std::stoll(rest);
    } else if (word == "saving") {
        if (life.kind == KillKind::AsSaveBegins && life.frames >= life.killFrame) killNow();
    } else if (word == "pause") {
        life.pausedWhere = rest;
        killNow();
    } else if (word == "saved") {
        // Counted whether or not the check passed, as Run needs to know that saves are seen at
        // all.
        ++savesInPlay_;
        if (rest != "ok") {
            ++mismatches_;
            std::cout << "soak: MISMATCH right after a save, " << Where(life) << ": " << rest << "\n";
        }
    } else if (word == "loaded") {
        const std::optional<Holdings> loaded = Holdings::FromLine(rest);
        if (!loaded) {
            ++mismatches_;
            std::cout << "soak: MISMATCH: unreadable report of the start, " << Where(life) << ": " << rest << "\n";
            return;
        }
        if (!expected_) return;
        ++resumes_;
        const std::vector<std::string> differences = Holdings::Differences(*expected_, *loaded);
        if (!differences.empty()) {
            ++mismatches_;
            std::cout << "soak: MISMATCH at the start, " << Where(life) << ", against the save " << expectedFrom_
                      << " (expected / found):\n";
            for (const std::string& d : differences) std::cout << "    " << d << "\n";
        }
    } else if (word == "broken") {
        // Lets Classify tell a stop for a broken rule from a crash.
        life.sawBroken = true;
        ++breaks_;
        std::cout << "soak: BROKEN RULE, " << Where(life) << ", " << rest << "\n";
    } else if (word == "quit") {
        life.quit = true;
    }
}

std::string Supervisor::Where(const Life& life) const {
    return "seed " + std::to_string(options_.seed) + ", life " + std::to_string(life.number) + ", frame " +
           std::to_string(life.frames) + " of the life (" + std::to_string(frames_ + life.frames) + " in all), data " +
           dataDir_.string();
}

// True lets the run go on. A sanitizer's report outweighs the other signs, even our own kill or
// exit code 0.
bool Supervisor::Classify(const Life& life) {
    const std::string log = ReadText(ChildLogPath());
    const int status = life.status;
    // Both signs are needed: the child may have ended by itself before our signal arrived, and a
    // SIGKILL may come from elsewhere.
    const bool ourKill = life.weKilled && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    const bool sanitizer = SanitizerSpoke(log);
    if (options_.verbose)
        std::cout << "soak: life " << life.number << ": " << life.frames << " frames, "
                  << (ourKill ? std::string("killed ") + kKindNames[static_cast<int>(life.kind)] +
                                    (life.pausedWhere.empty() ? "" : " (" + life.pausedWhere + ")")
                              : life.quit ? "quit" : "ended")
                  << "\n";
    if (!sanitizer && ourKill) {
        ++kills_;
        // None has no slot in killsBy_, so such a kill is booked as one at a frame.
        ++killsBy_[static_cast<int>(life.kind == KillKind::None ? KillKind::AtFrame : life.kind)];
        return true;
    }
    if (!sanitizer && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        if (life.quit) ++quits_;
        return true;
    }
    // The break was counted when its line came in, so it is not counted as a crash as well.
    if (!sanitizer && life.sawBroken && WIFEXITED(status) && WEXITSTATUS(status) == ChildLife::kBrokenExit)
        return false;
    ++crashes_;
    std::cout << "soak: CRASH, " << Where(life) << ": ";
    if (WIFSIGNALED(status)) std::cout << "signal " << WTERMSIG(status) << (life.weKilled ? " (after our kill)" : "");
    else std::cout << "exit code " << WEXITSTATUS(status);
    std::cout << (sanitizer ? ", with a sanitizer's report" : "") << "; the end of its output:\n"
              << Tail(log, 80) << "\n";
    return false;
}

void Supervisor::ExpectFromDisk(const Life& life) {
    // Taken back below when there is no save, as nothing was checked then; an unreadable one still
    // counts.
    ++savesAfterEnd_;
    const SaveFolderReader::Result file = reader_->Read(dataDir_);
    const std::string after = life.number == 0 ? "before the first life" : "after life " + std::to_string(life.number);
    switch (file.kind) {
        case SaveFolderReader::Result::Kind::None:
            --savesAfterEnd_;
            expected_ = Holdings::NewGame();
            expectedFrom_ = "(none " + after + ": a new game)";
            return;
        case SaveFolderReader::Result::Kind::Unreadable:
            ++unreadable_;
            std::cout << "soak: UNREADABLE SAVE " << after << " (" << Where(life) << "): " << file.why << "\n";
            // Gives the next start something to be compared with, so the run can go on although
            // unreadable_ has already made it a failed one.
            expected_ = Holdings::NewGame();
            expectedFrom_ = "(unreadable " + after + ": a new game)";
            return;
        case SaveFolderReader::Result::Kind::Read:
            record_ = file.record;
            // Without the penalty here, a correct resume inside a dungeon would be reported as a
            // mismatch.
            expected_ = file.penaltyDue ? file.holdings.WithResumePenalty() : file.holdings;
            expectedFrom_ = "on disk " + after + (file.penaltyDue ? ", less the resume penalty" : "");
            return;
    }
}

void Supervisor::PrintTotals() const {
    std::ostringstream kinds;
    for (int k = 0; k < kKillKinds; ++k) kinds << (k ? ", " : "") << kKindNames[k] << " " << killsBy_[k];
    std::cout << "soak: seed " << options_.seed << ", kills every " << options_.killMin << " to " << options_.killMax
              << " frames\n"
              << "  frames played     " << frames_ << " (goal " << options_.frames << ")\n"
              << "  lives (starts)    " << lives_ << "\n"
              << "  kills             " << kills_ << " (" << kinds.str() << ")\n"
              << "  saves checked     " << savesInPlay_ + savesAfterEnd_ << " (" << savesInPlay_
              << " right after the game wrote them, " << savesAfterEnd_ << " after a kill or an end)\n"
              << "  starts checked    " << resumes_ << " (against the save they began from)\n"
              << "  unreadable saves  " << unreadable_ << "\n"
              << "  mismatches        " << mismatches_ << "\n"
              << "  invariant breaks  " << breaks_ << "\n"
              << "  crashes           " << crashes_ << "\n"
              << "  quits             " << quits_ << "\n";
    // Empty if no save could be read in the whole run; otherwise from the last readable one, even
    // if a later one was unreadable.
    if (record_)
        std::cout << "  play (records of the last save): deepest floor " << record_->ReachMaxFloor() << ", "
                  << record_->VisitDungeon() << " set-outs, " << record_->Count_Walk() << " steps, "
                  << record_->Count_Battle() << " battles (" << record_->Count_BattleWin() << " won, "
                  << record_->Count_BattleEscape() << " escaped), " << record_->OpenBox() << " boxes, "
                  << record_->TryForge() << " forgings, " << record_->ThrowItem() << " items thrown, money "
                  << record_->EarnMoney() << " earned and " << record_->UseMoney() << " spent\n";
}
