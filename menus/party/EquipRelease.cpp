/*
 * Decides whether a piece can come off, moves it into the bag if so, and returns the message and
 * sound for the caller to present.
 */
#include "menus/party/EquipRelease.h"

#include "core/data/CharaDef.h"
#include "core/player/PartyMember.h"
#include "core/player/PlayerState.h"

EquipRelease::Outcome EquipRelease::TakeOff(PlayerState& player, int member, int k) {
    Outcome out;
    // A bad slot index or an empty slot returns the default outcome: no message, and the sound
    // "boo". Both refusals below keep that sound too.
    if (k < 0 || k >= PartyMember::kEquipSlots) return out;
    PartyMember& m = player.GetCd(member);
    ItemInstance& item = m.GetEquip()[static_cast<std::size_t>(k)];
    if (item.IsEmpty()) return out;
    const std::string name = item.GetDisplayName(true, true, true);
    if (item.IsCursed()) {
        out.message = name;
        out.message += "は\n呪われているので外せなかった。";
        return out;
    }
    if (player.IsFullBag()) {
        out.message = "持ち物がいっぱいで\n";
        out.message += name;
        out.message += "を外せなかった。";
        return out;
    }
    const CharaDef* chara = m.GetCharaDef();
    out.message = chara ? chara->GetName() : std::string();
    out.message += "は\n";
    out.message += name;
    out.message += "を外した。";
    // `item` is a reference into the member's own slot, so its contents are copied into the bag
    // before Unequip clears that slot.
    ItemInstance copy;
    copy.CopyFrom(item);
    player.PlusItem(copy, false);
    m.Unequip(k);
    out.sound = "box";
    return out;
}
