/*
 * Walks the loaded record lists and stops at the first record that breaks a rule. Each check reads
 * its lists through the pointers in Tables, which must be set beforehand. Origin lists run
 * parallel to their record lists: entry i tells where record i came from, and Fail turns it into
 * the thrown error. The checks change nothing and keep no state between calls, so one can also be
 * run by itself.
 */
#include "core/data/MasterDataChecks.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "core/data/DataTableError.h"
#include "core/data/MasterDataTables.h"

namespace {
// Ids that a rule reads from two tables: the armour and the memory of this name.
constexpr std::string_view kSharedIds[] = {"kengogohu"};
constexpr auto Quoted = DataTableError::Quoted;

bool IsShared(const std::string& id) {
    return std::find(std::begin(kSharedIds), std::end(kSharedIds), id) != std::end(kSharedIds);
}

// Whether a second record may carry the id of the first: no other list allows it.
template <typename Def>
bool MayStandTwice(const Def&, const MasterDataChecks::Origin&, const MasterDataChecks::Origin&) {
    // Memories and enemies end up here; for ItemDef the compiler prefers the non-template overload
    // below.
    return false;
}

// In the item list only the pair the armour rule reads: the armour of the equipment table,
// then the item of the memory of that name.
bool MayStandTwice(const ItemDef& first, const MasterDataChecks::Origin& firstAt,
                   const MasterDataChecks::Origin& secondAt) {
    // The order counts: the armour must come first in the item list and the memory's item second.
    // The same two the other way round are refused as a duplicate.
    return IsShared(first.id) && first.category == ItemCategory::ARMOR &&
           firstAt.table == MasterDataTables::kEquipmentTable && secondAt.table == MasterDataTables::kMemoryTable;
}

// Marked noreturn because it always throws, so code after a call may rely on the tested condition
// being false.
[[noreturn]] void Fail(const MasterDataChecks::Origin& at, const std::string& rule) {
    throw DataTableError(at.table, at.line, rule);
}

// Ids unique within one list of records; first is where each id stood first.
template <typename Def>
void CheckDistinct(const std::vector<Def>& defs, const std::vector<MasterDataChecks::Origin>& origins) {
    struct Seen {
        std::size_t first;
        int count;
    };
    // Maps each id to the index of its first record and the number of records accepted so far.
    std::map<std::string, Seen> seen;
    for (std::size_t i = 0; i < defs.size(); ++i) {
        const std::string& id = defs[i].id;
        // emplace leaves an existing entry alone, so on a repeat it still points at the first
        // record, which the message then cites.
        const auto [it, fresh] = seen.emplace(id, Seen{i, 1});
        if (fresh) continue;
        const auto& before = origins[it->second.first];
        // The count limits the exception to a pair: after the second record it is 2, and a third
        // with the same id fails even if MayStandTwice would agree.
        if (it->second.count == 1 && MayStandTwice(defs[it->second.first], before, origins[i])) {
            ++it->second.count;
            continue;
        }
        Fail(origins[i], "id " + Quoted(id) + " already stands in " + before.table + " line " +
                             std::to_string(before.line) + "; an id may stand twice only where a rule reads it " +
                             "from two tables");
    }
}

// A linear search by exact id, run once per reference; an empty list names nothing.
template <typename Def>
bool Names(const std::vector<Def>& defs, const std::string& id) {
    return std::any_of(defs.begin(), defs.end(), [&](const Def& d) { return d.id == id; });
}
}  // namespace

// The first broken rule ends the run, so the order decides which error is reported when several
// exist. CheckFloors comes before CheckRandomItemRanks, so the rank rule meets only rarities from
// 0 to kMaxFloorItemRarity here.
void MasterDataChecks::CheckAll(const Tables& tables) {
    CheckUniqueIds(tables);
    CheckSkills(tables);
    CheckEnemies(tables);
    CheckFloors(tables);
    CheckRandomItemRanks(tables);
    CheckAliases(tables);
}

// Characters and floors are not covered: floors are known by index and have no id.
void MasterDataChecks::CheckUniqueIds(const Tables& t) {
    CheckDistinct(*t.memories, *t.memoryOrigins);
    CheckDistinct(*t.items, *t.itemOrigins);
    CheckDistinct(*t.enemies, *t.enemyOrigins);
}

void MasterDataChecks::CheckEnemies(const Tables& t) {
    for (std::size_t i = 0; i < t.enemies->size(); ++i) {
        const EnemyDef& e = (*t.enemies)[i];
        const Origin& at = (*t.enemyOrigins)[i];
        if (e.hp < 2) Fail(at, "enemy " + Quoted(e.id) + " has base hp " + std::to_string(e.hp) + "; it must be 2 or more");
        for (const std::string& drop : e.drops) {
            // Searches the full item list, so a drop may be an item, a piece of equipment or a
            // memory's item, whichever of them the list holds.
            if (!Names(*t.items, drop)) {
                Fail(at, "drop " + Quoted(drop) + " of enemy " + Quoted(e.id) + " names no item");
            }
        }
    }
}

void MasterDataChecks::CheckFloors(const Tables& t) {
    const auto& floors = *t.floors;
    const int offered = MasterDataTables::GetMaxFloorOnCurrentVersion();
    if (static_cast<int>(floors.size()) < offered) {
        throw DataTableError(std::string(MasterDataTables::kFloorTable), 0,
                             "too few floors: " + std::to_string(floors.size()) + " rows, this version offers " +
                                 std::to_string(offered));
    }
    for (std::size_t i = 0; i < floors.size(); ++i) {
        const FloorDef& f = floors[i];
        const Origin& at = (*t.floorOrigins)[i];
        const std::string floorName = "floor " + std::to_string(i);
        if (f.enemies.empty()) Fail(at, floorName + " lists no enemies; encounters draw from that list");
        for (const std::string& id : f.enemies) {
            if (!Names(*t.enemies, id)) Fail(at, "enemy " + Quoted(id) + " of " + floorName + " names no enemy");
        }
        for (const std::string& id : f.bosses) {
            if (!Names(*t.enemies, id)) Fail(at, "boss " + Quoted(id) + " of " + floorName + " names no enemy");
        }
        if (const std::string problem = FloorGenerationProblem(f); !problem.empty()) Fail(at, floorName + " " + problem);
        const int bosses = static_cast<int>(f.bosses.size());
        // The index is the floor number, so inserting a row shifts which rows count as boss
        // floors. Other floors may list any number of bosses, though each must still name an
        // enemy.
        if (MasterDataTables::IsBossFloor(static_cast<int>(i)) && (bosses < 1 || bosses > 3)) {
            Fail(at, floorName + " is a boss floor with " + std::to_string(bosses) + " bosses; it needs 1 to 3");
        }
    }
}

// Bounds are tested in turn and only the first broken one is told. The text has no subject, since
// CheckFloors puts "floor N" before it.
std::string MasterDataChecks::FloorGenerationProblem(const FloorDef& floor) {
    if (floor.mapSize < FloorDef::kMinMapSize) {
        return "has map size " + std::to_string(floor.mapSize) + "; it must be " + std::to_string(FloorDef::kMinMapSize) +
               " or more, so that " + std::to_string(FloorDef::kMinRooms) + " rooms fit";
    }
    if (floor.roomNum < FloorDef::kMinRooms) {
        return "has " + std::to_string(floor.roomNum) + " rooms; it needs " + std::to_string(FloorDef::kMinRooms) +
               " or more, so that the stairs, a boss, the facilities and the start always find a cell";
    }
    if (floor.maxRarity < 0 || floor.maxRarity > kMaxFloorItemRarity) {
        return "has highest item rarity " + std::to_string(floor.maxRarity) + "; it must be 0 to " +
               std::to_string(kMaxFloorItemRarity);
    }
    return "";
}

// Mirrors the ranks the item draws ask for, so a change to those draws must be repeated here or
// CheckRandomItemRanks tests the wrong set. With maxRarity 2 the steps add 0, 1 and 5, then 3 for
// locked boxes, 2 from their draw, and 92 for the shop: {0, 1, 2, 3, 5, 92}. With 0 the result is
// {0, 1, 5, 90}.
std::set<int> MasterDataChecks::RanksAskedOnFloor(int maxRarity) {
    const int l = maxRarity;
    // Rank 5 by boxes, floor items, drops and the shop; 0 and 1 by unlocked boxes.
    std::set<int> ranks{0, 1, 5};
    // Locked boxes: the floor's rarity plus one, at most 4, or a draw up to max(2, L + 1) excluded.
    ranks.insert(std::min(l + 1, 4));
    for (int r = 0; r < std::max(2, l + 1); ++r) ranks.insert(r);
    // Floor items: 0 to L while L is 0 to 4. Drops: 0 or 1 lowered to L.
    if (l >= 0 && l <= 4) {
        for (int r = 0; r <= l; ++r) ranks.insert(r);
    }
    // Adds something new only for a negative rarity, which is then asked for as it stands; from 0
    // upwards both values are already in the set.
    ranks.insert(std::min(0, l));
    ranks.insert(std::min(1, l));
    // The shop: its wares at L + 90, the rest drawn from 0 to L excluded (0 when L is not above 0).
    ranks.insert(l + 90);
    for (int r = 0; r < std::max(1, l); ++r) ranks.insert(r);
    return ranks;
}

void MasterDataChecks::CheckRandomItemRanks(const Tables& t) {
    // Ranks that at least one item has, gathered once so that each floor needs only set lookups.
    std::set<int> held;
    for (const ItemDef& item : *t.items) held.insert(item.rank);
    for (std::size_t i = 0; i < t.floors->size(); ++i) {
        const int maxRarity = (*t.floors)[i].maxRarity;
        for (int rank : RanksAskedOnFloor(maxRarity)) {
            if (held.count(rank) == 0) {
                Fail((*t.floorOrigins)[i], "floor " + std::to_string(i) + " (maxRarity " + std::to_string(maxRarity) +
                                               ") can ask random items for rank " + std::to_string(rank) +
                                               ", and no item has that rank");
            }
        }
    }
}

void MasterDataChecks::CheckAliases(const Tables& t) {
    struct Pool {
        ItemCategory category;
        int aliases;
        int count = 0;
    };
    // One running count per category that can be unidentified; items of other categories match no
    // pool and are skipped.
    Pool pools[] = {{ItemCategory::DATA, kDataAliases}, {ItemCategory::DISC, kDiscAliases},
                    {ItemCategory::CARD, kCardAliases}};
    for (std::size_t i = 0; i < t.items->size(); ++i) {
        const ItemDef& item = (*t.items)[i];
        for (Pool& pool : pools) {
            // The count rises only when the category matches, because || stops at the first true
            // operand. With 36 DATA aliases, the 36th DATA item passes and the 37th fails, so the
            // item blamed is the first one over the limit in list order.
            if (item.category != pool.category || ++pool.count <= pool.aliases) continue;
            Fail((*t.itemOrigins)[i], "item " + Quoted(item.id) + " is kind " + std::to_string(pool.count) + " of " +
                                          ItemDef::CategoryName(pool.category) + ", and unidentified kinds have only " +
                                          std::to_string(pool.aliases) + " aliases");
        }
    }
}

bool MasterDataChecks::SkillUseFitsTarget(const SkillDef& skill) {
    const bool handsOverToBattle = skill.target == SkillTarget::ENEMY_ONE || skill.target == SkillTarget::ENEMY_ALL ||
                                   skill.target == SkillTarget::MYSELF;
    // Reads as an implication: a skill with any other target passes whatever its use.
    return !handsOverToBattle || skill.use == SkillUse::BATTLE || skill.use == SkillUse::EXTRA;
}

void MasterDataChecks::CheckSkills(const Tables& t) {
    for (std::size_t c = 0; c < t.charas->size(); ++c) {
        const auto& skills = (*t.charas)[c].skills;
        for (std::size_t k = 0; k < skills.size(); ++k) {
            if (SkillUseFitsTarget(skills[k])) continue;
            Fail(Origin{(*t.charaTables)[c], static_cast<int>(k) + 2},
                 "skill " + Quoted(skills[k].name) +
                     " aims at enemies or its user, which only battle receives, so its use must be 戦闘 (or 特殊)");
        }
    }
}
