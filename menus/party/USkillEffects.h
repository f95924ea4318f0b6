// What the unique-skill window knows and does apart from the screen: the text of one skill in
// the list, when its use button is offered, and the skills that act in the window itself, on
// one ally or on the party and the floor, keyed by the skill's name. A skill whose name is
// none of these has no effect beyond its activation message. The party panels, sound, the
// minimap and the encounter are reached through the host.
#pragma once
#include <optional>
#include <string>

#include "core/data/SkillDef.h"
#include "engine/render/Color.h"

class CharaDef;
class GameDataLookup;
class ItemEffectHost;
class PartyMember;
class PlayerState;

class USkillEffects {
public:
    static constexpr engine::Color kHealColor{0.0f, 1.0f, 0.0f, 1.0f};
    // "厄払い": what its user heals when a curse was lifted.
    static constexpr int kCurseLiftHeal = 20;
    // "焼き芋差し入れ": the target's heal, and the giver's when the target is someone else.
    static constexpr int kPotatoHeal = 999;
    static constexpr int kPotatoGiverHeal = 20;
    // "総回診": members above this max HP heal a fifth of the excess on top of the base.
    static constexpr int kRoundFreeHp = 40;
    static constexpr float kRoundRate = 0.2f;

    USkillEffects(PlayerState& player, const GameDataLookup& data, ItemEffectHost& host);

    // Skill k (0..2) of the character; none for no character or k out of range.
    static const SkillDef* SkillOf(const CharaDef* chara, int k);
    static const char* UseLabel(SkillUse use);
    static const char* TargetLabel(SkillTarget target);
    // The list text of one skill with `count` uses left (shown in red below 1).
    static std::string DetailText(const SkillDef& skill, int count);
    // Whether skill k of the member may be used now: a point left, not sealed, active, in the
    // dungeon, and its use fitting the battle or the field.
    static bool UseShown(const PartyMember& member, const SkillDef& skill, int k, bool onBattle, bool inDungeon);
    // "総回診"'s heal of a member of that max HP, for the user's base value.
    static int RoundHeal(int base, int maxHp);

    // The user's skill k on the member of slot `target`: spends the point and returns the
    // closing message; none, with nothing spent, when the target is empty, down or refused.
    std::optional<std::string> OnAlly(int user, int k, int target);
    // The user's skill k on the party or the floor, its point already spent; the closing
    // message. No encounter starts while a battle runs.
    std::string OnParty(int user, int k, bool onBattle);

private:
    const CharaDef* CharaOf(const PartyMember& member) const;
    std::string ShortName(const PartyMember& member) const;
    // A heal with its panel refreshed and its green number.
    void HealShown(int slot, int amount);

    PlayerState& player_;
    const GameDataLookup& data_;
    ItemEffectHost& host_;
};
