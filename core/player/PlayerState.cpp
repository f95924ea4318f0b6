/*
 * Fills the player's progress from the save store, writes it back, and holds the rules for
 * changing it in between: bag and warehouse, money, party lookups, the floor grid and item
 * identification. Load first resets the state and then reads in dependent order, since the floor
 * decides the grid and the home test, and equipment and skills decide the HP limit. The checks on
 * items, cells, position and party share one Corrections object, reported once at the end. Some
 * setters write through to the store at once, while other changes wait for StoreAll or a Save_
 * method. Definition tables are borrowed and may be absent, which works like empty lists.
 */
#include "core/player/PlayerState.h"

#include <algorithm>
#include <climits>

#include "core/player/AilmentTable.h"
#include "core/data/CharaIds.h"
#include "core/data/EnemyDef.h"
#include "core/data/FloorDef.h"
#include "core/data/ItemDef.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerSaveKeys.h"
#include "core/save/SaveDataBase.h"
#include "core/player/UnidentifiedNamePools.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

using Keys = PlayerSaveKeys;

// Takes a long long so that callers can add or subtract before the limit applies; a sum done in
// int could overflow first. Anything below 0 becomes 0, anything above kMaxMoney becomes
// kMaxMoney.
int ClampMoney(long long value) { return static_cast<int>(std::clamp<long long>(value, 0, PlayerState::kMaxMoney)); }

// Records keep counting past any amount without wrapping round.
int SaturatingAdd(int total, int n) {
    // The first operand is widened before the addition, so the sum itself cannot overflow: INT_MAX
    // - 5 plus 10 is computed exactly and then cut to INT_MAX.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(total) + n, INT_MIN, INT_MAX));
}

// Both bounds belong to the range. With high below low nothing passes, which CheckPosition relies
// on when a floor has no side: 0 to -1 rejects every coordinate.
bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

// Gathers the replacements made during one Load, so that a badly damaged save gives a single
// warning instead of one per value. Each replacement is counted, but only the first kShown
// descriptions are kept, which bounds the length of the message.
class PlayerState::Corrections {
public:
    void Add(const std::string& what) {
        // The count before the increment is compared: the eighth call sees 7 and is still
        // described, the ninth sees 8 and is only counted. Report adds its "..." from that ninth
        // entry on.
        if (count_++ < kShown) shown_ += (shown_.empty() ? "" : "; ") + what;
    }
    void Report() const {
        if (count_ == 0) return;
        engine::Log::Warning("save: " + std::to_string(count_) +
                             " stored values were out of range and fell back to their defaults (" + shown_ +
                             (count_ > kShown ? "; ..." : "") + ")");
    }

private:
    static constexpr int kShown = 8;
    int count_ = 0;
    std::string shown_;
};

namespace {
using Corrections = PlayerState::Corrections;

// No item's upgrade value or cap comes near this (a cap is its table's base plus at most 6),
// and within it the figures computed from them cannot overflow.
constexpr int kMaxStoredUpgrade = 99;
// Far above any rate for the next attack that a skill or an item gives.
constexpr float kMaxStoredAttackRate = 100.0f;

// Pulls the per-copy numbers of a stored item into the ranges its operations keep.
void CheckItem(ItemInstance& item, const std::string& key, Corrections& fixes) {
    // An empty slot has no numbers worth checking, so it is left as read and never counts as a
    // correction.
    if (item.IsEmpty()) return;
    const auto upgradeInRange = [](int value) { return InRange(value, ItemInstance::kMinUpgrade, kMaxStoredUpgrade); };
    if (!InRange(item.stack, 0, ItemInstance::kMaxStack) || !InRange(item.edc, 0, ItemInstance::kMaxDurability) ||
        !InRange(item.memoryMax, 0, ItemInstance::kMemorySlotLength) || !upgradeInRange(item.cval) ||
        !upgradeInRange(item.LimitCval)) {
        // One entry per item, however many of its numbers are off. Each number moves to the
        // nearest bound instead of a default, so values already in range stay as they are: a stack
        // of -3 becomes 0 while a valid durability is kept.
        fixes.Add(key + " numbers");
        item.stack = std::clamp(item.stack, 0, ItemInstance::kMaxStack);
        item.edc = std::clamp(item.edc, 0, ItemInstance::kMaxDurability);
        item.memoryMax = std::clamp(item.memoryMax, 0, ItemInstance::kMemorySlotLength);
        item.cval = std::clamp(item.cval, ItemInstance::kMinUpgrade, kMaxStoredUpgrade);
        item.LimitCval = std::clamp(item.LimitCval, ItemInstance::kMinUpgrade, kMaxStoredUpgrade);
    }
}

// Checks each field by itself and replaces only the bad ones with those of a newly made cell, so
// one damaged number does not cost the whole cell. The cell's item is not looked at here; ReadGrid
// reads and checks it separately.
void CheckCell(MapCell& cell, int side, const std::string& key, Corrections& fixes) {
    const MapCell fresh;
    // The kind comes from stored text and can hold a number that no enumerator has, so it is
    // compared as an int before other code branches on it.
    if (!InRange(static_cast<int>(cell.kind), 0, kCellKindCount - 1)) {
        fixes.Add(key + " kind " + std::to_string(static_cast<int>(cell.kind)));
        cell.kind = fresh.kind;
    }
    if (!InRange(cell.x, 0, side - 1)) {
        fixes.Add(key + " x");
        cell.x = fresh.x;
    }
    if (!InRange(cell.y, 0, side - 1)) {
        fixes.Add(key + " y");
        cell.y = fresh.y;
    }
    if (!InRange(cell.boxRarity, 0, MapCell::kMaxBoxRarity)) {
        fixes.Add(key + " boxRarity");
        cell.boxRarity = fresh.boxRarity;
    }
    if (!InRange(cell.unlockRate, 0, MapCell::kFullUnlockRate)) {
        fixes.Add(key + " unlockRate");
        cell.unlockRate = fresh.unlockRate;
    }
}

// A stored item, or the empty item when the key is missing. The empty item's own text, the
// most common value of a save, is recognised without parsing it.
ItemInstance ReadItem(const SaveDataBase& store, const std::string& key) {
    // Built on the first call and reused afterwards, because one Load asks for every bag and
    // warehouse slot and for each cell of the floor.
    static const std::string emptyText = JsonRecord::ToText(ItemInstance());
    const std::string* text = store.Dictionary().Find(key);
    // Both cases give the same result, so a save that lacks a slot's key loads like one that
    // stored an empty slot.
    if (!text || *text == emptyText) return ItemInstance();
    return store.GetClass(key, ItemInstance());
}

}  // namespace

// Only pointers into the tables are taken, so the tables must outlive every PlayerState built from
// the result.
PlayerState::Definitions PlayerState::Definitions::Of(const MasterDataTables& tables) {
    return {&tables.GetIbdList(), &tables.GetEbd(), &tables.GetDfd()};
}

// Reads nothing from the store; the stored progress arrives only with Load.
PlayerState::PlayerState(SaveDataBase& store, Definitions definitions) : store_(store), defs_(definitions) {}

const std::vector<ItemDef>& PlayerState::Items() const {
    // Static, so that the returned reference stays valid after the call, and callers can loop over
    // the items without testing for missing definitions.
    static const std::vector<ItemDef> none;
    return defs_.items ? *defs_.items : none;
}

// ---------------------------------------------------------------- reading

void PlayerState::Load() {
    // Equipment put on at home heals, and names see this state's aliases, while reading.
    PlayerContext::Scoped context(*this);
    // Lives for this one Load and is passed to each reading step; Report at the end sums up what
    // they added.
    Corrections fixes;

    // Everything is emptied before reading, so nothing of a previously loaded game survives where
    // the store has no value.
    ResetMapData();
    onBattle = false;
    for (ItemInstance& item : bag) item.Clear();
    for (ItemInstance& item : wareHouse) item.Clear();
    for (int i = 0; i < kPartySize; ++i) cd[static_cast<std::size_t>(i)] = PartyMember(i);
    NA_items.Clear();
    zc = ZukanClass();

    vol_se = store_.GetInt(Keys::vol_se, kDefaultVolume);
    vol_bgm = store_.GetInt(Keys::vol_bgm, kDefaultVolume);
    onGame = store_.GetBool(Keys::onGame, false);

    // Read before grid, position and party, because IsHome and the floor's side come from it.
    dataPD = store_.GetClass(Keys::datapd, DATA_PINDUNGEON());
    const int floor = dataPD.GetNowFloor();
    const int floorCount = defs_.floors ? static_cast<int>(defs_.floors->size()) : 0;
    // Floors count from 0, hence the + 1: with a limit of 30, floor 29 resumes normally and floor
    // 30 goes home. This case is tested first and only logged as information, so it does not
    // appear among the corrections.
    if (floor + 1 > MasterDataTables::GetMaxFloorOnCurrentVersion()) {
        engine::Log::Info("save: floor " + std::to_string(floor) +
                          " is beyond this version's floors; resuming at home");
        dataPD.SetNowFloor(DATA_PINDUNGEON::kHomeFloor);
    } else if (floor < DATA_PINDUNGEON::kHomeFloor || floor >= floorCount) {
        // A floor below the home floor, or one without a definition, has no side from which a grid
        // could be read. Without floor definitions floorCount is 0 and each floor from 0 up ends
        // here too.
        fixes.Add("datapd NowFloor " + std::to_string(floor));
        dataPD.SetNowFloor(DATA_PINDUNGEON::kHomeFloor);
    }

    mpd_systems = store_.GetClass(Keys::systems, MPD_SYSTEMS());

    max_bag = store_.GetInt(Keys::max_bag, kStartBag);
    // The usable size must lie between kStartBag and kBagSlots, since the bag's loops and
    // iterators run up to max_bag without a further check against the array.
    if (!InRange(max_bag, kStartBag, kBagSlots)) {
        fixes.Add("max_bag " + std::to_string(max_bag));
        max_bag = kStartBag;
    }
    count_wareHouseExtend = store_.GetInt(Keys::count_wareHouseExtend, 0);
    if (!InRange(count_wareHouseExtend, 0, kMaxWarehouseExtend)) {
        fixes.Add("count_wareHouseExtend " + std::to_string(count_wareHouseExtend));
        count_wareHouseExtend = 0;
    }

    // Reads all kBagSlots slots, also those beyond max_bag, and StoreAll writes them all as well,
    // so the content of a slot that is not usable is kept.
    for (int i = 0; i < kBagSlots; ++i) {
        const std::string key = Keys::Bag(i);
        ItemInstance& slot = bag[static_cast<std::size_t>(i)];
        slot.CopyFrom(ReadItem(store_, key));
        CheckItem(slot, key, fixes);
    }
    for (int i = 0; i < kWarehouseSlots; ++i) {
        const std::string key = Keys::Warehouse(i);
        ItemInstance& slot = wareHouse[static_cast<std::size_t>(i)];
        slot.CopyFrom(ReadItem(store_, key));
        CheckItem(slot, key, fixes);
    }

    // Has to be known before ReadGrid, which leaves the stored cells alone while the flag is set.
    freshFloorPending = store_.GetBool(Keys::freshFloor, false);
    ReadGrid(fixes);
    // Runs after ReadGrid because that step may still send the party home, and the limits for the
    // position differ between home and a floor.
    CheckPosition(fixes);

    // The setter limits the amount and writes it back, so the store holds the corrected figure at
    // once.
    SetMoney(store_.GetInt(Keys::money, 0));
    SetBankMoney(store_.GetInt(Keys::BankMoney, 0));
    SetVisitDungeon(store_.GetBool(Keys::visitDungeon, true));

    walkPoint = store_.GetClass(Keys::walkpoint, WALKPOINT());

    ReadParty(fixes);
    ReadAliases();

    BossDefeat = store_.GetBool(Keys::BossDefeat, false);
    boostflags = store_.GetClass(Keys::boostflags, BOOSTFLAGS());
    static const std::vector<EnemyDef> noEnemies;
    zc.Load(store_, defs_.enemies ? *defs_.enemies : noEnemies, Items());
    record = store_.GetClass(Keys::record, RecordClass());
    evpr = store_.GetClass(Keys::evpr, EventProgress());
    etcdata = store_.GetClass(Keys::etcdata, ETCDATA());

    // The stored flag still being set, away from home, is what triggers the penalty. It needs
    // grid, party and bag already read, since it changes all three. The next line sets the flag in
    // memory only; it reaches the store through StoreAll or SetOnGame.
    if (onGame && !IsHome()) ApplyResumePenalty();
    onGame = true;
    fixes.Report();
}

// Rebuilds the floor's cells from one key per cell and one per cell item. The grid stays empty at
// home, while a new floor is pending, and when the side is unusable; in the last case the party is
// moved home as well. Needs dataPD and freshFloorPending to be loaded.
void PlayerState::ReadGrid(Corrections& fixes) {
    mapdate.clear();
    // At home the dungeon scene builds the home base; a pending fresh floor is generated anew.
    if (IsHome() || freshFloorPending) return;
    const int side = FloorSide(GetNowFloor());
    // The grid is read as side rows of side cells; a side beyond what floors can have would
    // read (and allocate) without end, so the game resumes at home instead.
    if (side < FloorDef::kMinSide || side > FloorDef::kMaxSide) {
        fixes.Add("grid of " + std::to_string(side) + " x " + std::to_string(side) + " cells");
        dataPD.SetNowFloor(DATA_PINDUNGEON::kHomeFloor);
        return;
    }
    mapdate.reserve(static_cast<std::size_t>(side));
    for (int r = 0; r < side; ++r) {
        std::vector<MapCell>& row = mapdate.emplace_back();
        row.reserve(static_cast<std::size_t>(side));
        for (int c = 0; c < side; ++c) {
            const std::string key = Keys::MapCell(r, c);
            MapCell& cell = row.emplace_back(store_.GetClass(key, MapCell()));
            CheckCell(cell, side, key, fixes);
            const std::string itemKey = Keys::MapItem(r, c);
            cell.item.CopyFrom(ReadItem(store_, itemKey));
            CheckItem(cell.item, itemKey, fixes);
        }
    }
}

// Replaces a row, column or direction outside the place the party stands in with that of a new
// DATA_PINDUNGEON, each on its own. Floors are square, so one side serves for rows and columns,
// while the home base has separate limits.
void PlayerState::CheckPosition(Corrections& fixes) {
    const int rows = IsHome() ? kHomeRows : FloorSide(GetNowFloor());
    const int columns = IsHome() ? kHomeColumns : rows;
    const DATA_PINDUNGEON fresh;
    if (!InRange(dataPD.GetPy(), 0, rows - 1)) {
        fixes.Add("datapd py " + std::to_string(dataPD.GetPy()));
        dataPD.SetPy(fresh.GetPy());
    }
    if (!InRange(dataPD.GetPx(), 0, columns - 1)) {
        fixes.Add("datapd px " + std::to_string(dataPD.GetPx()));
        dataPD.SetPx(fresh.GetPx());
    }
    if (!InRange(dataPD.GetDirection(), 0, 3)) {
        fixes.Add("datapd pDirection " + std::to_string(dataPD.GetDirection()));
        dataPD.SetDirection(fresh.GetDirection());
    }
}

// Restores each member in steps that build on one another: the member's own record, then ailments,
// then equipment, then the skill list, and last the limits on HP and skill points. Those limits
// come from equipment and skills, so applying them earlier would measure against a member without
// gear.
void PlayerState::ReadParty(Corrections& fixes) {
    for (int i = 0; i < kPartySize; ++i) {
        PartyMember& member = cd[static_cast<std::size_t>(i)];
        member = store_.GetClass(Keys::Member(i), PartyMember(i));
        // -1 is valid and means a slot without a character. Any other unknown number falls back to
        // the slot's own index, the same character a new game state has there.
        if (!InRange(member.cnum, -1, CharaIds::Count() - 1)) {
            fixes.Add(Keys::Member(i) + " cnum " + std::to_string(member.cnum));
            member.cnum = i;
        }
        // The down flag is not part of the stored record, so it is derived from HP here; a member
        // saved at 0 HP would otherwise come back able to act.
        if (member.GetHp() < 1) member.SetDown(true);
        // A rate no skill gives (or no number at all) would overflow the next hit's damage.
        if (!(member.nextAttackRate >= 0.0f && member.nextAttackRate <= kMaxStoredAttackRate)) {
            // A NaN ends here too: both comparisons are false for it, and the negation around them
            // turns that into true.
            fixes.Add(Keys::Member(i) + " nextAttackRate");
            member.nextAttackRate = 1.0f;
        }

        AilmentState::Counts counts{};
        for (int j = 0; j < AilmentTable::KindCount(); ++j) {
            const std::string key = Keys::MemberAilment(i, j);
            int value = store_.GetInt(key, 0);
            // The limit is ten times the kind's duration: a kind with duration 3 accepts 0 to 30,
            // and a stored 31 is dropped to 0, which removes the ailment instead of shortening it.
            if (!InRange(value, 0, AilmentTable::Duration(static_cast<AilmentKind>(j)) * 10)) {
                fixes.Add(key + " " + std::to_string(value));
                value = 0;
            }
            counts[static_cast<std::size_t>(j)] = value;
        }
        // The counts are handed over together, after each was checked, so the ailment state never
        // receives an unchecked one.
        member.ailments.SetCounts(counts);

        for (int j = 0; j < PartyMember::kEquipSlots; ++j) {
            const std::string key = Keys::MemberEquip(i, j);
            ItemInstance item = ReadItem(store_, key);
            CheckItem(item, key, fixes);
            member.Equip(j, item, true);
        }
        // The skill list is not stored with the member, so it has to be rebuilt from the equipment
        // just put on before the maximum HP is asked for.
        member.RebuildSkills();

        // HP and skill points within what the member can hold.
        member.hp = std::clamp(member.hp, 0, member.GetMaxHp());
        if (member.GetCharaDef()) {
            for (int k = 0; k < PartyMember::kSkillCount; ++k) member.AddSkillPoint(k, 0);
        }
    }
}

// Reads as many numbered entries as noidf_max says. Aliases belong to item kinds, so a count above
// the number of item definitions cannot be right; reading it anyway could loop over a huge number
// of missing keys.
void PlayerState::ReadAliases() {
    NA_items.Clear();
    int count = store_.GetInt(Keys::noidf_max, 0);
    if (!InRange(count, 0, static_cast<int>(Items().size()))) {
        engine::Log::Warning("save: noidf_max " + std::to_string(count) + " is out of range; no aliases are read");
        count = 0;
    }
    for (int i = 0; i < count; ++i) {
        const std::string id = store_.GetString(Keys::AliasId(i), "");
        UnidentifiedName name(store_.GetString(Keys::AliasText(i), ""),
                              store_.GetBool(Keys::AliasIdentified(i), false));
        // Add refuses an id that is already present, so the first entry of a repeated id wins.
        if (!NA_items.Add(id, std::move(name))) {
            engine::Log::Warning("save: alias entry " + std::to_string(i) + " repeats the id \"" + id + "\"; ignored");
        }
    }
}

// The price for resuming on a floor with the game flag still set: the remaining items, boxes and
// shops disappear, and equipment loses one durability. With a new floor pending the grid is empty,
// so only the wear applies.
void PlayerState::ApplyResumePenalty() {
    for (std::vector<MapCell>& row : mapdate) {
        for (MapCell& cell : row) {
            if (cell.kind == CellKind::ITEM || cell.kind == CellKind::BOX || cell.kind == CellKind::SHOP) {
                cell.kind = CellKind::NONE;
                cell.item.Clear();
                // Marked open together with losing kind and content, so the cell is left as an
                // emptied one.
                cell.isOpen = true;
            }
        }
    }
    for (PartyMember& member : cd) member.WearAllEquip();
    // Worn pieces were handled by the party loop above; this covers the spare ones. Only weapons
    // and armour in the bag wear, and the warehouse is left out.
    for (ItemInstance& item : bag) {
        if (item.IsEmpty()) continue;
        const ItemCategory category = item.GetCategory();
        if (category == ItemCategory::WEAPON || category == ItemCategory::ARMOR) item.DamageDurability(1);
    }
}

// ---------------------------------------------------------------- writing

void PlayerState::Save_BagALL() {
    for (int i = 0; i < kBagSlots; ++i) store_.SetClass(Keys::Bag(i), bag[static_cast<std::size_t>(i)]);
}

void PlayerState::Save_Warehouse() {
    for (int i = 0; i < kWarehouseSlots; ++i) {
        store_.SetClass(Keys::Warehouse(i), wareHouse[static_cast<std::size_t>(i)]);
    }
}

// Ailments and equipment get keys of their own because the member's record does not contain them.
// The indices must match those ReadParty uses: member first, then ailment kind or equipment slot.
void PlayerState::Save_CharaData() {
    for (int i = 0; i < kPartySize; ++i) {
        const PartyMember& member = cd[static_cast<std::size_t>(i)];
        store_.SetClass(Keys::Member(i), member);
        const AilmentState::Counts& counts = member.ailments.GetCounts();
        for (int j = 0; j < AilmentTable::KindCount(); ++j) {
            store_.SetInt(Keys::MemberAilment(i, j), counts[static_cast<std::size_t>(j)]);
        }
        for (int j = 0; j < PartyMember::kEquipSlots; ++j) {
            store_.SetClass(Keys::MemberEquip(i, j), member.GetEquip()[static_cast<std::size_t>(j)]);
        }
    }
}

// Writes only cells that exist now. Keys of a larger earlier floor remain in the store but do no
// harm, since ReadGrid asks only for the side of the current floor. An empty grid writes nothing.
void PlayerState::Save_Mapdata() {
    for (std::size_t r = 0; r < mapdate.size(); ++r) {
        for (std::size_t c = 0; c < mapdate[r].size(); ++c) {
            const MapCell& cell = mapdate[r][c];
            store_.SetClass(Keys::MapCell(static_cast<int>(r), static_cast<int>(c)), cell);
            store_.SetClass(Keys::MapItem(static_cast<int>(r), static_cast<int>(c)), cell.item);
        }
    }
}

void PlayerState::Save_NoIdfItems() {
    int i = 0;
    for (const auto& [id, name] : NA_items.Entries()) {
        store_.SetString(Keys::AliasId(i), id);
        store_.SetString(Keys::AliasText(i), name.alias);
        store_.SetBool(Keys::AliasIdentified(i), name.identified);
        ++i;
    }
    // The count follows from the entries written. If fewer are stored than last time, higher
    // numbered leftovers stay in the store, and this count keeps ReadAliases from reaching them.
    store_.SetInt(Keys::noidf_max, i);
}

void PlayerState::Save_Systems() {
    store_.SetInt(Keys::vol_se, vol_se);
    store_.SetInt(Keys::vol_bgm, vol_bgm);
    store_.SetClass(Keys::systems, mpd_systems);
}

// The pending flag is cleared after the cells are stored. While it is set, ReadGrid ignores stored
// cells, so clearing it first could let the cells of the previous floor pass for the new one.
void PlayerState::StoreNewFloor() {
    Save_Mapdata();
    store_.SetClass(Keys::boostflags, boostflags);
    SetFreshFloorPending(false);
}

// Puts the whole state into the store, including values whose setters already wrote them. A new
// stored field needs a line here and a matching read in Load, or it returns to its default on the
// next load.
void PlayerState::StoreAll() {
    // The dungeon's full save, in its order.
    Save_BagALL();
    store_.SetClass(Keys::datapd, dataPD);
    Save_CharaData();
    store_.SetClass(Keys::walkpoint, walkPoint);
    Save_Mapdata();
    Save_NoIdfItems();
    store_.SetClass(Keys::boostflags, boostflags);
    store_.SetBool(Keys::onGame, onGame);
    zc.Save(store_);
    store_.SetClass(Keys::record, record);
    store_.SetClass(Keys::evpr, evpr);
    store_.SetClass(Keys::etcdata, etcdata);
    // The rest of the state, so that the file never holds the bag of one moment and the
    // warehouse, money or settings of another.
    store_.SetBool(Keys::freshFloor, freshFloorPending);
    Save_Warehouse();
    Save_Systems();
    store_.SetInt(Keys::money, money);
    store_.SetInt(Keys::BankMoney, BankMoney);
    store_.SetInt(Keys::max_bag, max_bag);
    store_.SetInt(Keys::count_wareHouseExtend, count_wareHouseExtend);
    store_.SetBool(Keys::visitDungeon, visitDungeon);
    store_.SetBool(Keys::BossDefeat, BossDefeat);
}

// ---------------------------------------------------------------- floor and party

int PlayerState::FloorSide(int floor) const {
    if (!defs_.floors || floor < 0 || floor >= static_cast<int>(defs_.floors->size())) return 0;
    const int size = std::max((*defs_.floors)[static_cast<std::size_t>(floor)].GetMapSize(), 0);
    return FloorDef::SideOf(size);
}

// Written through at once, so the stored flag and the one in memory do not drift apart between
// full saves.
void PlayerState::SetFreshFloorPending(bool value) {
    freshFloorPending = value;
    store_.SetBool(Keys::freshFloor, value);
}

void PlayerState::SetMapData(Grid grid) {
    ResetMapData();
    mapdate = std::move(grid);
}

// Replaces the grid, so references obtained earlier from GetNowMapData must not be used
// afterwards. The same holds for SetMapData, which goes through here.
void PlayerState::ResetMapData() { mapdate = Grid(); }

bool PlayerState::StandsOnGrid() const {
    const int row = dataPD.GetPy();
    const int column = dataPD.GetPx();
    // The row is tested before it is used as an index, and the column against that row's own
    // length, so an empty or uneven grid simply gives false.
    return row >= 0 && row < static_cast<int>(mapdate.size()) && column >= 0 &&
           column < static_cast<int>(mapdate[static_cast<std::size_t>(row)].size());
}

MapCell& PlayerState::GetNowMapData() {
    const int row = dataPD.GetPy();
    const int column = dataPD.GetPx();
    if (StandsOnGrid()) return mapdate[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    engine::Log::Error("PlayerState.GetNowMapData: row " + std::to_string(row) + ", column " + std::to_string(column) +
                       " lies outside the grid");
    scratchCell_.Reset();
    return scratchCell_;
}

PartyMember& PlayerState::GetCd(int slot) {
    if (slot < 0 || slot >= kPartySize) {
        engine::Log::Error("PlayerState.GetCd: slot " + std::to_string(slot) + " is not 0..2; slot 0 is used");
        slot = 0;
    }
    return cd[static_cast<std::size_t>(slot)];
}

// The first slot, in party order, whose member is present and not down. With nobody active the
// answer is 0, so GetLeader still returns a member, but one that may be down or absent.
int PlayerState::GetLeader_num() const {
    for (int i = 0; i < kPartySize; ++i) {
        if (cd[static_cast<std::size_t>(i)].IsActive()) return i;
    }
    return 0;
}

PartyMember& PlayerState::GetLeader() { return cd[static_cast<std::size_t>(GetLeader_num())]; }

int PlayerState::WhatNumPartyAlive() const {
    return static_cast<int>(std::count_if(cd.begin(), cd.end(), [](const PartyMember& m) { return m.IsActive(); }));
}

// Adds up the copies of the skill over the party. Members who are down or absent add nothing, so
// the total can drop in the middle of a fight.
int PlayerState::GetActSkillParty(std::string_view skillId) const {
    int total = 0;
    for (const PartyMember& member : cd) {
        if (member.IsActive()) total += member.CountSkill(skillId);
    }
    return total;
}

void PlayerState::SetBossDefeat(bool value) {
    BossDefeat = value;
    store_.SetBool(Keys::BossDefeat, value);
}

void PlayerState::SetVisitDungeon(bool value) {
    visitDungeon = value;
    store_.SetBool(Keys::visitDungeon, value);
}

void PlayerState::SetOnGame(bool value) {
    onGame = value;
    store_.SetBool(Keys::onGame, value);
}

// Steps 0, 1 and 2 have their own volume; any other number, negative ones included, plays at full
// volume.
float PlayerState::VolumeOfStep(int step) {
    switch (step) {
        case 0: return 0.0f;
        case 1: return 0.3f;
        case 2: return 0.6f;
        default: return 1.0f;
    }
}

// ---------------------------------------------------------------- bag and warehouse

int PlayerState::PlusItem(ItemInstance& item, bool toWarehouse) {
    return toWarehouse ? PlusItemTo(item, wareHouse.data(), GetMax_wareHouse()) : PlusItemTo(item, bag.data(), max_bag);
}

// Cards first top up stacks of the same id; whatever cannot join one needs an empty slot. The item
// passed in may be changed: after a partial fit its stack is the remainder, so callers must not
// treat it as the original amount.
int PlayerState::PlusItemTo(ItemInstance& item, ItemInstance* slots, int usable) {
    if (item.GetCategory() == ItemCategory::CARD) {
        for (int i = 0; i < usable; ++i) {
            ItemInstance& slot = slots[i];
            // Full stacks are skipped, which also lets the recursion below end: a full stack would
            // hand back all cards, and each call would find the same slot again.
            if (slot.GetId() != item.GetId() || slot.GetStack() >= ItemInstance::kMaxStack) continue;
            const int overflow = slot.AddStack(item.GetStack());
            // Cards that joined a stack count as found even when some are left over.
            zc.SetFound(item.GetId());
            if (overflow == 0) return 0;
            item.SetStack(overflow);
            const int rest = PlusItemTo(item, slots, usable);
            // A -1 from the inner call means that the remainder found no place, but some cards
            // were stored already, so the remainder is the answer. If 3 cards are left and a
            // second stack takes 2, the innermost search gives -1, the call before it returns 1,
            // and so does this one.
            return rest == -1 ? overflow : rest;
        }
    }
    for (int i = 0; i < usable; ++i) {
        if (!slots[i].IsEmpty()) continue;
        slots[i].CopyFrom(item);
        zc.SetFound(item.GetId());
        return 0;
    }
    return -1;
}

// Empties the first usable slot with this id, together with any stack in it, and stops, so further
// slots with the same id stay. Without a match nothing changes.
void PlayerState::UseThatItem(std::string_view id) {
    for (int i = 0; i < max_bag; ++i) {
        ItemInstance& slot = bag[static_cast<std::size_t>(i)];
        if (slot.GetId() == id) {
            slot.Clear();
            return;
        }
    }
}

bool PlayerState::IsHaveThatItem(std::string_view id) const {
    return std::any_of(bag.begin(), bag.begin() + max_bag,
                       [id](const ItemInstance& slot) { return slot.GetId() == id; });
}

int PlayerState::GetHaveItemsNum_Bag() const {
    return static_cast<int>(
        std::count_if(bag.begin(), bag.begin() + max_bag, [](const ItemInstance& slot) { return !slot.IsEmpty(); }));
}

int PlayerState::GetHaveItemsNum_Warehouse() const {
    return static_cast<int>(std::count_if(wareHouse.begin(), wareHouse.begin() + GetMax_wareHouse(),
                                          [](const ItemInstance& slot) { return !slot.IsEmpty(); }));
}

// Counts all slots, not just the usable ones as GetHaveItemsNum_Bag does, so an item lying beyond
// max_bag also takes up room in this test.
bool PlayerState::IsFullBag() const {
    const auto held = std::count_if(bag.begin(), bag.end(), [](const ItemInstance& slot) { return !slot.IsEmpty(); });
    return held >= max_bag;
}

bool PlayerState::IsFullWarehouse() const {
    const auto held =
        std::count_if(wareHouse.begin(), wareHouse.end(), [](const ItemInstance& slot) { return !slot.IsEmpty(); });
    return held >= GetMax_wareHouse();
}

// Grows by one slot up to kBagSlots and stores the result at once; at the limit the call changes
// nothing.
void PlayerState::PlusMax_bag() {
    max_bag = std::min(max_bag + 1, kBagSlots);
    store_.SetInt(Keys::max_bag, max_bag);
}

// Unlike PlusMax_bag this changes memory only; the size reaches the store with a later StoreAll or
// PlusMax_bag.
void PlayerState::SetMax_Bag(int n) { max_bag = std::clamp(n, kStartBag, kBagSlots); }

void PlayerState::PlusCount_wareHouseExtend() {
    count_wareHouseExtend = std::min(count_wareHouseExtend + 1, kMaxWarehouseExtend);
    store_.SetInt(Keys::count_wareHouseExtend, count_wareHouseExtend);
}

void PlayerState::SetCount_wareHouseExtend(int n) { count_wareHouseExtend = std::clamp(n, 0, kMaxWarehouseExtend); }

// ---------------------------------------------------------------- money

void PlayerState::SetMoney(int n) {
    money = ClampMoney(n);
    store_.SetInt(Keys::money, money);
}

// The record takes the full amount even when the purse is cut at its limit: 10 below kMaxMoney, a
// gain of 50 adds 10 to the purse and 50 to the money earned.
void PlayerState::PlusMoney(int n, bool countAsEarned) {
    SetMoney(ClampMoney(static_cast<long long>(money) + n));
    if (countAsEarned) record.EarnMoney(SaturatingAdd(record.EarnMoney(), n));
}

// Does not refuse a price above the purse: with 30 held, 50 leaves 0 and still counts 50 as spent.
// Callers that sell something have to compare the money first.
void PlayerState::MinusMoney(int n, bool countAsSpent) {
    SetMoney(ClampMoney(static_cast<long long>(money) - n));
    if (countAsSpent) record.UseMoney(SaturatingAdd(record.UseMoney(), n));
}

// Integer division rounds down, so 101 becomes 50 and 1 becomes 0. The loss does not enter the
// record of money spent.
void PlayerState::HalfMoney() { SetMoney(money / 2); }

void PlayerState::SetBankMoney(int n) {
    BankMoney = ClampMoney(n);
    store_.SetInt(Keys::BankMoney, BankMoney);
}

void PlayerState::PlusBankMoney(int n) { SetBankMoney(ClampMoney(static_cast<long long>(BankMoney) + n)); }

void PlayerState::MinusBankMoney(int n) { SetBankMoney(ClampMoney(static_cast<long long>(BankMoney) - n)); }

// ---------------------------------------------------------------- identification

void PlayerState::SetNoIdfItems() {
    NA_items.Clear();
    engine::Random& random = engine::Random::Rules();
    const std::vector<std::string> dataNames = UnidentifiedNamePools::DataNames(random);
    const std::vector<std::string> discNames = UnidentifiedNamePools::DiscNames(random);
    const std::vector<std::string> cardNames = UnidentifiedNamePools::CardNames(random);
    // One position per pool, so a name handed to a kind is not handed out again from that pool.
    std::size_t data = 0, disc = 0, card = 0;
    for (const ItemDef& def : Items()) {
        const std::vector<std::string>* pool = nullptr;
        std::size_t* next = nullptr;
        switch (def.GetCategory()) {
            case ItemCategory::DATA: pool = &dataNames; next = &data; break;
            case ItemCategory::DISC: pool = &discNames; next = &disc; break;
            case ItemCategory::CARD: pool = &cardNames; next = &card; break;
            default: continue;
        }
        // Tested before a name is taken, so a repeated id in the definitions does not use one up.
        if (NA_items.Contains(def.GetId())) continue;
        if (*next >= pool->size()) {
            engine::Log::Error("PlayerState.SetNoIdfItems: no alias left for \"" + def.GetId() + "\"");
            // A kind left without an alias has no entry, so IsNotIdfItem returns the empty text
            // for it and it counts as known.
            continue;
        }
        NA_items.Add(def.GetId(), UnidentifiedName((*pool)[(*next)++], false));
    }
}

// Keeps the alias and only turns the flag, so GetNIDF_SB can still tell what the kind used to be
// called. Ids without an entry are ignored.
void PlayerState::Release_NAname(std::string_view id) {
    const std::string key(id);
    if (const UnidentifiedName* entry = NA_items.Find(key)) NA_items.Set(key, UnidentifiedName(entry->alias, true));
}

UnidentifiedName PlayerState::GetNIDF_SB(std::string_view id) const {
    const UnidentifiedName* entry = NA_items.Find(std::string(id));
    return entry ? *entry : UnidentifiedName();
}

// Empty both for identified kinds and for ids without an entry; only a known, still unidentified
// kind gives its alias.
std::string PlayerState::IsNotIdfItem(std::string_view id) const {
    const UnidentifiedName* entry = NA_items.Find(std::string(id));
    return entry && !entry->identified ? entry->alias : std::string();
}

void PlayerState::AnalyzeHaving(bool byChance) {
    for (int i = 0; i < max_bag; ++i) {
        ItemInstance& slot = bag[static_cast<std::size_t>(i)];
        if (slot.IsEmpty()) continue;
        // The upper bound is exclusive, so one of the four values 0 to 3 skips the slot and each
        // filled slot has a 3 in 4 chance. The draw is per slot: a kind held in two slots gets two
        // chances.
        if (byChance && engine::Random::Rules().Range(0, 4) == 0) continue;
        if (slot.IsEquipment()) {
            slot.SetIdentified(true);
        } else {
            // Identifies the kind, so copies of it in the warehouse or found later are known too,
            // while the branch above affects this one piece.
            Release_NAname(slot.GetId());
        }
    }
}

// Identifies every kind that has an alias, carried or not. Equipment has no such list, so only
// pieces in the usable bag slots are reached, not those worn or in the warehouse.
void PlayerState::AllItemAnalyze() {
    for (const std::string& id : NA_items.Keys()) Release_NAname(id);
    for (int i = 0; i < max_bag; ++i) {
        ItemInstance& slot = bag[static_cast<std::size_t>(i)];
        if (!slot.IsEmpty() && slot.IsEquipment()) slot.SetIdentified(true);
    }
}

ItemInstance PlayerState::ItemGetOnRare(int rank) { return ItemGetOnRare(rank, engine::Random::Rules()); }

ItemInstance PlayerState::ItemGetOnRare(int rank, engine::Random& random) {
    ItemCategory category = ItemCategory::CODE;
    // Rank 5 and ranks from 90 up skip the draw and look for CODE items.
    if (rank != 5 && rank < 90) {
        const int draw = random.Range(0, 118);
        // The bounds are running totals of weights out of 118: 28, 17, 20, 15, 15, 7 and 16. A
        // draw of 80 fails the test for weapons and gives armour; 102 to 117 give a memory.
        // Changing a weight shifts all later bounds and the range of the draw.
        category = draw < 28    ? ItemCategory::DATA
                   : draw < 45  ? ItemCategory::DISC
                   : draw < 65  ? ItemCategory::CARD
                   : draw < 80  ? ItemCategory::WEAPON
                   : draw < 95  ? ItemCategory::ARMOR
                   : draw < 102 ? ItemCategory::AMULET
                                : ItemCategory::MEMORY;
    }
    const std::vector<ItemDef>& items = Items();
    std::vector<const ItemDef*> candidates;
    for (const ItemDef& def : items) {
        if (def.GetCategory() == category && def.GetRank() == rank) candidates.push_back(&def);
    }
    // The drawn category may have nothing of this rank; then each item of the rank is a candidate,
    // whatever its category, so rank takes precedence over category.
    if (candidates.empty()) {
        for (const ItemDef& def : items) {
            if (def.GetRank() == rank) candidates.push_back(&def);
        }
    }
    if (candidates.empty()) {
        engine::Log::Error("PlayerState.ItemGetOnRare: no item of rank " + std::to_string(rank));
        return ItemInstance();
    }
    // Every candidate fills one place in the list, so all are drawn alike. The list must not be
    // empty here, which the return above ensures.
    const ItemDef* chosen = candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    ItemInstance item;
    item.Init(chosen->GetId(), 0, random);
    return item;
}
