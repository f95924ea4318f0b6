/*
 * Builds the skill texts, decides when a use button is offered, and applies the skills by
 * comparing the skill's name with fixed strings. OnAlly and OnParty find the skill through CharaOf
 * and SkillOf, start the message with the user and the skill's name, then let the matching branch
 * change the party and add its own line. State changes go to PlayerState and its members, while
 * panels, numbers, voices, sounds, the minimap and encounters go through the host. OnAlly spends
 * the skill point itself; OnParty expects it to be spent already.
 */
#include "menus/party/USkillEffects.h"

#include <algorithm>
#include <cstddef>

#include "core/data/CharaDef.h"
#include "core/data/GameDataLookup.h"
#include "core/data/TalkKind.h"
#include "core/player/AilmentKind.h"
#include "core/player/PartyMember.h"
#include "core/player/PlayerState.h"
#include "menus/item/ItemEffectHost.h"

namespace {

constexpr const char* kSelf = "自分自身";
// "ガルヴォの秘薬" cannot be given to the one who brews it.
constexpr const char* kBrewer = "bexoli";
// "ガルヴィンエイド" takes its heal and its power from this character's first skill.
constexpr const char* kAidOwner = "pinkzelbra";

bool ValidSlot(int slot) { return slot >= 0 && slot < PlayerState::kPartySize; }
bool ValidSkill(int k) { return k >= 0 && k < PartyMember::kSkillCount; }

}  // namespace

USkillEffects::USkillEffects(PlayerState& player, const GameDataLookup& data, ItemEffectHost& host)
    : player_(player), data_(data), host_(host) {}

// ---------------------------------------------------------------- the list

const SkillDef* USkillEffects::SkillOf(const CharaDef* chara, int k) {
    // Accepts a null character, so the result of CharaOf or GetCbd can be passed straight in; k is
    // checked before it indexes the skills.
    return chara && ValidSkill(k) ? &chara->GetSkills()[static_cast<std::size_t>(k)] : nullptr;
}

const char* USkillEffects::UseLabel(SkillUse use) {
    switch (use) {
        case SkillUse::FIELD: return "探索中\n";
        case SkillUse::BATTLE: return "戦闘中\n";
        case SkillUse::BOTH: return "探索/戦闘中\n";
        case SkillUse::EXTRA: return "特殊\n";
    }
    // Reached only by a value outside the enum. The line break keeps DetailText's lines in place,
    // since each label ends its own line.
    return "\n";
}

const char* USkillEffects::TargetLabel(SkillTarget target) {
    switch (target) {
        case SkillTarget::ALLY_ONE: return "味方単体\n";
        case SkillTarget::ALLY_ALL: return "味方全体\n";
        case SkillTarget::ENEMY_ONE: return "敵単体\n";
        case SkillTarget::ENEMY_ALL: return "敵全体\n";
        case SkillTarget::MYSELF: return "自分自身\n";
        case SkillTarget::NOTARGET: return "特殊\n";
    }
    return "\n";
}

std::string USkillEffects::DetailText(const SkillDef& skill, int count) {
    std::string text = "【";
    text += skill.name;
    text += "】\n";
    std::string uses = "使用可能回数：";
    uses += std::to_string(count);
    uses += "/";
    uses += std::to_string(skill.maxPoints);
    // With 0 of 3 uses left, the line "使用可能回数：0/3" is wrapped in the red colour tag; from 1 upward
    // it stays plain.
    if (count < 1) {
        text += "<color=#ff0000ff>";
        text += uses;
        text += "</color>\n";
    } else {
        text += uses;
        text += "\n";
    }
    text += "使用可能状況：";
    text += UseLabel(skill.use);
    text += "発動対象：";
    text += TargetLabel(skill.target);
    text += "\n";
    text += skill.description;
    return text;
}

bool USkillEffects::UseShown(const PartyMember& member, const SkillDef& skill, int k, bool onBattle,
                             bool inDungeon) {
    if (!ValidSkill(k) || member.skillPoint[static_cast<std::size_t>(k)] < 1) return false;
    // These conditions come before the kind of use, so even a BOTH skill is not offered outside
    // the dungeon.
    if (member.ailments.Has(AilmentKind::FUIN) || !member.IsActive() || !inDungeon) return false;
    switch (skill.use) {
        case SkillUse::BOTH: return true;
        case SkillUse::BATTLE: return onBattle;
        case SkillUse::FIELD: return !onBattle;
        // EXTRA skills are never offered a use button, whatever points are left.
        case SkillUse::EXTRA: return false;
    }
    return false;
}

// With base 30 and max HP 87, the excess 47 gives 9.4, cut to 9, so the heal is 39. At max HP 25
// the excess is negative and the max() leaves the plain base of 30.
int USkillEffects::RoundHeal(int base, int maxHp) {
    // The excess is scaled in single precision and cut toward zero.
    const float extra = static_cast<float>(maxHp - kRoundFreeHp) * kRoundRate;
    return base + std::max(0, static_cast<int>(extra));
}

// ---------------------------------------------------------------- helpers

const CharaDef* USkillEffects::CharaOf(const PartyMember& member) const {
    // An absent member gives null, which SkillOf and ShortName both accept.
    return member.IsPresent() ? data_.GetCharaAt(member.GetCnum()) : nullptr;
}

std::string USkillEffects::ShortName(const PartyMember& member) const {
    const CharaDef* chara = CharaOf(member);
    return chara ? chara->GetName() : std::string();
}

// The floating number is the amount passed in, not the HP actually gained. The heal comes first so
// that the refreshed panel shows the new HP.
void USkillEffects::HealShown(int slot, int amount) {
    player_.GetCd(slot).Heal(amount);
    host_.RefreshPanel(slot);
    host_.FloatingNumber(std::to_string(amount), slot, kHealColor);
}

// ---------------------------------------------------------------- one ally

std::optional<std::string> USkillEffects::OnAlly(int user, int k, int target) {
    if (!ValidSlot(user) || !ValidSlot(target) || !ValidSkill(k)) return std::nullopt;
    PartyMember& u = player_.GetCd(user);
    PartyMember& t = player_.GetCd(target);
    const SkillDef* skill = SkillOf(CharaOf(u), k);
    // Every refusal, including the one for the brewer below, must return before UseSkillPoint,
    // because an empty result tells the caller that nothing was spent.
    if (!skill || !t.IsActive()) return std::nullopt;
    const CharaDef* targetChara = CharaOf(t);
    const std::string& name = skill->name;
    if (name == "ガルヴォの秘薬" && targetChara && targetChara->GetId() == kBrewer) return std::nullopt;

    u.UseSkillPoint(k, 1);
    // When user and target are the same slot, `u` and `t` are one object. The flag keeps the
    // second heal, refresh or voice from being applied to that member twice, and the message says
    // "自分自身" instead of the name.
    const bool self = user == target;
    const std::string targetName = ShortName(t);
    const std::string shownTarget = self ? std::string(kSelf) : targetName;
    std::string message = ShortName(u);
    message += "は";
    message += shownTarget;
    message += "に\n";
    message += name;
    message += "を発動した。\n";

    if (name == "厄払い") {
        bool lifted = false;
        // The loop runs through all the equipment rather than stopping at the first curse, so
        // several curses are lifted at once. The user's heal still happens only once.
        for (ItemInstance& item : t.GetEquip()) {
            if (item.IsCursed()) lifted = true;
            item.SetCursed(false);
        }
        if (lifted) {
            u.Heal(kCurseLiftHeal);
            host_.RefreshPanel(user);
            // The lifted curse changes what the target's equipment gives.
            if (!self) host_.RefreshPanel(target);
            message += shownTarget;
            message += "の装備の呪いを解除した！";
        } else {
            message += "特に";
            message += targetName;
            message += "の装備は呪われていなかった。";
        }
        host_.Talk(user, TalkKind::SKILL_C);
        host_.Sound(lifted ? "heal" : "skill");
    } else if (name == "焼き芋差し入れ") {
        t.ailments.ClearAll();
        HealShown(target, kPotatoHeal);
        // Used on oneself, only the target's 999 heal applies, without the giver's 20.
        if (!self) HealShown(user, kPotatoGiverHeal);
        message += targetName;
        message += "は完全回復した！";
        host_.Talk(user, TalkKind::SKILL_A);
        if (!self) host_.Talk(target, TalkKind::RECEIVE_HEAL);
        host_.Sound("heal");
    } else if (name == "ガルヴォの秘薬") {
        // The amount is the `value` of the user's third skill (index 2), and it is added to each
        // of the target's skills. Without that skill the amount is 0.
        const SkillDef* third = SkillOf(CharaOf(u), 2);
        const int v = third ? third->value : 0;
        for (int s = 0; s < PartyMember::kSkillCount; ++s) t.AddSkillPoint(s, v);
        host_.RefreshPanel(target);
        message += shownTarget;
        message += "の全スキルポイントが";
        message += std::to_string(v);
        message += "回復した！";
        host_.Talk(user, TalkKind::SKILL_C);
        host_.Sound("heal");
    } else if (name == "蛙の守り") {
        // Both the user and the target are marked; on oneself the two writes hit the same member.
        u.battleMarkB = true;
        t.battleMarkB = true;
        message += ShortName(u);
        message += "と";
        message += shownTarget;
        message += "に対するダメージが0になる！";
        host_.Talk(user, TalkKind::SKILL_C);
        host_.Sound("skill");
    } else if (name == "ガルヴィンエイド") {
        // Heal and rate are looked up from the fixed owner's data, not from the skill being used.
        // The heal goes to the target, but the attack rate goes to the user.
        if (const SkillDef* aid = SkillOf(data_.GetCbd(kAidOwner), 0)) {
            HealShown(target, aid->value);
            u.nextAttackRate = aid->rate;
        }
        message += targetName;
        message += "のHPが回復した！";
        host_.Talk(user, TalkKind::SKILL_A);
        if (!self) host_.Talk(target, TalkKind::RECEIVE_HEAL);
        host_.Sound("heal");
    }
    return message;
}

// ---------------------------------------------------------------- the party and the floor

std::string USkillEffects::OnParty(int user, int k, bool onBattle) {
    if (!ValidSlot(user) || !ValidSkill(k)) return {};
    PartyMember& u = player_.GetCd(user);
    const CharaDef* chara = CharaOf(u);
    const SkillDef* skill = SkillOf(chara, k);
    if (!skill) return {};
    const std::string& name = skill->name;
    std::string message = ShortName(u);
    message += "は\n";
    message += name;
    message += "を発動した。\n";

    // Ends a branch: adds its line to the message, plays the user's voice and, unless `sound` is
    // null, a sound. Each branch applies its effect before calling it.
    auto done = [&](const char* added, TalkKind talk, const char* sound) {
        message += added;
        host_.Talk(user, talk);
        if (sound) host_.Sound(sound);
    };
    if (name == "フロアサーチ" || name == "ぺるも偵察") {
        host_.OpenMiniMap(true);
        done("ミニマップが表示された！", TalkKind::SKILL_C, "skill");
    } else if (name == "甘い香り") {
        player_.boostflags.DropBoostFlag(true);
        // In battle only the boost flag is set; outside it an encounter starts as well.
        if (!onBattle) host_.StartEncounter(false);
        done("敵が寄ってきた！", TalkKind::SKILL_B, nullptr);
    } else if (name == "大豊作") {
        player_.boostflags.ItemBoostFlag(true);
        done("次の階に出現するアイテムや宝箱が増えた。", TalkKind::SKILL_C, "skill");
    } else if (name == "ぺるも鑑定眼") {
        player_.AnalyzeHaving(true);
        done("手持ちアイテムのほとんどが解析された！", TalkKind::SKILL_B, "skill");
    } else if (name == "総回診") {
        // The base is the `value` of the user's first skill, whichever k was used. `chara` cannot
        // be null here, since `skill` was found through it, and index 0 is always valid.
        const int base = SkillOf(chara, 0)->value;
        for (int i = 0; i < PlayerState::kPartySize; ++i) {
            PartyMember& member = player_.GetCd(i);
            // Members who are not active get neither the heal nor the voice. Each heal depends on
            // that member's own max HP, so the amounts can differ within the party.
            if (!member.IsActive()) continue;
            HealShown(i, RoundHeal(base, member.GetMaxHp()));
            if (i != user) host_.Talk(i, TalkKind::RECEIVE_HEAL);
        }
        done("全員のHPが回復した！", TalkKind::SKILL_A, "heal");
    } else if (name == "幸運の道標") {
        player_.boostflags.AbsFacilityFlag(true);
        done("次の階に確実にスポットが出現するようになった。", TalkKind::SKILL_B, "skill");
    } else if (name == "ちびゼルブラ突撃部隊") {
        for (PartyMember& member : player_.GetCd())
            if (member.IsActive()) member.attackBoost = true;
        done("全員の攻撃力が増加した！", TalkKind::SKILL_C, "skill");
    }
    return message;
}
