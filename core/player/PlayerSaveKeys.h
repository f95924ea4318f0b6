// The save-store keys of the player state: fixed names, or a prefix followed by decimal
// indices, two indices joined by "_".
#pragma once
#include <string>

// Builds the names under which the player state's values lie in the save store, so that reading
// and writing agree on them. Single values have a fixed name, while slots, map cells, members and
// aliases get a prefix and their indices from the functions below. The strings are part of the
// stored data: with a changed one, an existing save no longer finds its value and the reader gets
// its default.
class PlayerSaveKeys {
public:
    static constexpr const char* vol_se = "vol_se";
    static constexpr const char* vol_bgm = "vol_bgm";
    static constexpr const char* systems = "systems";
    static constexpr const char* onGame = "onGame";
    static constexpr const char* datapd = "datapd";
    static constexpr const char* max_bag = "max_bag";
    static constexpr const char* count_wareHouseExtend = "count_wareHouseExtend";
    static constexpr const char* money = "money";
    static constexpr const char* BankMoney = "BankMoney";
    static constexpr const char* visitDungeon = "visitDungeon";
    static constexpr const char* walkpoint = "walkpoint";
    static constexpr const char* noidf_max = "noidf_max";
    static constexpr const char* BossDefeat = "BossDefeat";
    static constexpr const char* boostflags = "boostflags";
    static constexpr const char* record = "record";
    static constexpr const char* evpr = "evpr";
    static constexpr const char* etcdata = "etcdata";
    // Set by the full save before a floor change, cleared when the new floor is stored.
    static constexpr const char* freshFloor = "freshFloor";

    static std::string Bag(int i) { return "Bag_" + std::to_string(i); }
    static std::string Warehouse(int i) { return "warehouse_" + std::to_string(i); }
    // Row first, then column: row 3, column 7 gives "mapdata_3_7".
    static std::string MapCell(int r, int c) { return "mapdata_" + Pair(r, c); }
    static std::string MapItem(int r, int c) { return "mapItd_" + Pair(r, c); }
    static std::string Member(int i) { return "cd_" + std::to_string(i); }
    static std::string MemberAilment(int i, int j) { return "cd_badst_" + Pair(i, j); }
    static std::string MemberEquip(int i, int j) { return "cd_equip_" + Pair(i, j); }
    static std::string AliasId(int i) { return "noidf_key_" + std::to_string(i); }
    static std::string AliasText(int i) { return "noidf_vs_" + std::to_string(i); }
    static std::string AliasIdentified(int i) { return "noidf_vb_" + std::to_string(i); }

private:
    // The separator keeps index pairs apart: (1, 12) gives "1_12" and (11, 2) gives "11_2", where
    // plain joining would give "112" for both.
    static std::string Pair(int a, int b) { return std::to_string(a) + "_" + std::to_string(b); }
};
