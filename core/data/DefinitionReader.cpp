/*
 * Turns the text of the master data tables into definition objects. The readers of lists check the
 * header line, then each row's cell count, and only then read cells by position. ReadItems and
 * ReadEquipment number their results from firstOrder and hand back the next free number, so that
 * calls can be chained into one sequence. MemoryItems derives items from memories already read,
 * and ReadChara handles a table of a different shape, where the row's position decides its
 * meaning.
 */
#include "core/data/DefinitionReader.h"

#include <cstdlib>

#include "core/data/DataTableError.h"
#include "core/data/ElementData.h"
#include "core/data/MasterDataTables.h"
#include "core/data/TableReader.h"
#include "core/data/TextFormat.h"

namespace {
// Row 0 is the character and rows 1 to 3 its skills, so the lines of talk situation k stand in row
// 4 + k.
constexpr std::size_t kTalkLineStart = 4;
// An item instance holds nine memory slots.
constexpr int kMaxMemorySlots = 9;

// "@s" in item texts stands for the size of the first parameter.
std::string FillItemText(std::string text, int param0) {
    // Widened before the sign is dropped, because the smallest int has no positive counterpart in
    // int. A parameter of -30 is shown as "30".
    const long long magnitude = std::llabs(static_cast<long long>(param0));
    return TextFormat::ReplaceAll(std::move(text), "@s", std::to_string(magnitude));
}

// Called once after each definition is added, so the noted lines run parallel to the definitions.
// Passing null skips the record.
void Note(std::vector<int>* lines, const TableReader::Row& row) {
    if (lines != nullptr) lines->push_back(row.Line());
}

// A table whose header line is missing would lose its first row to it unseen, and the fault
// would surface later as a missing id in some other table. A header line never holds numbers
// in every number cell of the table.
void RequireHeader(const TableReader& reader, std::initializer_list<std::size_t> numberCells) {
    const TableReader::Row* header = reader.Header();
    // One cell that is not an integer is enough to accept the line as a header.
    if (header == nullptr || !header->AllIntegers(numberCells)) return;
    header->Fail("the first line reads as a row, not as the header line the table starts with");
}
}  // namespace

std::vector<MemoryDef> DefinitionReader::ReadMemories(const std::string& table, std::string_view text,
                                                      std::vector<int>* lines) {
    const TableReader reader(table, text, true);
    // These are the cells read with Int below; the two lists must change together.
    RequireHeader(reader, {2, 4, 5, 6});
    std::vector<MemoryDef> out;
    out.reserve(reader.Rows().size());
    for (const auto& row : reader.Rows()) {
        row.RequireExactly(8);
        // Counts from 0 within this table, so a memory's order is also its index in the result.
        const int order = static_cast<int>(out.size());
        // Only the exact text "1" sets the flag; other texts read as false without an error.
        out.emplace_back(row.Text(0, "name"), row.Text(1, "id"), row.Int(2, "rank"), row.Text(3, "flag") == "1",
                         row.Int(4, "slot"), std::array<int, 2>{row.Int(5, "params[0]"), row.Int(6, "params[1]")},
                         TextFormat::LineBreaks(row.Text(7, "description")), order);
        Note(lines, row);
    }
    return out;
}

std::vector<ItemDef> DefinitionReader::ReadItems(const std::string& table, std::string_view text, int firstOrder,
                                                 int& nextOrder, std::vector<int>* lines) {
    const TableReader reader(table, text, true);
    RequireHeader(reader, {3, 4, 5, 6});
    std::vector<ItemDef> out;
    out.reserve(reader.Rows().size());
    int order = firstOrder;
    for (const auto& row : reader.Rows()) {
        row.RequireExactly(9);
        // Read ahead of the others because it is both stored and written into the two texts.
        const int param0 = row.Int(5, "params[0]");
        out.emplace_back(row.Text(0, "name"), row.Text(1, "id"), row.Text(2, "category"), row.Int(3, "rank"),
                         row.Int(4, "price"), std::array<int, 2>{param0, 0}, 0, row.Int(6, "targetAll"),
                         FillItemText(row.Text(7, "specialText"), param0),
                         FillItemText(TextFormat::LineBreaks(row.Text(8, "description")), param0), 0, 0, order++);
        Note(lines, row);
    }
    // With firstOrder 100 and three rows, the items get 100 to 102 and the caller receives 103.
    nextOrder = order;
    return out;
}

std::vector<ItemDef> DefinitionReader::ReadEquipment(const std::string& table, std::string_view text,
                                                     int firstOrder, int& nextOrder, std::vector<int>* lines) {
    const TableReader reader(table, text, true);
    RequireHeader(reader, {3, 4, 5, 6, 7});
    std::vector<ItemDef> out;
    out.reserve(reader.Rows().size());
    int order = firstOrder;
    for (const auto& row : reader.Rows()) {
        // A first cell containing "///" marks a row to pass over. This comes before the cell count
        // check, so such a row may have any width, and it uses up neither an order number nor a
        // noted line.
        if (row.Cells().front().find("///") != std::string::npos) continue;
        row.RequireExactly(11);
        const int param0 = row.Int(5, "params[0]");
        // Turns "2-5" into "2,5" and splits that into the bounds 2 and 5. Since every minus sign
        // becomes a separator, a negative bound cannot be written.
        const std::vector<std::string> bounds = TableReader::SplitCells(
            TextFormat::ReplaceAll(row.Text(10, "slots"), "-", ","));
        int slotMin = 0;
        int slotMax = 0;
        // The count is tested first, so the two bounds are touched only when both exist.
        if (bounds.size() != 2 || !TableReader::ParseInt(bounds[0], slotMin) ||
            !TableReader::ParseInt(bounds[1], slotMax)) {
            row.Fail("bad number in cell 10 (slots): " + DataTableError::Quoted(row.Text(10, "slots")) +
                     " is not two integers joined by \"-\", low bound first");
        }
        // Testing the high bound is enough to cap both, as the low one may not exceed it: 0-0 and
        // 3-9 pass, 5-2 and 0-10 do not.
        if (slotMin > slotMax || slotMax > kMaxMemorySlots) {
            row.Fail("memory slots " + row.Text(10, "slots") + ": the low bound comes first and an item has at most " +
                     std::to_string(kMaxMemorySlots) + " memory slots");
        }
        // Same constructor as in ReadItems, but here limitBase is filled and the following
        // argument, targetAll there, stays 0.
        out.emplace_back(row.Text(0, "name"), row.Text(1, "id"), row.Text(2, "category"), row.Int(3, "rank"),
                         row.Int(4, "price"), std::array<int, 2>{param0, row.Int(6, "params[1]")},
                         row.Int(7, "limitBase"), 0, FillItemText(row.Text(8, "specialText"), param0),
                         FillItemText(TextFormat::LineBreaks(row.Text(9, "description")), param0), slotMin, slotMax,
                         order++);
        Note(lines, row);
    }
    nextOrder = order;
    return out;
}

// Gives one item per memory in the same sequence, numbered from firstOrder. The next free number
// is firstOrder plus the count of memories.
std::vector<ItemDef> DefinitionReader::MemoryItems(const std::vector<MemoryDef>& memories, int firstOrder) {
    std::vector<ItemDef> out;
    out.reserve(memories.size());
    int order = firstOrder;
    for (const MemoryDef& m : memories) {
        // Unlike FillItemText, this keeps the sign: a first parameter of -5 is shown as "-5". "@t"
        // stands for the second parameter.
        std::string text = TextFormat::ReplaceAll(m.GetDescription(), "@s", std::to_string(m.params[0]));
        text = TextFormat::ReplaceAll(std::move(text), "@t", std::to_string(m.params[1]));
        // Name, id, rank and parameters carry over unchanged, while the price depends on the rank
        // alone.
        out.emplace_back(m.name, m.id, "メモリ", m.rank, MasterDataTables::MemoryItemPrice(m.rank), m.params, 0, 0,
                         "", std::move(text), 0, 0, order++);
    }
    return out;
}

CharaDef DefinitionReader::ReadChara(const std::string& table, std::string_view text) {
    // This table has no header line, so row 0 is already data.
    const TableReader reader(table, text, false);
    const auto& rows = reader.Rows();
    const std::size_t needed = kTalkLineStart + kTalkKindCount;
    // Checked before any row is indexed; the fixed positions below rely on it.
    if (rows.size() < needed) {
        throw DataTableError(table, 0,
                             "short table: " + std::to_string(rows.size()) + " lines, it needs " +
                                 std::to_string(needed) + " (the character, three skills, then one line for each " +
                                 "of the 29 talk situations)");
    }
    const auto& head = rows[0];
    head.RequireExactly(6);
    std::array<SkillDef, 3> skills;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        // Skill i stands in row 1 + i.
        const auto& row = rows[1 + i];
        row.RequireExactly(8);
        skills[i] = SkillDef(row.Text(1, "name"), row.Int(2, "maxPoints"), row.Text(3, "use"), row.Text(4, "target"),
                             row.Int(5, "value"), row.Real(6, "rate"), row.Text(7, "description"));
    }
    std::vector<std::vector<std::string>> talk;
    talk.reserve(rows.size() - kTalkLineStart);
    for (std::size_t i = kTalkLineStart; i < rows.size(); ++i) {
        std::vector<std::string> candidates;
        const auto& cells = rows[i].Cells();
        // Talk starts at cell 1. Blank cells are dropped so that a random draw cannot pick an
        // empty line.
        for (std::size_t c = 1; c < cells.size(); ++c) {
            if (!cells[c].empty()) candidates.push_back(cells[c]);
        }
        const std::size_t situation = i - kTalkLineStart;
        // Only the known situations must have a line; rows after them may be empty.
        if (candidates.empty() && situation < static_cast<std::size_t>(kTalkKindCount)) {
            rows[i].Fail("empty talk situation " + std::to_string(situation) +
                         ": the line needs at least one talk line from cell 1 on");
        }
        // Added even when empty, since the position in this list is the situation's number.
        talk.push_back(std::move(candidates));
    }
    return CharaDef(head.Text(0, "fullName"), head.Text(1, "name"), head.Text(2, "id"),
                    ElementData::GetELEMENT(head.Text(3, "element")), skills,
                    TextFormat::LineBreaks(head.Text(5, "description")), talk);
}

std::vector<EnemyDef> DefinitionReader::ReadEnemies(const std::string& table, std::string_view text,
                                                    std::vector<int>* lines) {
    const TableReader reader(table, text, true);
    RequireHeader(reader, {3, 4, 5, 6});
    std::vector<EnemyDef> out;
    out.reserve(reader.Rows().size());
    for (const auto& row : reader.Rows()) {
        row.RequireExactly(13);
        std::vector<std::string> drops;
        // Cells 7 to 10 are the drop slots, and "-" marks one without a drop. The rest close up:
        // "a", "-", "b", "-" gives a list of two.
        for (std::size_t c = 7; c <= 10; ++c) {
            if (row.Cells()[c] != "-") drops.push_back(row.Cells()[c]);
        }
        out.emplace_back(row.Text(0, "name"), row.Text(1, "id"), ElementData::GetELEMENT(row.Text(2, "element")),
                         row.Int(3, "hp"), row.Int(4, "attack"), row.Int(5, "defence"), row.Int(6, "money"), drops,
                         TextFormat::LineBreaks(row.Text(11, "description")),
                         TextFormat::LineBreaks(row.Text(12, "specialText")));
        Note(lines, row);
    }
    return out;
}

std::vector<FloorDef> DefinitionReader::ReadFloors(const std::string& table, std::string_view text,
                                                   std::vector<int>* lines) {
    const TableReader reader(table, text, true);
    RequireHeader(reader, {1, 2, 3, 4, 5});
    std::vector<FloorDef> out;
    out.reserve(reader.Rows().size());
    for (const auto& row : reader.Rows()) {
        // Enemy and boss ids follow in as many cells as the floor lists.
        row.Require(6);
        const auto& cells = row.Cells();
        std::vector<std::string> enemies;
        std::vector<std::string> bosses;
        std::size_t c = 6;
        // Enemies run up to the marker, an empty cell or the row's end. From cell 6 on, "a", "b",
        // "//BOSS", "c" gives enemies a and b and boss c.
        for (; c < cells.size() && cells[c] != "//BOSS" && !cells[c].empty(); ++c) enemies.push_back(cells[c]);
        if (c < cells.size() && cells[c] == "//BOSS") {
            // Steps over the marker first, so that it is not taken as a boss id.
            for (++c; c < cells.size() && !cells[c].empty(); ++c) bosses.push_back(cells[c]);
        }
        const int mapSize = row.Int(1, "mapSize");
        // Both limits are themselves allowed sizes.
        if (mapSize < FloorDef::kMinMapSize || mapSize > FloorDef::kMaxMapSize) {
            row.Fail("map size " + std::to_string(mapSize) + " is out of bounds: a floor is " +
                     std::to_string(FloorDef::kMinMapSize) + " to " + std::to_string(FloorDef::kMaxMapSize) +
                     " cells wide");
        }
        const int roomNum = row.Int(2, "roomNum");
        // More rooms than even cells is no fault: the generation cuts the count to the cells.
        if (roomNum < FloorDef::kMinRooms) {
            row.Fail("room count " + std::to_string(roomNum) + " is too small: a floor needs at least " +
                     std::to_string(FloorDef::kMinRooms) + " rooms");
        }
        out.emplace_back(mapSize, roomNum, row.Int(3, "exRoom"), cells[4] == "1", row.Int(5, "maxRarity"), enemies,
                         bosses);
        Note(lines, row);
    }
    return out;
}
