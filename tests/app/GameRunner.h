// Runs the real program from a test: headless, with a script, in a data folder of its own;
// reads what it saved and changes a save between runs, through the game's own store and cipher.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "core/data/GameDataLookup.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveCipherSetup.h"
#include "core/save/SaveDataBase.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

extern char** environ;

namespace gamerun {

namespace fs = std::filesystem;

inline constexpr const char* kCompany = "Qev";
// The scene takes walking input again: its menu button is shown and can be pressed.
inline constexpr const char* kWalking = "waitfor bt_menu 900\n";

// What a save holds that a restart must keep: the items of the bag, the warehouse and the
// equipment (id and stack), the money and the bank money; and where the party stands.
struct Holdings {
    std::multimap<std::string, int> items;
    int money = 0;
    int bank = 0;
    int floor = -1;
    bool freshFloor = false;
    int rows = 0, columns = 0, row = 0, column = 0, facing = 0;
    bool standsOnOpenCell = false;
};

class SaveReader {
    // The folder as a reader sees it: read, never changed. A game that is still running may
    // be between writing its temporary file and renaming it, and a store loaded on the real
    // file system would remove that file as left by a cut-off save.
    class ReadOnlyFiles : public engine::FileSystem {
    public:
        void WriteAtomic(const std::string& path, std::string_view) override { Refuse(path); }
        std::string MoveAside(const std::string& path, const std::string&) override { Refuse(path); }
        void MakeFolders(const std::string& path) override { Refuse(path); }
        bool Remove(const std::string&) override { return false; }

    private:
        [[noreturn]] static void Refuse(const std::string& path) {
            throw std::system_error(std::make_error_code(std::errc::read_only_file_system), path);
        }
    };

public:
    SaveReader() : saved_(engine::Settings::Current()) {
        engine::Settings::Current().LoadFile(std::string(TORMINAZ_CONFIG_DIR) + "/settings.json");
        ok_ = SaveCipherSetup::Run(engine::Settings::Current(), true);
        MasterDataFiles::LoadInto(data_, TORMINAZ_SOURCE_ASSETS);
    }
    ~SaveReader() { engine::Settings::Current() = saved_; }
    bool Ready() const { return ok_; }

    // What the save of that folder holds; none when there is no save. Safe while the game
    // runs: the folder is only read.
    std::optional<Holdings> Read(const fs::path& folder) {
        Holdings h;
        if (!Look(folder, [&](const PlayerState& state) { h = HoldingsOf(state); })) return std::nullopt;
        return h;
    }

    // Loads the save of that folder (left by a quit from the settings), lets `change` act on
    // the player state and writes it all back, as the game's quit does. False when there is
    // no save to change.
    bool Change(const fs::path& folder, const std::function<void(PlayerState&)>& change) {
        if (!fs::exists(SaveFile(folder))) return false;
        GameDataLookup::Scoped lookup(data_);
        SaveDataBase store(folder.string() + "/", kCompany);
        PlayerState state(store, PlayerState::Definitions::Of(data_));
        state.Load();
        change(state);
        // Written as the game's own quit writes it: the next start resumes without the
        // penalty of a run left in the middle.
        state.SetOnGame(false);
        state.StoreAll();
        store.Save();
        return true;
    }

    // Loads the save of that folder and lets `look` read the player state; nothing is written,
    // so it is safe while the game runs. False when there is no save.
    bool Look(const fs::path& folder, const std::function<void(const PlayerState&)>& look) {
        if (!fs::exists(SaveFile(folder))) return false;
        GameDataLookup::Scoped lookup(data_);
        engine::ScopedLogSink quiet([](engine::LogLevel, std::string_view) {});
        SaveDataBase store(folder.string() + "/", kCompany, readOnly_);
        PlayerState state(store, PlayerState::Definitions::Of(data_));
        state.Load();
        look(state);
        return true;
    }

    // The last grid read, for finding the way to the stairs.
    const PlayerState::Grid& Grid() const { return grid_; }

private:
    // What the player state holds; keeps its grid for Grid().
    Holdings HoldingsOf(const PlayerState& state) {
        Holdings h;
        auto add = [&h](const ItemInstance& item) {
            if (!item.IsEmpty()) h.items.emplace(item.ID, item.GetStack());
        };
        for (const ItemInstance& item : state.GetBag()) add(item);
        for (const ItemInstance& item : state.GetWareHouse()) add(item);
        for (const PartyMember& m : state.GetCd())
            for (const ItemInstance& item : m.GetEquip()) add(item);
        h.money = state.GetMoney();
        h.bank = state.GetBankMoney();
        h.floor = state.GetNowFloor();
        h.freshFloor = state.IsFreshFloorPending();
        const auto& grid = state.GetMapdata();
        h.rows = static_cast<int>(grid.size());
        h.columns = grid.empty() ? 0 : static_cast<int>(grid.front().size());
        h.row = state.GetDataPD().GetPy();
        h.column = state.GetDataPD().GetPx();
        h.facing = state.GetDataPD().GetDirection();
        h.standsOnOpenCell = h.row >= 0 && h.row < h.rows && h.column >= 0 && h.column < h.columns &&
                             grid[static_cast<std::size_t>(h.row)][static_cast<std::size_t>(h.column)].isOpen;
        grid_ = grid;
        return h;
    }

    static fs::path SaveFile(const fs::path& folder) {
        return folder / (std::string(kCompany) + SaveDataBase::kFileNameSuffix);
    }

    engine::Settings saved_;
    bool ok_ = false;
    MasterDataTables data_;
    PlayerState::Grid grid_;
    ReadOnlyFiles readOnly_;
};

// Starts the game headless (with --seed 7) on a script in a data folder, its output appended
// to run.log there; `settings` replaces the shipped settings file. The process id, or -1 when
// it could not start.
inline pid_t Spawn(const fs::path& folder, const fs::path& script, const fs::path& settings = {}) {
    const std::string game = TORMINAZ_GAME;
    std::vector<std::string> args{game, "--headless", "--seed", "7", "--input", script.string(), "--data-dir",
                                  folder.string()};
    if (!settings.empty()) args.insert(args.end(), {"--settings", settings.string()});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (folder / "run.log").string();
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

// Waits for a started game until it ends, `stop` holds (asked every few milliseconds) or
// `limit` has passed, and kills it in the last two cases. The exit code; -1 when it was
// killed, -3 when it ended without exiting.
inline int WaitOrKill(pid_t pid, std::chrono::milliseconds limit, const std::function<bool()>& stop) {
    int status = 0;
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
        if (stop()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// Runs the game headless with a script in a data folder; with killAfter it is killed that long
// after it started (unless it ended first). Returns the exit code, or -1 when it was killed.
inline int RunGame(const fs::path& folder, const fs::path& script, std::optional<std::chrono::milliseconds> killAfter,
                   const fs::path& settings = {}) {
    const pid_t pid = Spawn(folder, script, settings);
    if (pid < 0) return -2;
    if (killAfter) return WaitOrKill(pid, *killAfter, [] { return false; });
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

// Runs the game headless with a script in a data folder and kills it as soon as `done` holds
// (asked every few milliseconds), or when `limit` has passed. True when it was killed because
// `done` held; false when the game ended first or the limit came.
inline bool RunGameKilledWhen(const fs::path& folder, const fs::path& script, const std::function<bool()>& done,
                              std::chrono::milliseconds limit) {
    const pid_t pid = Spawn(folder, script);
    if (pid < 0) return false;
    bool held = false;
    return WaitOrKill(pid, limit, [&] { return held = done(); }) == -1 && held;
}

inline void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// The script lines `times` over.
inline std::string Repeat(const std::string& lines, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += lines;
    return s;
}

// Taps in the middle of the screen, 12 frames apart: through a story or an event's talk.
inline std::string Taps(int times) { return Repeat("click 480 270\nwait 12\n", times); }

// Through the title: its version check fails offline and leaves the panel's OK; then the
// start and the warning's OK.
inline std::string ThroughTitle() {
    return "waitfor OK 600\npress OK\nwaitfor はじめる\npress はじめる\nwaitfor OK\npress OK\n";
}

// The opening story of a new game tapped through (a tap ends a page's typing, the next turns
// it), until the dungeon's tutorial speaks.
inline std::string ThroughOpening() {
    std::string s = "waitfor ルメは厄神 600\n";
    return s.append(Taps(40)).append("waitfor ようこそ 900\n");
}

// Through the title (and on a new game the opening) into the scene, the tutorial tapped away;
// the scene may still ask or show something before the party walks.
inline std::string EnterScene(bool newGame = false) {
    return ThroughTitle() + (newGame ? ThroughOpening() : std::string()) + "wait 30\n" + Taps(60);
}

// The start of every run: through the title (and on a new game the opening) into the scene
// until the party walks.
inline std::string Enter(bool newGame = false) { return EnterScene(newGame) + kWalking; }

// The facing of a step from a cell (row, column) to a neighbour: 0 west, 1 north, 2 east, 3 south.
inline int FacingOf(std::pair<int, int> from, std::pair<int, int> to) {
    static constexpr int kRow[4] = {0, -1, 0, 1}, kCol[4] = {-1, 0, 1, 0};
    const int dr = to.first - from.first, dc = to.second - from.second;
    int facing = 0;
    while (kRow[facing] != dr || kCol[facing] != dc) ++facing;
    return facing;
}

// Keys that walk a way of cells from a position and facing, one step at a time, each step
// waiting until the scene takes input again (the menu button can be pressed only while the
// party can walk) except the last, whose cell may ask a question.
inline std::string Walk(const std::vector<std::pair<int, int>>& way, int facing) {
    std::string s;
    for (std::size_t i = 1; i < way.size(); ++i) {
        const int want = FacingOf(way[i - 1], way[i]);
        while (facing != want) {
            const bool right = (want - facing + 4) % 4 <= 2;
            s += std::string(right ? "key Right\nwait 2\n" : "key Left\nwait 2\n") + kWalking;
            facing = (facing + (right ? 1 : 3)) % 4;
        }
        s += "key Up\nwait 2\n";
        if (i + 1 < way.size()) s += kWalking;
    }
    return s;
}

// The way's last step onto a facility or a box: its window comes up instead of walking, and
// the script waits for that control and then `settle` frames more.
inline std::string Onto(const std::vector<std::pair<int, int>>& way, int facing, const char* control,
                        int settle = 20) {
    std::string s = Walk(way, facing);
    s.append("waitfor ").append(control).append(" 120\nwait ").append(std::to_string(settle)).append("\n");
    return s;
}

// From the home base's start, where every return to it begins, onto the mechanic's workshop.
inline const std::vector<std::pair<int, int>> kToWorkshop = {{8, 2}, {7, 2}, {6, 2}, {6, 3}, {6, 4}};

// From the title out of the home base (north to the entrance, the answer, the return-code
// event tapped away) until the party walks on floor 1.
inline std::string HomeToFloorOne() {
    std::string s = Enter(true) + Walk({{8, 2}, {7, 2}, {6, 2}, {5, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 2}, {0, 2}}, 1);
    s += "waitfor 出発\npress 出発\nwait 30\n";
    s += Taps(40);
    return s + "waitfor 1F 900\n" + kWalking;
}

// Ends the game from the settings while walking, which writes the whole save. The menu stays
// open once a window opened from it has closed, and after a battle: then it is not opened again.
inline std::string QuitFromSettings(bool menuOpen = false) {
    return std::string(menuOpen ? "" : "press メニュー\n") +
           "waitfor 設定\npress 設定\nwaitfor ゲーム終了\npress ゲーム終了\nwaitfor はい\npress はい\n";
}

// A new game in that folder played until the party walks on floor 1, then ended from the
// settings, which saves it; the script is written beside the folder. True when the run ended well.
inline bool SetOutToFloorOne(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path script = folder.parent_path() / (folder.filename().string() + "-out.txt");
    Write(script, HomeToFloorOne() + QuitFromSettings());
    return RunGame(folder, script, std::nullopt) == 0;
}

// A new game in that folder, ended from the settings at the home base, which saves it; the
// script is written beside the folder. True when the run ended well.
inline bool NewGameAtHome(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path script = folder.parent_path() / (folder.filename().string() + "-home.txt");
    Write(script, Enter(true) + QuitFromSettings());
    return RunGame(folder, script, std::nullopt) == 0;
}

// An empty folder of that name under the temporary folder, for one run of this process.
inline fs::path FreshTempFolder(const std::string& name) {
    const fs::path root = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    return root;
}

// The whole text of a file (empty when there is none).
inline std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Copies a save folder or a script under that name into TORMINAZ_ROAD_DIR, when it is set, so
// that the road can be played again in a window (with --seed 7).
inline void KeepForReplay(const fs::path& from, const std::string& name) {
    const char* keep = std::getenv("TORMINAZ_ROAD_DIR");
    if (!keep) return;
    const fs::path to = fs::path(keep) / name;
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

// Runs a script to its end in that folder on a fresh log (with `settings` in place of the
// shipped ones when given): it must end with code 0 and log no warning or error. A failure
// carries the log.
inline ::testing::AssertionResult RunsCleanly(const fs::path& folder, const fs::path& script,
                                              const fs::path& settings = {}) {
    const fs::path logFile = folder / "run.log";
    fs::remove(logFile);
    const int code = RunGame(folder, script, std::nullopt, settings);
    const std::string log = ReadText(logFile);
    if (code != 0) return ::testing::AssertionFailure() << "the run ended with " << code << ":\n" << log;
    for (const char* level : {"[warning]", "[error]"}) {
        if (log.find(level) != std::string::npos)
            return ::testing::AssertionFailure() << "it logged a " << level << ":\n" << log;
    }
    return ::testing::AssertionSuccess();
}

// Writes a road's script under `name` into `root`, keeps it for replay under that name, and
// runs it cleanly (see RunsCleanly) in the data folder `run`.
inline ::testing::AssertionResult PlaysCleanly(const fs::path& run, const fs::path& root, const std::string& name,
                                               const std::string& script, const fs::path& settings = {}) {
    Write(root / name, script);
    KeepForReplay(root / name, name);
    return RunsCleanly(run, root / name, settings);
}

}  // namespace gamerun
