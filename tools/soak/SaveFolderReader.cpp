// The read-only reader of a data folder's save.
#include "tools/soak/SaveFolderReader.h"

#include <system_error>

#include "core/data/MasterDataTables.h"
#include "core/player/PlayerSaveKeys.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveDataBase.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"

namespace {

// The folder as a reader sees it: every write refused. The store's load moves an unreadable
// file aside; here that is only noted.
class ReadOnlyFiles : public engine::FileSystem {
public:
    bool movedAside = false;

    void WriteAtomic(const std::string& path, std::string_view) override { Refuse(path); }
    std::string MoveAside(const std::string& path, const std::string&) override {
        movedAside = true;
        Refuse(path);
    }
    void MakeFolders(const std::string& path) override { Refuse(path); }
    bool Remove(const std::string&) override { return false; }

private:
    [[noreturn]] static void Refuse(const std::string& path) {
        throw std::system_error(std::make_error_code(std::errc::read_only_file_system), path);
    }
};

}  // namespace

SaveFolderReader::SaveFolderReader(const MasterDataTables& tables, std::string company)
    : tables_(tables), company_(std::move(company)) {}

std::filesystem::path SaveFolderReader::SaveFile(const std::filesystem::path& folder) const {
    return folder / (company_ + SaveDataBase::kFileNameSuffix);
}

SaveFolderReader::Result SaveFolderReader::Read(const std::filesystem::path& folder) const {
    Result result;
    if (!std::filesystem::exists(SaveFile(folder))) return result;
    GameDataLookup::Scoped lookup(tables_);
    std::string logged;
    engine::ScopedLogSink quiet([&logged](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) logged.append(line).append("; ");
    });
    ReadOnlyFiles files;
    SaveDataBase store(folder.string() + "/", company_, files);
    if (files.movedAside || store.UnreadableFileKeptAs()) {
        result.kind = Result::Kind::Unreadable;
        result.why = logged;
        return result;
    }
    result.kind = Result::Kind::Read;
    result.onGame = store.GetBool(PlayerSaveKeys::onGame, false);
    // Read as a start reads it, but without the penalty: that is the caller's to expect.
    store.SetBool(PlayerSaveKeys::onGame, false);
    PlayerState state(store, PlayerState::Definitions::Of(tables_));
    state.Load();
    result.holdings = Holdings::Of(state);
    result.record = state.record;
    result.penaltyDue = result.onGame && !state.IsHome();
    return result;
}
