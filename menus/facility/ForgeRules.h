// The forge's rules apart from its window: what a forge of a base with a material costs, the
// name the result will bear, the cost line, which of the forge's controls are usable, and the
// forge itself on the player's state and the two bag items.
#pragma once
#include <string>

class ItemInstance;
class PlayerState;

class ForgeRules {
public:
    // The item that halves a forge's cost and is used up by it.
    static constexpr const char* kTicket = "ticketcode";
    static constexpr int kCostUnit = 50;

    // The rank a base is priced at: tens folded away, then at least 1.
    static int PriceRank(int rank);
    // The base's upgrade after the forge, before the -99 floor: the sum of both upgrades,
    // capped at the base's upgrade limit.
    static int UpgradeSum(const ItemInstance& base, const ItemInstance& material);
    // rank x (sum + 1) x 50, twice that at the home base; never below 0, so that no forge
    // pays the player.
    static int CalcForgeCost(const ItemInstance& base, const ItemInstance& material, bool atHome);
    // What a forge with a ticket costs: half, truncated.
    static int TicketCost(int cost) { return cost / 2; }

    // The result's name: the base's plain name with the curse mark of either item and the
    // upgrade sum (uncapped below); in the unidentified colour alone while either item is
    // unidentified.
    static std::string PreviewName(const ItemInstance& base, const ItemInstance& material);
    // "合成に必要な費用：<cost>円　所持金：<money>円".
    static std::string CostLine(int cost, int money);

    // Which of the forge's controls can be pressed.
    struct Controls {
        bool baseSet = true;
        bool baseRelease = false;
        bool materialSet = false;
        bool materialRelease = false;
        bool moneyStart = false;
        bool chicketStart = false;
    };
    // No base: only the base pick. A base: its pick and drop and the material pick. Both: the
    // material's pick and drop (the base is locked), the money forge when the purse holds the
    // cost, the ticket forge with a ticket and half the cost.
    static Controls EnabledControls(bool hasBase, bool hasMaterial, int money, int cost, bool hasTicket);

    // The forge: the cost paid (with the ticket used and half the cost when `useMoney` is
    // false) and counted as spent; the material's upgrade added to the base, the curse of
    // either passed to the base, the base marked modified, the material's slot emptied; the
    // -99 record and the forge count raised.
    static void Forge(PlayerState& player, ItemInstance& base, ItemInstance& material, bool useMoney);
};
