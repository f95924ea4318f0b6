/*
 * Builds display strings, slot lines and button flags from a member or an item, looking memory ids
 * up in the current game data at each call. Detail and CustomSlots both walk the item's first
 * GetMemorySlotCount slots and name the contents through MemoryName. Nothing is stored, so the
 * texts must be asked for again once the equipment or the HP changes.
 */
#include "menus/party/StatusText.h"

#include "core/data/CharaDef.h"
#include "core/data/ElementData.h"
#include "core/data/GameDataLookup.h"
#include "core/data/ItemDef.h"
#include "core/data/MemoryDef.h"
#include "core/player/PartyMember.h"

namespace {

std::string Num(int n) { return std::to_string(n); }

}  // namespace

std::string StatusText::Base(const PartyMember& member) {
    const CharaDef* chara = member.GetCharaDef();
    // A member without a character gets an empty name and element here, while the numbers below
    // are still read from the member.
    std::string text = chara ? chara->GetFullName() : std::string();
    text += "\n【";
    text += chara ? ElementData::GetName(chara->GetElement()) : std::string();
    text += "属性】\nHP ";
    text += Num(member.GetHp()) + "/" + Num(member.GetMaxHp());
    text += "\n攻撃力：" + Num(member.GetAttack());
    text += "\n防御力：" + Num(member.GetDefence());
    text += "\n命中率：" + Num(member.GetHitRate());
    text += "%\n回避率：" + Num(member.GetEvasion());
    text += "%";
    return text;
}

std::string StatusText::Equip(int k, ItemInstance& item) {
    if (item.IsEmpty()) return kNoEquip;
    std::string text = item.GetDisplayName(true, false, true);
    text += "\n";
    // Both kinds use the same two item values under different captions: power 12 and rate 5 read
    // as attack 12 and hit rate 5% for k 0, as defence 12 and evasion 5% for k 1. Any other k goes
    // straight to the durability.
    if (k == 0 || k == 1) {
        text += k == 0 ? "攻撃力:" : "防御力:";
        text += Num(item.GetPower());
        text += k == 0 ? "\u3000命中率:" : "\u3000回避率:";
        text += Num(item.GetRate());
        text += "% 限界値:" + Num(item.GetUpgradeLimit()) + "\n";
    }
    text += "耐久値 " + Num(item.GetDurability());
    text += "/3\u3000スロット " + Num(item.CountUsedMemorySlots()) + "/" + Num(item.GetMemorySlotCount()) + "\n";
    const ItemDef* def = item.GetDef();
    // A special text of "-" marks an item that has none, so no yellow line is added for it.
    if (def && def->GetSpecialText() != "-") {
        text += "<color=#ffff00ff>";
        text += def->GetSpecialText();
        text += "</color>\n";
    }
    return text;
}

std::string StatusText::Detail(ItemInstance& item) {
    std::string text = item.GetDisplayName(true, false, true);
    text += "\n【セットスキル】\n";
    const int count = item.GetMemorySlotCount();
    for (int i = 0; i < count; ++i) {
        const std::string& id = item.GetMemorySlots()[static_cast<std::size_t>(i)];
        // An empty id is a free slot, which this list passes over; CustomSlots gives it a line of
        // its own.
        if (id.empty()) continue;
        text += MemoryName(id);
        text += "\n";
    }
    return text;
}

std::string StatusText::MemoryName(std::string_view id) {
    const MemoryDef* memory = GameDataLookup::Current().GetSbd(id);
    return memory ? memory->GetName() : std::string(id);
}

StatusText::Buttons StatusText::EquipButtons(const ItemInstance& item, bool onBattle, int hp) {
    Buttons b;
    if (item.IsEmpty()) return b;
    // The detail only reads the item, so it stays available at 0 HP and in battle; the two buttons
    // that change equipment need both HP above 0 and no battle.
    const bool able = hp > 0;
    b.detail = true;
    b.release = able && !onBattle;
    b.custom = able && !onBattle;
    return b;
}

std::string StatusText::CustomTitle(const ItemInstance& item) {
    std::string text = item.GetDisplayName(false, false, true);
    text += " のカスタム";
    return text;
}

std::array<StatusText::SlotLine, ItemInstance::kMemorySlotLength> StatusText::CustomSlots(ItemInstance& item) {
    // Lines from the item's slot count onward keep shown at false. The count has to stay within
    // kMemorySlotLength, because the loop indexes this array with it.
    std::array<SlotLine, ItemInstance::kMemorySlotLength> lines{};
    const int count = item.GetMemorySlotCount();
    for (int i = 0; i < count; ++i) {
        SlotLine& line = lines[static_cast<std::size_t>(i)];
        const std::string& id = item.GetMemorySlots()[static_cast<std::size_t>(i)];
        line.shown = true;
        line.text = id.empty() ? std::string(kEmptySlot) : MemoryName(id);
        line.color = id.empty() ? kEmptyColor : kSetColor;
    }
    return lines;
}
