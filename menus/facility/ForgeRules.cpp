/*
 * Holds the forge's arithmetic and its effect on the items, without any window state. Cost,
 * preview and the forge itself start from the same two items: UpgradeSum feeds both the price and
 * the previewed name, and Forge charges through CalcForgeCost, so the price shown is the price
 * paid while the items and place stay the same.
 */
#include "menus/facility/ForgeRules.h"

#include <algorithm>

#include "core/data/ItemDef.h"
#include "core/player/ItemInstance.h"
#include "core/player/PlayerState.h"

int ForgeRules::PriceRank(int rank) {
    // Rank 13 is priced as 3, while 10 and 20 fold to 0 and are then raised to 1.
    if (rank >= 10) rank %= 10;
    return rank < 2 ? 1 : rank;
}

int ForgeRules::UpgradeSum(const ItemInstance& base, const ItemInstance& material) {
    return std::min(base.GetUpgrade() + material.GetUpgrade(), base.GetUpgradeLimit());
}

int ForgeRules::CalcForgeCost(const ItemInstance& base, const ItemInstance& material, bool atHome) {
    const ItemDef* def = base.GetDef();
    // Rank 13 with a sum of 4 costs 3 x 5 x 50 = 750, or 1500 at home. A sum of -1 makes the forge
    // free, and lower sums go negative until the clamp below. A base without a definition is
    // priced at rank 1.
    int cost = PriceRank(def ? def->GetRank() : 0) * (UpgradeSum(base, material) + 1) * kCostUnit;
    if (atHome) cost *= 2;
    return std::max(cost, 0);
}

std::string ForgeRules::PreviewName(const ItemInstance& base, const ItemInstance& material) {
    const ItemDef* def = base.GetDef();
    const std::string& name = def ? def->GetName() : base.GetId();
    std::string out;
    // Returning here keeps the curse mark and the upgrade sum from giving away what is still
    // unidentified.
    if (!base.IsIdentified() || !material.IsIdentified()) {
        out = "<color=#";
        out += ItemInstance::unidentifiedColor;
        out += '>';
        out += name;
        out += "</color>";
        return out;
    }
    if (base.IsCursed() || material.IsCursed()) out = "（呪）";
    out += name;
    const int sum = UpgradeSum(base, material);
    // Only a positive sum needs its sign added; a negative one brings its own minus, and zero
    // shows nothing.
    if (sum > 0) out += '+';
    if (sum != 0) out += std::to_string(sum);
    return out;
}

std::string ForgeRules::CostLine(int cost, int money) {
    std::string line = "合成に必要な費用：";
    line += std::to_string(cost);
    line += "円　所持金：";
    line += std::to_string(money);
    line += "円";
    return line;
}

ForgeRules::Controls ForgeRules::EnabledControls(bool hasBase, bool hasMaterial, int money, int cost,
                                                 bool hasTicket) {
    Controls c;
    if (!hasBase) return c;
    c.baseRelease = true;
    c.materialSet = true;
    if (!hasMaterial) return c;
    c.baseSet = false;
    c.baseRelease = false;
    c.materialRelease = true;
    c.moneyStart = money >= cost;
    c.chicketStart = hasTicket && money >= TicketCost(cost);
    return c;
}

void ForgeRules::Forge(PlayerState& player, ItemInstance& base, ItemInstance& material, bool useMoney) {
    // Priced before Upgrade changes the base, or the sum would count the material twice.
    int cost = CalcForgeCost(base, material, player.IsHome());
    if (!useMoney) {
        player.UseThatItem(kTicket);
        cost = TicketCost(cost);
    }
    player.MinusMoney(cost, true);
    // Read before Clear empties the material. The flag is only ever set, so a forge never lifts a
    // curse.
    const bool cursed = base.IsCursed() || material.IsCursed();
    base.Upgrade(material.GetUpgrade());
    if (cursed) base.SetCursed(true);
    base.SetModified(true);
    material.Clear();
    if (base.GetUpgrade() <= ItemInstance::kMinUpgrade) player.record.EquipReachMinus99(true);
    player.record.TryForge(player.record.TryForge() + 1);
}
