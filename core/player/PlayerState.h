// The player's game: party, bag and warehouse, money and bank money, floor and position,
// the current floor's grid, walk counters, settings, boosts, story flags, records and
// encyclopedia progress, with their limits and new-game defaults. Saved scalars are written
// into the save store by their setters at once; lists and records by the Save_ writers at the
// save points; only the store's Save writes the file. Load rebuilds everything from the
// store once, with defaults for missing keys and for stored values out of range.
//
// A plain class: the persistent scene object holds one and installs it as the player
// context, so that item names and equipment changes see its aliases and whether the party
// is at home.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/BOOSTFLAGS.h"
#include "core/player/DATA_PINDUNGEON.h"
#include "core/player/ETCDATA.h"
#include "core/player/EventProgress.h"
#include "core/player/ItemInstance.h"
#include "core/player/MPD_SYSTEMS.h"
#include "core/player/MapCell.h"
#include "core/save/OrderedDictionary.h"
#include "core/player/PartyMember.h"
#include "core/player/PlayerContext.h"
#include "core/player/RecordClass.h"
#include "core/player/UnidentifiedName.h"
#include "core/player/WALKPOINT.h"
#include "core/player/ZukanClass.h"

class EnemyDef;
class FloorDef;
class ItemDef;
class MasterDataTables;
class SaveDataBase;
namespace engine { class Random; }

class PlayerState final : public PlayerContext {
public:
    static constexpr int kBagSlots = 64;
    static constexpr int kWarehouseSlots = 80;
    static constexpr int kPartySize = 3;
    static constexpr int kStartBag = 16;
    static constexpr int kStartWarehouse = 16;
    static constexpr int kWarehouseExtendSlots = 8;
    static constexpr int kMaxWarehouseExtend = 8;
    static constexpr int kMaxMoney = 99999;
    static constexpr int kDefaultVolume = 2;
    static constexpr int kHomeRows = 9;
    static constexpr int kHomeColumns = 5;

    using Grid = std::vector<std::vector<MapCell>>;
    using Bag = std::array<ItemInstance, kBagSlots>;
    using WareHouse = std::array<ItemInstance, kWarehouseSlots>;
    using Party = std::array<PartyMember, kPartySize>;

    // The master lists the player state reads: items in table order (item rows, equipment
    // rows, memories), enemies, and floors by floor number.
    struct Definitions {
        const std::vector<ItemDef>* items = nullptr;
        const std::vector<EnemyDef>* enemies = nullptr;
        const std::vector<FloorDef>* floors = nullptr;

        // The lists of loaded tables.
        static Definitions Of(const MasterDataTables& tables);
    };

    // A new game, not yet read from the store. Party members, items and the grid look their
    // definitions up through the current game-data lookup.
    PlayerState(SaveDataBase& store, Definitions definitions);

    // Rebuilds the whole state from the store: missing keys give the new-game values; a
    // floor beyond this version's last resumes at home; a run that ended inside the dungeon
    // without the end command loses the floor's items, boxes and shops and 1 durability of
    // weapons and armour. Afterwards the game counts as in progress.
    void Load();

    // Stores the whole state into the store, as the dungeon's full save does, plus the
    // warehouse, the settings and the saved scalars, so that a file written next never mixes
    // moments. Does not write the file.
    void StoreAll();

    // ---- writers (into the store only) ----
    void Save_BagALL();
    void Save_Warehouse();
    void Save_CharaData();
    void Save_Mapdata();
    void Save_NoIdfItems();
    // Settings: "vol_se", "vol_bgm" and "systems".
    void Save_Systems();
    // A freshly generated floor: the grid, the boosts the generation used up, and the end of
    // the pending-fresh-floor mark.
    void StoreNewFloor();

    // ---- position and floor ----
    DATA_PINDUNGEON& GetDataPD() { return dataPD; }
    const DATA_PINDUNGEON& GetDataPD() const { return dataPD; }
    int GetNowFloor() const { return dataPD.GetNowFloor(); }
    bool IsHome() const override { return dataPD.GetNowFloor() == DATA_PINDUNGEON::kHomeFloor; }
    Grid& GetMapdata() { return mapdate; }
    const Grid& GetMapdata() const { return mapdate; }
    void SetMapData(Grid grid);
    void ResetMapData();
    // The cell under the player. A position outside the grid is logged and answered with a
    // scratch cell, so that no caller reads outside the grid.
    MapCell& GetNowMapData();
    // Whether the party stands on a cell of the grid (there is a cell underfoot).
    bool StandsOnGrid() const;
    WALKPOINT& GetWalkPoint() { return walkPoint; }
    const WALKPOINT& GetWalkPoint() const { return walkPoint; }
    // The side of the grid that floor generation makes for that floor: the table's map size,
    // raised by one when odd. 0 for a floor the table lacks.
    int FloorSide(int floor) const;
    // A fresh floor is to be generated for the stored floor number when the game resumes.
    bool IsFreshFloorPending() const { return freshFloorPending; }
    void SetFreshFloorPending(bool value);

    // ---- party ----
    Party& GetCd() { return cd; }
    const Party& GetCd() const { return cd; }
    PartyMember& GetCd(int slot);
    int GetLeader_num() const;
    PartyMember& GetLeader();
    int WhatNumPartyAlive() const;
    int GetActSkillParty(std::string_view skillId) const;
    bool IsOnBattle() const { return onBattle; }
    void SetOnBattle(bool value) { onBattle = value; }

    // ---- flags (each setter stores its key) ----
    bool IsBossDefeat() const { return BossDefeat; }
    void SetBossDefeat(bool value);
    bool isVisitDungeon() const { return visitDungeon; }
    void SetVisitDungeon(bool value);
    bool IsOnGame() const { return onGame; }
    void SetOnGame(bool value);

    // ---- settings ----
    float GetVol_SE() const { return VolumeOfStep(vol_se); }
    float GetVol_BGM() const { return VolumeOfStep(vol_bgm); }
    static float VolumeOfStep(int step);

    // ---- bag and warehouse ----
    // Adds a copy of the item to the usable bag (or warehouse). Cards first join stacks of
    // the same id in slot order. 0: all placed; -1: nothing placed; n > 0: n cards found no
    // place, and the item passed in now holds a stack of n.
    int PlusItem(ItemInstance& item, bool toWarehouse);
    void UseThatItem(std::string_view id);
    bool IsHaveThatItem(std::string_view id) const;
    int GetHaveItemsNum_Bag() const;
    int GetHaveItemsNum_Warehouse() const;
    bool IsFullBag() const;
    bool IsFullWarehouse() const;
    Bag& GetBag() { return bag; }
    const Bag& GetBag() const { return bag; }
    WareHouse& GetWareHouse() { return wareHouse; }
    const WareHouse& GetWareHouse() const { return wareHouse; }
    int GetMax_bag() const { return max_bag; }
    void PlusMax_bag();
    // Not stored; pulled into 16..64.
    void SetMax_Bag(int n);
    int GetMax_wareHouse() const { return kStartWarehouse + kWarehouseExtendSlots * count_wareHouseExtend; }
    int GetCount_wareHouseExtend() const { return count_wareHouseExtend; }
    void PlusCount_wareHouseExtend();
    // Not stored; pulled into 0..8.
    void SetCount_wareHouseExtend(int n);

    // ---- money (each change stores its key) ----
    int GetMoney() const { return money; }
    int GetBankMoney() const { return BankMoney; }
    void SetMoney(int n);
    // With countAsEarned, the earned total grows by n even when the cap takes part of it.
    void PlusMoney(int n, bool countAsEarned);
    // With countAsSpent, the spent total grows by n even when the purse held less.
    void MinusMoney(int n, bool countAsSpent);
    void HalfMoney();
    void SetBankMoney(int n);
    void PlusBankMoney(int n);
    void MinusBankMoney(int n);

    // ---- identification and random items ----
    // New aliases for every data, disc and card kind, all unidentified.
    void SetNoIdfItems();
    void Release_NAname(std::string_view id);
    UnidentifiedName GetNIDF_SB(std::string_view id) const;
    std::string IsNotIdfItem(std::string_view id) const;
    std::string UnidentifiedAlias(std::string_view id) const override { return IsNotIdfItem(id); }
    OrderedDictionary<std::string, UnidentifiedName>& GetNA_items() { return NA_items; }
    const OrderedDictionary<std::string, UnidentifiedName>& GetNA_items() const { return NA_items; }
    // Identifies what the usable bag slots hold; byChance: each slot only three times in four.
    void AnalyzeHaving(bool byChance);
    void AllItemAnalyze();
    // A new item of a random kind of that rarity rank (codes for rank 5 and from 90 up; else
    // a category drawn by weight, any category of the rank when that one has none). The
    // empty item, logged, when the tables hold nothing of that rank. Draws from the source
    // given, else the rules' stream.
    ItemInstance ItemGetOnRare(int rank, engine::Random& random);
    ItemInstance ItemGetOnRare(int rank);

    // ---- encyclopedia ----
    int WhatNumCollectionItem() const { return zc.CountFoundItems(); }

    // ---- settings, records and progress the scenes read and write directly ----
    int vol_se = kDefaultVolume;
    int vol_bgm = kDefaultVolume;
    MPD_SYSTEMS mpd_systems;
    BOOSTFLAGS boostflags;
    ZukanClass zc;
    RecordClass record;
    EventProgress evpr;
    ETCDATA etcdata;

    // The stored values one load found out of range and put back to their defaults,
    // reported together at the end of the load.
    class Corrections;

private:
    void ReadParty(Corrections& fixes);
    void ReadGrid(Corrections& fixes);
    void ReadAliases();
    void CheckPosition(Corrections& fixes);
    void ApplyResumePenalty();
    int PlusItemTo(ItemInstance& item, ItemInstance* slots, int usable);
    const std::vector<ItemDef>& Items() const;

    SaveDataBase& store_;
    Definitions defs_;

    bool onGame = false;
    DATA_PINDUNGEON dataPD;
    Grid mapdate;
    bool onBattle = false;
    WALKPOINT walkPoint;
    Bag bag;
    int max_bag = kStartBag;
    WareHouse wareHouse;
    int count_wareHouseExtend = 0;
    int money = 0;
    int BankMoney = 0;
    Party cd{PartyMember(0), PartyMember(1), PartyMember(2)};
    bool BossDefeat = false;
    OrderedDictionary<std::string, UnidentifiedName> NA_items;
    bool visitDungeon = true;
    bool freshFloorPending = false;
    MapCell scratchCell_;
};
