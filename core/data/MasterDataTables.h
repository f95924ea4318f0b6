// The master data of the game: every definition list built from the data tables, the lookups
// by id, the boss-floor test, the floor limit of this version and the flags that carry
// information from one scene to the next. Loading checks the tables and stops at the first
// broken rule with a DataTableError, leaving the lists as they were.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/CharaDef.h"
#include "core/data/DataTableError.h"
#include "core/data/EnemyDef.h"
#include "core/data/FloorDef.h"
#include "core/data/GameDataLookup.h"
#include "core/data/ItemDef.h"
#include "core/data/MemoryDef.h"

class MasterDataTables : public GameDataLookup {
public:
    // The texts of the tables. charaTable gives a character table's text by character id,
    // none when there is no such table.
    struct Sources {
        std::string memoryTable;
        std::string itemTable;
        std::string equipmentTable;
        std::string enemyTable;
        std::string floorTable;
        std::function<std::optional<std::string>(std::string_view charaId)> charaTable;
    };

    // Names of the tables in messages; the character tables are kCharaTablePrefix + id.
    static constexpr std::string_view kMemoryTable = "data/memorydata";
    static constexpr std::string_view kItemTable = "data/itemdata";
    static constexpr std::string_view kEquipmentTable = "data/equipdata";
    static constexpr std::string_view kEnemyTable = "data/enemydata";
    static constexpr std::string_view kFloorTable = "data/floordata";
    static constexpr std::string_view kCharaTablePrefix = "data/charabasedata_";

    // Reads memories, items (item table, equipment table, one item per memory), characters,
    // enemies and floors in that order, then checks the tables against one another. Throws
    // DataTableError on the first broken rule; the lists change only when all is well.
    void Load(const Sources& sources);
    // As Load, but returns the message instead of throwing; empty when all went well.
    std::string TryLoad(const Sources& sources);

    // Lookups walk the list from the front and return the first record with exactly this id.
    const CharaDef* GetCbd(std::string_view id) const override;
    const ItemDef* GetIBD(std::string_view id) const override;
    const EnemyDef* GetEbd(std::string_view id) const;
    const MemoryDef* GetSbd(std::string_view id) const override;
    // The character with that character number, none when the number indexes none.
    const CharaDef* GetCharaAt(int cnum) const override;

    const std::vector<CharaDef>& GetCbd() const { return cbd; }
    // Every item definition in list order (named apart from the lookup GetIBD).
    const std::vector<ItemDef>& GetIbdList() const { return ibd; }
    const std::vector<EnemyDef>& GetEbd() const { return ebd; }
    const std::vector<MemoryDef>& GetSbd() const { return sbd; }
    // Index by floor number (0 = first dungeon floor).
    const std::vector<FloorDef>& GetDfd() const { return dfd; }
    // The floor of that number; none at home (-1) or past the table.
    const FloorDef* FloorAt(int floor) const {
        return floor >= 0 && floor < static_cast<int>(dfd.size()) ? &dfd[static_cast<std::size_t>(floor)] : nullptr;
    }

    // Floors 4, 9, ..., 39 (the fifth, tenth, ... fortieth) hold a boss.
    static bool IsBossFloor(int floor) { return floor >= 4 && floor <= 39 && (floor + 1) % 5 == 0; }
    static constexpr int GetMaxFloorOnCurrentVersion() { return 15; }
    // The text with every "^" removed.
    static std::string RemUes(std::string_view text);
    // The price of a memory sold as an item, by its rank.
    static int MemoryItemPrice(int rank);

    // Generate a fresh floor when the dungeon scene starts, instead of rebuilding the stored one.
    bool DungeonCreateFlag = false;
    // The one-time warm-up of the floating numbers has been done in this run.
    bool dmganmPreLoad = false;
    // The whole party fell in battle since the dungeon scene last started.
    bool flag_zenmetsu = false;

private:
    std::vector<MemoryDef> sbd;
    std::vector<ItemDef> ibd;
    std::vector<CharaDef> cbd;
    std::vector<EnemyDef> ebd;
    std::vector<FloorDef> dfd;
};
