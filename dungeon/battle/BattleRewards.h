// What the end of a battle does to the player's game, apart from the screen: the money and
// items of a victory (with the drop boost, the drop skills, the money amulet and skills, the
// cell rule and a full bag's overflow onto the floor), the losses of a defeat, and the texts
// the result panel shows. Draws come from the source given.
#pragma once
#include <string>
#include <vector>

namespace engine {
class Random;
}
class MapManager;
class MasterDataTables;
class PlayerState;

class BattleRewards {
public:
    static constexpr const char* kEscapeText = "戦闘から逃走した。\nお金やアイテムは入手できなかった。";
    static constexpr const char* kDefeatText =
        "戦闘に敗北した。\n\n手持ちのアイテムを失った。\n所持金額が半分になった。\n装備中のアイテムの耐久値が下がった。";

    // An enemy slot that held an enemy, in slot order.
    struct Foe {
        std::string id;
        bool trueCookieDrop = false;
        bool itemAbsDrop = false;
    };

    // Gives the victory's money and items and counts the win; returns the result text. The
    // drop boost is used up by the first foe examined. A boss battle ignores the cell rule.
    // When the bag is full, the item that did not fit is laid on the cell underfoot (its sign
    // made by the map view when one is given) and the drops after it are lost.
    static std::string GiveVictory(PlayerState& player, const MasterDataTables& data, const std::vector<Foe>& foes,
                                   bool bossBattle, MapManager* map, engine::Random& random);
    // The defeat's losses: unmodified items leave the usable bag (upgraded or forged equipment
    // stays, one durability down), money halves, worn equipment loses one durability.
    // Returns the result text.
    static std::string ApplyDefeat(PlayerState& player);
};
