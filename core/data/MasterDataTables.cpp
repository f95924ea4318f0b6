/*
 * Builds the definition lists in local vectors, has them checked against one another, and moves
 * them into the members as the last step, so an exception on the way leaves the old lists
 * untouched. Beside the records, Load gathers origins (table name and line) and hands both to the
 * checks. Memories are read first because the item list also takes one item made from each of
 * them. The lookups return pointers into the member lists; a later successful Load replaces those
 * lists, and pointers taken before it must not be used any more.
 */
#include "core/data/MasterDataTables.h"

#include <algorithm>

#include "core/data/CharaIds.h"
#include "core/data/DataTableError.h"
#include "core/data/DefinitionReader.h"
#include "core/data/MasterDataChecks.h"

namespace {
// An id that no record has gives nullptr, so callers must test the result. The comparison is
// exact: case and spaces count.
template <typename Def>
const Def* FindById(const std::vector<Def>& defs, std::string_view id) {
    const auto it = std::find_if(defs.begin(), defs.end(), [&](const Def& d) { return d.id == id; });
    return it == defs.end() ? nullptr : &*it;
}

// Keeps the order of the line numbers, so the origin at index i belongs to the record whose line
// was noted i-th.
std::vector<MasterDataChecks::Origin> Origins(std::string_view table, const std::vector<int>& lines) {
    std::vector<MasterDataChecks::Origin> out;
    out.reserve(lines.size());
    for (int line : lines) out.push_back({std::string(table), line});
    return out;
}

// The source is taken by value: a temporary is moved in, while memoryOrigins is copied and stays
// whole for its own place in CheckAll.
void Append(std::vector<MasterDataChecks::Origin>& to, std::vector<MasterDataChecks::Origin> from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// An empty table is its own fault: left to the checks between tables, it would be blamed on
// the first table that names one of its ids.
template <typename Def>
void RequireRows(const std::vector<Def>& defs, std::string_view table, std::string_view what) {
    if (defs.empty()) {
        throw DataTableError(std::string(table), 0,
                             "no rows: the table holds no " + std::string(what) + ", only its header or nothing");
    }
}
}  // namespace

void MasterDataTables::Load(const Sources& sources) {
    const std::string memoryTable(kMemoryTable);
    const std::string itemTable(kItemTable);
    const std::string equipmentTable(kEquipmentTable);
    const std::string enemyTable(kEnemyTable);
    const std::string floorTable(kFloorTable);

    std::vector<int> lines;
    std::vector<MemoryDef> memories = DefinitionReader::ReadMemories(memoryTable, sources.memoryTable, &lines);
    RequireRows(memories, kMemoryTable, "memories");
    const auto memoryOrigins = Origins(kMemoryTable, lines);

    // One counter is handed through items, equipment and memory items in the order in which the
    // lists are joined below, so it must not be reset between them.
    int order = 0;
    lines.clear();
    std::vector<ItemDef> items = DefinitionReader::ReadItems(itemTable, sources.itemTable, 0, order, &lines);
    RequireRows(items, kItemTable, "items");
    auto itemOrigins = Origins(kItemTable, lines);
    lines.clear();
    std::vector<ItemDef> equipment =
        DefinitionReader::ReadEquipment(equipmentTable, sources.equipmentTable, order, order, &lines);
    RequireRows(equipment, kEquipmentTable, "equipment");
    // Origins must be appended in the same sequence as the records further down, since they are
    // matched by index. With 3 items, 2 equipment rows and 4 memories, the first memory's item is
    // items[5], and itemOrigins[5] is that memory's line.
    Append(itemOrigins, Origins(kEquipmentTable, lines));
    std::vector<ItemDef> memoryItems = DefinitionReader::MemoryItems(memories, order);
    Append(itemOrigins, memoryOrigins);
    items.reserve(items.size() + equipment.size() + memoryItems.size());
    std::move(equipment.begin(), equipment.end(), std::back_inserter(items));
    std::move(memoryItems.begin(), memoryItems.end(), std::back_inserter(items));

    std::vector<CharaDef> charas;
    std::vector<std::string> charaTables;
    charas.reserve(CharaIds::ids.size());
    // Characters are stored in the order of CharaIds::ids, which makes the number taken by
    // GetCharaAt a position in that list.
    for (std::string_view id : CharaIds::ids) {
        std::string table = std::string(kCharaTablePrefix) + std::string(id);
        // Calling an empty std::function would throw std::bad_function_call, which TryLoad does
        // not catch; an unset charaTable is therefore treated as a missing table.
        const std::optional<std::string> text = sources.charaTable ? sources.charaTable(id) : std::nullopt;
        if (!text) throw DataTableError(table, 0, "missing character table for " + DataTableError::Quoted(id));
        charas.push_back(DefinitionReader::ReadChara(table, *text));
        // The character is found by the id its table is named after.
        if (charas.back().GetId() != id) {
            throw DataTableError(table, 1, "the character's id is " + DataTableError::Quoted(charas.back().GetId()) +
                                               ", not " + DataTableError::Quoted(id) + " as the table's name says");
        }
        // The name is moved away only here, after the last message that may need it.
        charaTables.push_back(std::move(table));
    }

    lines.clear();
    std::vector<EnemyDef> enemies = DefinitionReader::ReadEnemies(enemyTable, sources.enemyTable, &lines);
    RequireRows(enemies, kEnemyTable, "enemies");
    const auto enemyOrigins = Origins(kEnemyTable, lines);
    lines.clear();
    std::vector<FloorDef> floors = DefinitionReader::ReadFloors(floorTable, sources.floorTable, &lines);
    const auto floorOrigins = Origins(kFloorTable, lines);

    MasterDataChecks::CheckAll({&memories, &memoryOrigins, &items, &itemOrigins, &charas, &charaTables, &enemies,
                                &enemyOrigins, &floors, &floorOrigins});

    // Nothing may throw from here on, or the lists would be a mix of old and new; keep new reads
    // and checks above this point.
    sbd = std::move(memories);
    ibd = std::move(items);
    cbd = std::move(charas);
    ebd = std::move(enemies);
    dfd = std::move(floors);
}

// Only a DataTableError becomes a message; any other exception, such as a failed allocation, still
// reaches the caller.
std::string MasterDataTables::TryLoad(const Sources& sources) {
    try {
        Load(sources);
        return {};
    } catch (const DataTableError& error) {
        return error.what();
    }
}

const CharaDef* MasterDataTables::GetCbd(std::string_view id) const { return FindById(cbd, id); }
const ItemDef* MasterDataTables::GetIBD(std::string_view id) const { return FindById(ibd, id); }
const EnemyDef* MasterDataTables::GetEbd(std::string_view id) const { return FindById(ebd, id); }
const MemoryDef* MasterDataTables::GetSbd(std::string_view id) const { return FindById(sbd, id); }

const CharaDef* MasterDataTables::GetCharaAt(int cnum) const {
    if (cnum < 0 || cnum >= static_cast<int>(cbd.size())) return nullptr;
    return &cbd[static_cast<std::size_t>(cnum)];
}

std::string MasterDataTables::RemUes(std::string_view text) {
    std::string out(text);
    std::erase(out, '^');
    return out;
}

int MasterDataTables::MemoryItemPrice(int rank) {
    // Rank 6 has a fixed price, where the formula would give 1150. Ranks below 10 count as they
    // are (rank 3: 150 * 3 + 250 = 700), higher ones by twice their last digit (rank 12: 150 * 4 +
    // 250 = 850).
    if (rank == 6) return 1000;
    const int base = rank < 10 ? rank : (rank % 10) * 2;
    return 150 * base + 250;
}
