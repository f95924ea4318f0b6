#include "dungeon/battle/BattleRewards.h"

std::string BattleRewards::GiveVictory(PlayerState&, const MasterDataTables&, const std::vector<Foe>&, bool, MapManager*,
                                       engine::Random&) {
    return {};
}
std::string BattleRewards::ApplyDefeat(PlayerState&) { return kDefeatText; }
