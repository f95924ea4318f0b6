// make_save_seeds FOLDER: writes the seed inputs of fuzz_save_loader, made by the game
// itself from the shipped tables and settings, so that no save needs to be kept in the
// repository. Two games are saved, a new game at home and a game interrupted on the first
// floor (grid, items lying about, aliases, a hurt party, money): each as the file the store
// writes and as a plain document, the first byte saying which (fuzz_save_loader.cpp). The
// floor's document is sparse, without the keys that hold a new game's value and the cells
// that hold nothing: it loads to the same game but for those cells, which come back fresh,
// and gives the fuzzer far less to wade through.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerSaveKeys.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveCipherSetup.h"
#include "core/save/SaveDataBase.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

namespace {

// The first byte of a seed: bit 0 for a plain document, bit 1 to store the state back.
constexpr char kFile = 0, kDocument = 1, kStoreBack = 2;

using Dictionary = OrderedDictionary<std::string, std::string>;

void Write(const std::filesystem::path& file, char mode, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.put(mode);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A store in a fresh temporary folder, removed with it.
struct ScratchStore {
    ScratchStore() : folder(MakeFolder()), store(folder, "Qev") {}
    ~ScratchStore() { std::filesystem::remove_all(folder); }

    static std::string MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "save-seed-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        return pattern;
    }

    std::string folder;
    SaveDataBase store;
};

// The store of a new game, stored whole.
Dictionary NewGame(const MasterDataTables& tables) {
    ScratchStore scratch;
    PlayerState state(scratch.store, PlayerState::Definitions::Of(tables));
    state.Load();
    state.StoreAll();
    return scratch.store.Dictionary();
}

// Drops the keys that hold the new game's value and the cells that hold nothing. A new game
// stores that it is in progress, while a missing "onGame" reads as not, so that one stays.
void MakeSparse(SaveDataBase& store, const PlayerState& state, const Dictionary& home) {
    for (const std::string& key : store.Keys()) {
        if (key == PlayerSaveKeys::onGame) continue;
        const std::string* value = home.Find(key);
        if (value && *value == store.GetString(key, "")) store.DeleteKey(key);
    }
    const PlayerState::Grid& grid = state.GetMapdata();
    for (std::size_t r = 0; r < grid.size(); ++r) {
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            if (grid[r][c].kind != CellKind::NONE) continue;
            store.DeleteKey(PlayerSaveKeys::MapCell(static_cast<int>(r), static_cast<int>(c)));
            store.DeleteKey(PlayerSaveKeys::MapItem(static_cast<int>(r), static_cast<int>(c)));
        }
    }
}

// Saves the game that `play` makes of a new game and writes its seeds: the file, read and
// stored back; and, given `home`, the sparse document, read, and read and stored back;
// without it the whole document, read.
template <typename Play>
void Seed(const std::filesystem::path& out, const std::string& name, const MasterDataTables& tables,
          const Dictionary* home, Play play) {
    ScratchStore scratch;
    SaveDataBase& store = scratch.store;
    PlayerState state(store, PlayerState::Definitions::Of(tables));
    state.Load();
    play(state);
    state.StoreAll();
    store.Save();
    Write(out / (name + "_file"), kFile | kStoreBack, ReadAll(store.FullPath()));
    if (!home) {
        Write(out / (name + "_document"), kDocument, store.DocumentText());
        return;
    }
    MakeSparse(store, state, *home);
    Write(out / (name + "_sparse"), kDocument, store.DocumentText());
    Write(out / (name + "_sparse_stored_back"), kDocument | kStoreBack, store.DocumentText());
}

// A game left on the first floor while inside the dungeon.
void PlayFirstFloor(PlayerState& state) {
    state.SetNoIdfItems();
    state.PlusMax_bag();
    for (std::size_t i = 0; i < 12; ++i) state.GetBag()[i] = state.ItemGetOnRare(1 + static_cast<int>(i % 4));
    state.GetWareHouse()[0] = state.ItemGetOnRare(2);
    state.SetMoney(1234);
    state.SetBankMoney(50);
    state.GetCd(1).SetHp(0);
    state.GetDataPD().SetNowFloor(0);
    const int side = state.FloorSide(0);
    PlayerState::Grid grid(static_cast<std::size_t>(side), std::vector<MapCell>(static_cast<std::size_t>(side)));
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            MapCell& cell = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            cell.x = c;
            cell.y = r;
            cell.isOpen = r % 2 == 0 || c % 2 == 0;
            if ((r * side + c) % 11 == 0) {
                cell.kind = CellKind::ITEM;
                cell.item = state.ItemGetOnRare(1);
            } else if ((r * side + c) % 17 == 0) {
                cell.kind = CellKind::BOX;
            }
        }
    }
    state.SetMapData(std::move(grid));
    state.GetDataPD().SetPx(3);
    state.GetDataPD().SetPy(4);
    state.SetOnGame(true);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_save_seeds FOLDER\n");
        return 2;
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    try {
        const std::filesystem::path out = argv[1];
        std::filesystem::create_directories(out);
        if (!engine::Settings::Current().LoadFile(TORMINAZ_CONFIG_DIR "/settings.json")) return 1;
        const std::string fault = SaveCipherSetup::Prepare(engine::Settings::Current(), !engine::Platform::IsAndroid());
        if (!fault.empty()) throw std::runtime_error(fault);
        MasterDataTables tables;
        MasterDataFiles::LoadInto(tables, TORMINAZ_SOURCE_ASSETS);
        GameDataLookup::Scoped lookup{tables};
        engine::Random random(7);
        engine::ScopedRules rules(random);

        Seed(out, "home", tables, nullptr, [](PlayerState&) {});
        const Dictionary home = NewGame(tables);
        Seed(out, "floor1", tables, &home, PlayFirstFloor);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_save_seeds: %s\n", error.what());
        return 1;
    }
    return 0;
}
