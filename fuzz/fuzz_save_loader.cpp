// Fuzzes the reading of a save file: the bytes become the save file of a data folder, the
// game's own store loads it through the cipher set up from the shipped settings, and the
// whole player state is read from it on the shipped tables, then stored back.
//
// Cipher text alone only reaches the decipher failure, so bit 0 of the first byte picks what
// the rest is: 0, the file as it lies on disk; 1, the save document in plain text, enciphered
// here as the store's own save would, so that the document reader and the value checks of
// the player state's load see what the fuzzer makes. The loaded game is then read as the
// status panels and the item lists show it; with bit 1 set it is also stored back, as a save
// point does.
//
// Besides crashes and sanitizer reports, a store whose document does not read back to the
// same pairs through the cipher, as loaded or as stored back, is a fault: the game's next
// save would be lost.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveCipher.h"
#include "core/save/SaveCipherSetup.h"
#include "core/save/SaveDataBase.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

namespace {

constexpr const char* kCompany = "Qev";

struct World {
    World() {
        fuzz::SilenceLog();
        if (!engine::Settings::Current().LoadFile(TORMINAZ_CONFIG_DIR "/settings.json")) Stop("no settings");
        const std::string fault =
            SaveCipherSetup::Prepare(engine::Settings::Current(), !engine::Platform::IsAndroid());
        if (!fault.empty()) Stop(fault);
        MasterDataFiles::LoadInto(tables, TORMINAZ_SOURCE_ASSETS);
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-save-XXXXXX").string();
        if (!mkdtemp(pattern.data())) Stop("no temporary folder");
        folder = pattern;
        file = folder / (std::string(kCompany) + SaveDataBase::kFileNameSuffix);
    }
    ~World() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    [[noreturn]] static void Stop(const std::string& why) {
        std::fprintf(stderr, "fuzz_save_loader: %s\n", why.c_str());
        std::exit(1);
    }

    // The folder holds only the save file, as at the start of a run.
    void WriteSave(std::string_view bytes) const {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry.path());
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) Stop("cannot write " + file.string());
    }

    MasterDataTables tables;
    GameDataLookup::Scoped lookup{tables};
    std::filesystem::path folder;
    std::filesystem::path file;
};

World* world = nullptr;

// The file that the store's save writes for this document.
std::string SaveFileOf(std::string_view document) {
    return "\xEF\xBB\xBF" + SaveCipher::Encrypt(document) + "\n";
}

// What the first screens read of a loaded game: the members' figures and every item's name,
// price and figures. Values the load let through must keep these within their types.
unsigned ShowGame(const PlayerState& state) {
    unsigned sum = 0;  // only keeps the reads from being dropped
    const auto add = [&sum](int value) { sum += static_cast<unsigned>(value); };
    const auto showItem = [&add](const ItemInstance& item) {
        if (item.IsEmpty()) return;
        add(static_cast<int>(item.GetDisplayName(true, true, true).size()));
        add(item.GetSellPrice());
        add(item.GetPower());
        add(item.GetRate());
        add(item.CountUsedMemorySlots());
    };
    for (const PartyMember& member : state.GetCd()) {
        for (int value : {member.GetMaxHp(), member.GetAttack(), member.GetDefence(), member.GetHitRate(),
                          member.GetEvasion(), member.GetCriticalRate()})
            add(value);
        add(static_cast<int>(member.GetHpRatio() * 100.0f));
        for (const ItemInstance& item : member.GetEquip()) showItem(item);
    }
    for (const ItemInstance& item : state.GetBag()) showItem(item);
    for (const ItemInstance& item : state.GetWareHouse()) showItem(item);
    for (const auto& row : state.GetMapdata())
        for (const MapCell& cell : row) showItem(cell.item);
    return sum;
}

void RequireReadsBack(const SaveDataBase& store, const char* when) {
    const auto again = SaveDataBase::ParseDocument(SaveCipher::Decrypt(SaveCipher::Encrypt(store.DocumentText())));
    if (!again || again->Entries() != store.Dictionary().Entries()) {
        fuzz::Fail("fuzz_save_loader", std::string("the store ") + when + " does not read back from its own document");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static World shared;
    world = &shared;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool plain = (data[0] & 1) != 0;
    const bool storeBack = (data[0] & 2) != 0;
    world->WriteSave(plain ? SaveFileOf(rest) : std::string(rest));

    SaveDataBase store(world->folder.string(), kCompany);
    RequireReadsBack(store, "as loaded");
    PlayerState state(store, PlayerState::Definitions::Of(world->tables));
    state.Load();
    volatile unsigned shown = ShowGame(state);
    (void)shown;
    if (storeBack) {
        state.StoreAll();
        RequireReadsBack(store, "after the player state was stored");
    }
    return 0;
}
