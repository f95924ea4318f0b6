/*
 * Turns a used item into changes to the player state and calls on the host. Food is decided by the
 * sign of its first parameter, and its special text counts just when that number is zero; discs
 * split by whether a target was given, then by id; codes go by id alone. An id or text that
 * matches no rule yields an empty sentence. Upgrading or downgrading a piece marks it as modified,
 * which later shields it from being transformed.
 */
#include "menus/item/ItemEffects.h"

#include <string_view>

#include "core/data/GameDataLookup.h"
#include "core/data/ItemDef.h"
#include "core/data/TalkKind.h"
#include "core/player/AilmentKind.h"
#include "core/player/ItemInstance.h"
#include "core/player/PartyMember.h"
#include "core/player/PlayerState.h"
#include "core/player/WALKPOINT.h"
#include "engine/core/Random.h"
#include "menus/item/ItemEffectHost.h"

namespace {

// kNothing answers a disc used on the wrong kind of target or on a piece needing no repair;
// kProtected is for a modified weapon or armour that Transform refuses.
constexpr const char* kNothing = "特に何も起きなかった。";
constexpr const char* kProtected = "しかし何も起きなかった。";

bool Contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// Narrower than IsEquipment: amulets fail here, so upgrade, downgrade, crash and lostrepair refuse
// them, while analyze and dispel go by IsEquipment.
bool IsWeaponOrArmor(const ItemInstance& item) {
    const ItemCategory category = item.GetCategory();
    return category == ItemCategory::WEAPON || category == ItemCategory::ARMOR;
}


std::string Joined(const std::string& first, const char* second) {
    std::string text = first;
    text += second;
    return text;
}

}  // namespace

ItemEffects::ItemEffects(PlayerState& player, const GameDataLookup& data, ItemEffectHost& host,
                         engine::Random& random)
    : player_(player), data_(data), host_(host), random_(random) {}

// ---------------------------------------------------------------- food

std::string ItemEffects::Food(const ItemInstance& food, int slot, bool onBattle) {
    if (slot < 0 || slot >= PlayerState::kPartySize) return {};
    PartyMember& member = player_.GetCd(slot);
    const ItemDef* def = data_.GetIBD(food.GetId());
    const int p = def ? def->GetParams()[0] : 0;
    const std::string text = def ? def->GetSpecialText() : std::string();
    const bool active = member.IsActive();

    // Restoring food. The sentence is built for an inactive member too, although nothing is healed
    // or shown.
    if (p > 0) {
        // An inactive member's sentence keeps the plain amount: the boost belongs to eating.
        int healed = p;
        if (active) {
            if (member.HasSkill("oogui")) {
                const float q = static_cast<float>(data_.MemoryParam("oogui", 0));
                // The skill adds q percent and the cast drops the fraction: 25 points with q at 30
                // give 32.5, healed as 32.
                healed = static_cast<int>(static_cast<float>(p) * (1.0f + q * 0.01f));
            }
            member.Heal(healed);
            host_.RefreshPanel(slot);
            host_.Talk(slot, TalkKind::EAT_PLUS);
            host_.FloatingNumber(std::to_string(healed), slot, kHealColor);
        }
        std::string sentence = "HPが";
        sentence += std::to_string(healed);
        sentence += "回復した。";
        if (onBattle && food.GetId() == "kinryokudango") {
            sentence += "\n次の攻撃の威力が上がった！";
            member.nextAttackRate = 2.0f;
        }
        return sentence;
    }
    if (p < 0) {
        if (active) {
            member.DamageNonLethal(-p);
            host_.RefreshPanel(slot);
            host_.Talk(slot, TalkKind::EAT_MINUS);
            host_.DamageAnimation(slot);
            host_.FloatingNumber(std::to_string(-p), slot, kDamageColor);
        }
        std::string sentence = "HPに";
        sentence += std::to_string(-p);
        sentence += "のダメージを受けた。";
        return sentence;
    }
    // An exact match: the bare word inflicts poison, while a longer text such as 毒解除 falls through
    // to the cures below.
    if (text == "毒") {
        if (!active) return {};
        const bool took = member.ailments.TryInflict(AilmentKind::POISON, 100);
        // The member complains only when the poison takes hold.
        if (took) {
            host_.RefreshPanel(slot);
            host_.DamageAnimation(slot);
            host_.Talk(slot, TalkKind::EAT_MINUS);
        }
        return took ? "毒状態になった。" : "毒の効能は防がれた。";
    }
    if (!Contains(text, "解除")) return {};
    // Tested before the single cures, so a text with 全 clears everything even if it also names one
    // ailment.
    if (Contains(text, "全")) {
        if (active) {
            member.ailments.ClearAll();
            host_.RefreshPanel(slot);
            host_.Talk(slot, TalkKind::EAT_EVEN);
        }
        return "全状態異常が解除された。";
    }
    struct Cure {
        const char* word;
        AilmentKind kind;
        const char* cured;
        const char* notThere;
    };
    for (const Cure& cure : {Cure{"毒", AilmentKind::POISON, "毒状態が治った。", "特に毒状態ではなかった。"},
                             Cure{"麻痺", AilmentKind::MAHI, "麻痺状態が治った。", "特に麻痺状態ではなかった。"}}) {
        // The first matching row returns, so one food cures at most one of these two ailments.
        if (!Contains(text, cure.word)) continue;
        if (!active) return cure.notThere;
        // Read before Clear, or the sentence could no longer tell a cure from a meal that had
        // nothing to heal.
        const bool was = member.ailments.Has(cure.kind);
        member.ailments.Clear(cure.kind);
        host_.RefreshPanel(slot);
        host_.Talk(slot, TalkKind::EAT_EVEN);
        return was ? cure.cured : cure.notThere;
    }
    if (Contains(text, "呪")) {
        if (!active) return "特に装備は呪われていなかった。";
        bool anyCursed = false;
        for (ItemInstance& piece : member.GetEquip()) {
            if (!piece.IsEmpty() && piece.IsCursed()) anyCursed = true;
            piece.SetCursed(false);
        }
        host_.RefreshPanel(slot);
        host_.Talk(slot, TalkKind::EAT_EVEN);
        return anyCursed ? "装備の呪いが解除された。" : "特に装備は呪われていなかった。";
    }
    return {};
}

// ---------------------------------------------------------------- discs

std::string ItemEffects::Disc(const ItemInstance& disc, ItemInstance* target) {
    const std::string& id = disc.GetId();
    // The effect runs before the sound and the leader's line, and both follow even when the id
    // matches nothing or the target is refused.
    const std::string sentence = target ? TargetDisc(id, *target) : FieldDisc(id);
    host_.Sound("disc");
    host_.Talk(player_.GetLeader_num(), TalkKind::DISC_USE);
    return sentence;
}

std::string ItemEffects::FieldDisc(const std::string& id) {
    if (id == "highanalyze") {
        player_.AnalyzeHaving(false);
        return "持っているすべてのアイテムの解析が完了した！";
    }
    if (id == "openmap" || id == "closemap") {
        const bool open = id == "openmap";
        host_.OpenMiniMap(open);
        return open ? "フロアのマップが表示された。" : "フロアのマップが閉じてしまった。";
    }
    WALKPOINT& walk = player_.GetWalkPoint();
    if (id == "stealthwalk") {
        // Stealth and noise replace each other: this sets 40 steps and zeroes the noisy count.
        walk.SetNoEnc(kStealthSteps);
        walk.WalkPoint_noisyCount(0);
        return "しばらく敵に出会わなくなった。";
    }
    if (id == "noisywalk") {
        // Under a running stealth the disc just ends it and leaves the encounter count alone;
        // otherwise the count is set to 20. The noisy steps start in both cases.
        if (walk.GetNoEnc() != 0) walk.SetNoEnc(0);
        else walk.SetCTEncount(kNoisyEncounterCount);
        walk.WalkPoint_noisyCount(kNoisySteps);
        return "しばらく敵に出会いやすくなった。";
    }
    if (id == "enemycall") {
        host_.StartEncounter(false);
        return "敵が現れた！";
    }
    if (id == "creater") {
        // The upper bound is excluded, so the count is two or three. The map is updated after the
        // items are placed.
        host_.PutItemsOnMap(random_.Range(2, 4), true);
        host_.UpdateMap();
        return "マップのどこかにアイテムが出現した！";
    }
    if (id == "stairjump") {
        host_.WarpToStair();
        return "階段の位置にワープした！";
    }
    if (id == "randomjump") {
        host_.WarpToRandom();
        return "どこかにワープした！";
    }
    return {};
}

std::string ItemEffects::TargetDisc(const std::string& id, ItemInstance& target) {
    if (id == "analyze") {
        // Equipment is identified piece by piece, other items by id for the whole kind. The name
        // is read afterwards, so the sentence uses the name as it stands after the analysis.
        if (target.IsEquipment()) target.SetIdentified(true);
        else player_.Release_NAname(target.GetId());
        return Joined(target.LongName(), "の解析が完了した！");
    }
    if (id == "cookiechange") return Transform(target, "cookie", "はクッキーになった。");
    if (id == "riceballer") return Transform(target, "bigonigiri", "は巨大おにぎりになった。");
    if (id == "dispel") {
        if (!target.IsEquipment()) return kNothing;
        target.SetCursed(false);
        return Joined(target.LongName(), "の呪い状態が解除された。");
    }
    if (id == "upgrade" || id == "downgrade") {
        if (!IsWeaponOrArmor(target)) return kNothing;
        std::string sentence = target.ShortName();
        if (id == "upgrade") target.Upgrade(1);
        else target.Downgrade(1);
        // A downgrade marks the piece as well. From then on cookiechange and riceballer leave it
        // alone, and the forge does not offer it as material.
        target.SetModified(true);
        sentence += "は";
        sentence += target.ShortName();
        sentence += "になった。";
        return sentence;
    }
    if (id == "crash") {
        if (!IsWeaponOrArmor(target)) return kNothing;
        target.DamageDurability(1);
        return Joined(target.ShortName(), "の耐久値が下がってしまった。");
    }
    if (id == "lostrepair") {
        // Works at durability 1 or below; a piece at 2 or more is refused.
        if (!IsWeaponOrArmor(target) || target.GetDurability() > 1) return kNothing;
        target.RepairDurability(1);
        return Joined(target.ShortName(), "の耐久値が1回復した。");
    }
    return {};
}

std::string ItemEffects::Transform(ItemInstance& target, const char* newId, const char* sentence) {
    if (target.IsModified() && IsWeaponOrArmor(target)) return kProtected;
    const std::string oldName = target.ShortName();
    target.Clear();
    ItemInstance made(newId, 0);
    // The new item may land in the slot just cleared, so after this call target can no longer be
    // read as the old item; its name was copied beforehand.
    player_.PlusItem(made, false);
    player_.Release_NAname(newId);
    return Joined(oldName, sentence);
}

// ---------------------------------------------------------------- codes

std::string ItemEffects::Code(const ItemInstance& code) {
    const std::string& id = code.GetId();
    if (id == "returncode") {
        host_.BackToHome(true);
        host_.Sound("return");
        return "拠点に帰還！";
    }
    if (id == "extendcode") {
        // The bag grows one slot per code until it reaches kBagSlots. The item list takes the
        // first GetMax_bag() slots of the bag array, so the limit must not pass the array's
        // length.
        if (player_.GetMax_bag() < PlayerState::kBagSlots) {
            player_.PlusMax_bag();
            host_.Sound("achieve");
            return "かばんに入るアイテムの量が1つ分増えた。";
        }
        host_.Sound("boo");
        return "これ以上はかばんを拡張できないようだ。";
    }
    return {};
}
