// What the end of a battle does to the player's game: money and drops of a victory, the
// losses of a defeat, and the texts the result panel shows.
#include "dungeon/battle/BattleRewards.h"

#include <cstddef>
#include <utility>

#include "core/data/EnemyDef.h"
#include "core/data/FloorDef.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "dungeon/map/MapManager.h"
#include "dungeon/map/Shuffle.h"
#include "engine/core/Random.h"

namespace {

constexpr int kBaseDropChance = 35;
constexpr int kBoostedDropChance = 75;
constexpr int kSureDropChance = 100;
constexpr int kShuffleSwaps = 20;
constexpr int kTopRarity = 5;
constexpr int kAmuletSlot = 2;

// The id one fallen foe leaves behind, or the empty text when it drops nothing. Draws: the
// drop roll, then (unless the cookie mark decides) the drop-list roll, then either the entry
// of the list or the rarity rolls and the random item's own draws.
std::string RollDrop(PlayerState& player, const MasterDataTables& data, const BattleRewards::Foe& foe,
                     const EnemyDef* def, const FloorDef* floor, engine::Random& random) {
    int chance = kBaseDropChance;
    if (player.boostflags.DropBoostFlag()) {
        player.boostflags.DropBoostFlag(false);
        chance = kBoostedDropChance;
    }
    chance += player.GetActSkillParty("dropluck") * data.MemoryParam("dropluck");
    if (foe.trueCookieDrop || foe.itemAbsDrop) chance = kSureDropChance;
    if (random.Range(0, 100) >= chance) return {};

    if (foe.trueCookieDrop) return "cookie";
    const std::vector<std::string> noDrops;
    const std::vector<std::string>& drops = def ? def->GetDrops() : noDrops;
    if (random.Range(0, 5) == 0 && !drops.empty())
        return drops[static_cast<std::size_t>(random.Range(0, static_cast<int>(drops.size())))];

    int rarity = kTopRarity;
    if (random.Range(0, 35) != 0) {
        rarity = random.Range(0, 2);
        if (floor && rarity > floor->GetMaxRarity()) rarity = floor->GetMaxRarity();
    }
    return player.ItemGetOnRare(rarity, random).GetId();
}

}  // namespace

std::string BattleRewards::GiveVictory(PlayerState& player, const MasterDataTables& data, const std::vector<Foe>& foes,
                                       bool bossBattle, MapManager* map, engine::Random& random) {
    const FloorDef* floor = data.FloorAt(player.GetNowFloor());

    std::vector<std::string> drops;
    int sum = 0;
    for (const Foe& foe : foes) {
        const EnemyDef* def = data.GetEbd(foe.id);
        if (def) sum += def->GetMoney();
        std::string drop = RollDrop(player, data, foe, def, floor, random);
        if (!drop.empty()) drops.push_back(std::move(drop));
    }

    float factor = 1.0f;
    const int amuletPercent = data.ItemParam("kinungohu");
    for (const PartyMember& member : player.GetCd()) {
        if (member.IsActive() && member.GetEquip()[kAmuletSlot].GetId() == "kinungohu")
            factor += 0.01f * static_cast<float>(amuletPercent);
    }
    const int saved = player.GetActSkillParty("chokin") * data.MemoryParam("chokin");
    int money = static_cast<int>(factor * static_cast<float>(saved + sum));
    if (player.GetActSkillParty("doublechance") >= 1 && random.Range(0, 100) < data.MemoryParam("doublechance"))
        money *= 2;

    std::string text = "戦闘に勝利した！\n";
    text += std::to_string(money);
    text += "円を獲得した\n";
    player.PlusMoney(money, true);

    MapCell& cell = player.GetNowMapData();
    // Something already stands on this cell (an item, stairs, a box): a normal battle leaves
    // it alone and gives no items.
    if (cell.kind != CellKind::NONE && !bossBattle) drops.clear();

    if (!drops.empty()) {
        ShuffleSwaps(drops, kShuffleSwaps, random);
        bool overflowed = false;
        for (const std::string& id : drops) {
            ItemInstance item;
            item.Init(id, 0, random);
            text += item.GetDisplayName(true, true, true);
            text += "\n";
            if (player.PlusItem(item, false) == -1) {
                // The bag is full: this one goes on the floor underfoot, the rest are lost.
                cell.item.CopyFrom(item);
                cell.kind = CellKind::ITEM;
                if (map) map->SetObjectOne(cell);
                overflowed = true;
                break;
            }
        }
        text += "を手に入れた\n";
        if (overflowed) text += "持ち切れなかったアイテムは床に置いた";
    }

    player.record.Count_BattleWin(player.record.Count_BattleWin() + 1);
    return text;
}

std::string BattleRewards::ApplyDefeat(PlayerState& player) {
    PlayerState::Bag& bag = player.GetBag();
    for (int i = 0; i < player.GetMax_bag(); ++i) {
        ItemInstance& item = bag[static_cast<std::size_t>(i)];
        if (item.IsEmpty()) continue;
        // Upgraded or forged equipment is the player's own work: it stays, a little worn.
        if (item.IsEquipment() && item.IsModified())
            item.DamageDurability(1);
        else
            item.Clear();
    }
    player.HalfMoney();
    for (PartyMember& member : player.GetCd()) {
        if (!member.IsPresent()) continue;
        member.WearAllEquip();
    }
    return kDefeatText;
}
