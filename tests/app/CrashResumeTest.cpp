// The real program killed at many points of a scripted descent, and started again: the next
// start must read the save, keep every item and every coin the save held (no more, no fewer),
// and stand the party on a whole floor. The descent is scripted in stages: each stage's script
// is written from the floor the previous stage saved (the way to the stairs found on its grid),
// so the stages walk the same road every run; the kills fall at chosen moments of each stage.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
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

namespace fs = std::filesystem;

namespace {

constexpr const char* kCompany = "Qev";
// The scene takes walking input again: its menu button is shown and can be pressed.
constexpr const char* kWalking = "waitfor bt_menu 900\n";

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
public:
    SaveReader() : saved_(engine::Settings::Current()) {
        engine::Settings::Current().LoadFile(std::string(TORMINAZ_CONFIG_DIR) + "/settings.json");
        ok_ = SaveCipherSetup::Run(engine::Settings::Current(), true);
        MasterDataFiles::LoadInto(data_, TORMINAZ_SOURCE_ASSETS);
    }
    ~SaveReader() { engine::Settings::Current() = saved_; }
    bool Ready() const { return ok_; }

    std::optional<Holdings> Read(const fs::path& folder) {
        if (!fs::exists(folder / (std::string(kCompany) + ".pavoskelrim.savedata.json"))) return std::nullopt;
        GameDataLookup::Scoped lookup(data_);
        engine::ScopedLogSink quiet([](engine::LogLevel, std::string_view) {});
        SaveDataBase store(folder.string() + "/", kCompany);
        PlayerState state(store, PlayerState::Definitions::Of(data_));
        state.Load();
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

    // The last grid read, for finding the way to the stairs.
    const PlayerState::Grid& Grid() const { return grid_; }

private:
    engine::Settings saved_;
    bool ok_ = false;
    MasterDataTables data_;
    PlayerState::Grid grid_;
};

// Runs the game headless with a script in a data folder; with killAfter it is killed that long
// after it started (unless it ended first). Returns the exit code, or -1 when it was killed.
int RunGame(const fs::path& folder, const fs::path& script, std::optional<std::chrono::milliseconds> killAfter) {
    const std::string game = TORMINAZ_GAME;
    std::vector<std::string> args{game, "--headless", "--seed", "7", "--input", script.string(), "--data-dir",
                                  folder.string()};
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
    if (spawned != 0) return -2;
    int status = 0;
    if (killAfter) {
        const auto until = std::chrono::steady_clock::now() + *killAfter;
        while (std::chrono::steady_clock::now() < until) {
            if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
    }
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// The start of every run: through the title into the scene, the tutorial tapped away.
std::string Enter() {
    std::string s = "waitfor はじめる\npress はじめる\nwait 30\n";
    for (int i = 0; i < 60; ++i) s += "click 480 270\nwait 12\n";
    return s + kWalking;
}

// Keys that walk a way of cells from a position and facing, one step at a time, each step
// waiting until the scene takes input again (the menu button can be pressed only while the
// party can walk) except the last, whose cell may ask a question.
std::string Walk(const std::vector<std::pair<int, int>>& way, int facing) {
    static constexpr int kRow[4] = {0, -1, 0, 1}, kCol[4] = {-1, 0, 1, 0};
    std::string s;
    for (std::size_t i = 1; i < way.size(); ++i) {
        const int dr = way[i].first - way[i - 1].first, dc = way[i].second - way[i - 1].second;
        int want = 0;
        while (kRow[want] != dr || kCol[want] != dc) ++want;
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

// The shortest way over open cells from the party to the stairs, around boxes, exits and
// teleporters (whose questions would stop the script); empty when there is none.
std::vector<std::pair<int, int>> WayToStairs(const PlayerState::Grid& grid, int row, int column) {
    const int rows = static_cast<int>(grid.size());
    if (rows == 0) return {};
    const int cols = static_cast<int>(grid.front().size());
    auto at = [&](int r, int c) -> const MapCell& { return grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; };
    auto passable = [&](int r, int c) {
        if (r < 0 || c < 0 || r >= rows || c >= cols || !at(r, c).isOpen) return false;
        const CellKind k = at(r, c).kind;
        return k != CellKind::BOX && k != CellKind::EXIT && k != CellKind::TELEPORTER && k != CellKind::BOSS;
    };
    std::vector<int> from(static_cast<std::size_t>(rows * cols), -1);
    std::deque<int> open{row * cols + column};
    from[static_cast<std::size_t>(row * cols + column)] = row * cols + column;
    while (!open.empty()) {
        const int here = open.front();
        open.pop_front();
        const int r = here / cols, c = here % cols;
        if (at(r, c).kind == CellKind::STEP) {
            std::vector<std::pair<int, int>> way;
            for (int p = here;; p = from[static_cast<std::size_t>(p)]) {
                way.emplace_back(p / cols, p % cols);
                if (p == from[static_cast<std::size_t>(p)]) break;
            }
            std::reverse(way.begin(), way.end());
            return way;
        }
        for (auto [dr, dc] : {std::pair{0, -1}, {-1, 0}, {0, 1}, {1, 0}}) {
            const int nr = r + dr, nc = c + dc;
            if (!passable(nr, nc) && !(nr >= 0 && nc >= 0 && nr < rows && nc < cols && at(nr, nc).kind == CellKind::STEP))
                continue;
            if (from[static_cast<std::size_t>(nr * cols + nc)] >= 0) continue;
            from[static_cast<std::size_t>(nr * cols + nc)] = here;
            open.push_back(nr * cols + nc);
        }
    }
    return {};
}

}  // namespace

TEST(CrashResume, AKilledDescentResumesWithEveryItemAndCoinOnAWholeFloor) {
    SaveReader reader;
    ASSERT_TRUE(reader.Ready());
    const fs::path root = fs::temp_directory_path() / ("torminaz-crash-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);

    // The stages of the road: set out from home (walk north to the entrance, answer, tap the
    // return-code event), then down the stairs of floor 1 and of floor 2.
    std::vector<std::string> stages;
    std::string home = Enter() + Walk({{8, 2}, {7, 2}, {6, 2}, {5, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 2}, {0, 2}}, 1);
    home += "waitfor 出発\npress 出発\nwait 30\n";
    for (int i = 0; i < 40; ++i) home += "click 480 270\nwait 12\n";
    home += std::string("waitfor 1F 900\n") + kWalking;
    stages.push_back(home);

    const fs::path base = root / "base";
    fs::create_directories(base);
    int checked = 0;
    for (std::size_t stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        if (stage > 0) {
            const std::optional<Holdings> now = reader.Read(base);
            ASSERT_TRUE(now);
            const auto way = WayToStairs(reader.Grid(), now->row, now->column);
            ASSERT_FALSE(way.empty()) << "no way to the stairs on floor " << now->floor;
            // The facing is that of the last save; the walk starts by turning to the first step.
            const std::string toStairs = Enter() + Walk(way, now->facing) + "waitfor 降りる\npress 降りる\n";
            stages.push_back(toStairs + "wait 120\n" + kWalking);

            // Left on the way down the stairs, as the loading screen comes up: the floor change
            // is saved and the next floor does not stand yet. The next start makes it afresh.
            const fs::path inFade = root / "in-fade.txt";
            Write(inFade, toStairs + "waitfor ロード中\n");
            const fs::path run = root / ("fade-" + std::to_string(stage));
            fs::remove_all(run);
            fs::copy(base, run, fs::copy_options::recursive);
            ASSERT_EQ(RunGame(run, inFade, std::nullopt), 0);
            const std::optional<Holdings> left = reader.Read(run);
            ASSERT_TRUE(left);
            EXPECT_TRUE(left->freshFloor);
            EXPECT_EQ(left->floor, now->floor + 1);
            const fs::path again = root / "again.txt";
            Write(again, Enter() + "wait 10\n");
            ASSERT_EQ(RunGame(run, again, std::nullopt), 0);
            const std::optional<Holdings> resumed = reader.Read(run);
            ASSERT_TRUE(resumed);
            EXPECT_EQ(resumed->items, left->items);
            EXPECT_EQ(resumed->money, left->money);
            EXPECT_EQ(resumed->floor, now->floor + 1);
            EXPECT_FALSE(resumed->freshFloor);
            EXPECT_GT(resumed->rows, 0);
            EXPECT_TRUE(resumed->standsOnOpenCell);
        }
        const fs::path script = root / ("stage" + std::to_string(stage) + ".txt");
        Write(script, stages.back());
        // The stages can be kept to be played again in a window (with --seed 7).
        if (const char* keep = std::getenv("TORMINAZ_ROAD_DIR")) fs::copy_file(script, fs::path(keep) / script.filename(), fs::copy_options::overwrite_existing);

        // The whole stage once, timed, for the next stage to start from.
        const fs::path whole = root / ("whole-" + std::to_string(stage));
        fs::remove_all(whole);
        fs::copy(base, whole, fs::copy_options::recursive);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(RunGame(whole, script, std::nullopt), 0) << "stage " << stage << " did not play through";
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);

        // Kills spread over the stage (walking, questions, events, fades, the reloads), each
        // from a copy of the stage's starting save, each followed by a start that must hold.
        for (int percent : {4, 12, 22, 33, 45, 57, 68, 79, 88, 96}) {
            SCOPED_TRACE("killed at " + std::to_string(percent) + "% of the stage");
            const fs::path run = root / ("kill-" + std::to_string(stage) + "-" + std::to_string(percent));
            fs::remove_all(run);
            fs::copy(base, run, fs::copy_options::recursive);
            if (RunGame(run, script, took * percent / 100) != -1) continue;  // ended before the kill
            const std::optional<Holdings> killed = reader.Read(run);
            if (!killed) continue;  // killed before anything was saved
            const fs::path again = root / "again.txt";
            Write(again, Enter() + "wait 10\n");
            ASSERT_EQ(RunGame(run, again, std::nullopt), 0) << "the next start failed: see " << (run / "run.log");
            const std::optional<Holdings> resumed = reader.Read(run);
            ASSERT_TRUE(resumed);
            EXPECT_EQ(resumed->items, killed->items);
            EXPECT_EQ(resumed->money, killed->money);
            EXPECT_EQ(resumed->bank, killed->bank);
            EXPECT_EQ(resumed->floor, killed->floor);
            EXPECT_FALSE(resumed->freshFloor);
            // A dungeon floor stands whole in the save; the home base is built from its plan.
            if (resumed->floor >= 0) {
                EXPECT_GT(resumed->rows, 0);
                EXPECT_TRUE(resumed->standsOnOpenCell) << resumed->row << "," << resumed->column;
            }
            ++checked;
        }
        fs::remove_all(base);
        fs::rename(whole, base);
    }
    EXPECT_GT(checked, 8);
    fs::remove_all(root);
}
