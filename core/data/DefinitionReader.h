// Builds definition records from the texts of the data tables, one pass over the rows in
// file order. Each reader checks only the row format (length, numbers, the talk situations);
// rules between tables are MasterDataChecks'. lines, when given, receives the 1-based text
// line of each record, for messages about it later.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/data/CharaDef.h"
#include "core/data/EnemyDef.h"
#include "core/data/FloorDef.h"
#include "core/data/ItemDef.h"
#include "core/data/MemoryDef.h"

class DefinitionReader {
public:
    static std::vector<MemoryDef> ReadMemories(const std::string& table, std::string_view text,
                                               std::vector<int>* lines = nullptr);
    // Item rows numbered from firstOrder; returns the records, nextOrder gets the next free number.
    static std::vector<ItemDef> ReadItems(const std::string& table, std::string_view text, int firstOrder,
                                          int& nextOrder, std::vector<int>* lines = nullptr);
    // Equipment rows; rows whose cell 0 holds "///" are comments and take no order number.
    static std::vector<ItemDef> ReadEquipment(const std::string& table, std::string_view text, int firstOrder,
                                              int& nextOrder, std::vector<int>* lines = nullptr);
    // One item of category MEMORY per memory, numbered from firstOrder in memory order.
    static std::vector<ItemDef> MemoryItems(const std::vector<MemoryDef>& memories, int firstOrder);
    // One character table (no header): the character line, three skill lines and the 29 talk
    // situations, each with at least one line.
    static CharaDef ReadChara(const std::string& table, std::string_view text);
    static std::vector<EnemyDef> ReadEnemies(const std::string& table, std::string_view text,
                                             std::vector<int>* lines = nullptr);
    static std::vector<FloorDef> ReadFloors(const std::string& table, std::string_view text,
                                            std::vector<int>* lines = nullptr);
};
