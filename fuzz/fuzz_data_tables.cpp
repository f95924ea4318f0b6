// Fuzzes the loading of the data tables: the first byte picks one of the fifteen shipped
// tables (memories, items, equipment, enemies, floors, the ten characters), the rest
// replaces its text, and the master data is loaded from that set as at start-up, through
// every definition reader and every check between the tables. A table that breaks a rule
// must stop the load with a DataTableError; anything else escaping, or a crash, is a fault.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "core/data/CharaIds.h"
#include "core/data/DataTableError.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"

namespace {

struct Shipped {
    Shipped() {
        fuzz::SilenceLog();
        sources = MasterDataFiles::FromFolder(TORMINAZ_SOURCE_ASSETS);
        for (std::string_view id : CharaIds::ids) charas[std::string(id)] = sources.charaTable(id).value_or("");
    }

    MasterDataTables::Sources sources;
    std::map<std::string, std::string, std::less<>> charas;
};

constexpr std::size_t kTables = 5 + CharaIds::ids.size();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Shipped shipped;
    if (size == 0) return 0;
    const std::size_t pick = data[0] % kTables;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    MasterDataTables::Sources sources = shipped.sources;
    std::string* tables[] = {&sources.memoryTable, &sources.itemTable, &sources.equipmentTable, &sources.enemyTable,
                             &sources.floorTable};
    std::string_view fuzzedChara;
    if (pick < 5) *tables[pick] = text;
    else fuzzedChara = CharaIds::ids[pick - 5];
    sources.charaTable = [&](std::string_view id) -> std::optional<std::string> {
        if (id == fuzzedChara) return text;
        return shipped.charas.find(id)->second;
    };

    MasterDataTables master;
    try {
        master.Load(sources);
    } catch (const DataTableError&) {
        // Reported: start-up would stop here with the message.
    }
    return 0;
}
