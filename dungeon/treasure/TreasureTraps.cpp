#include "dungeon/treasure/TreasureTraps.h"

#include <span>
#include <vector>

#include "core/data/CharaDef.h"
#include "core/player/AilmentKind.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// Who a trap hits: the drawn victim, every active member, or nobody.
enum class Who { Victim, Party, Nobody };

enum class Effect {
    None,
    Damage,       // `amount` HP, never below 1
    Ailment,      // `ailment` at chance 100
    SkillPoints,  // one point less in each of the three unique skills
    OneWorn,      // one worn item picked uniformly loses 1 durability
    AllWorn,      // every worn item loses 1 durability
    SlotSkill,    // the member in slot k loses one point of unique skill k
    SlotWorn,     // the member in slot k: equipment slot k loses 1 durability
};

struct Trap {
    Who who;
    Effect effect;
    int amount = 0;
    AilmentKind ailment = AilmentKind::POISON;
    // After the victim's name, or the whole text of a party trap.
    const char* text = "";
    // A victim ailment with this text reacts only when the ailment took hold, and shows this
    // text instead when it did not.
    const char* resisted = nullptr;
    // The victim's panel plays the damage animation once more at the end.
    bool victimShakesAgain = false;
};

const Trap kPoison{.who = Who::Victim, .effect = Effect::Ailment, .ailment = AilmentKind::POISON,
                   .text = "は毒状態になった。", .resisted = "は毒状態を防いだ。"};
const Trap kSeal{.who = Who::Victim, .effect = Effect::Ailment, .ailment = AilmentKind::FUIN,
                 .text = "は封印状態になった。", .resisted = "は封印状態を防いだ。"};
const Trap kAllPoison{.who = Who::Party, .effect = Effect::Ailment, .ailment = AilmentKind::POISON,
                      .text = "全員が毒状態になった。"};
const Trap kAllSeal{.who = Who::Party, .effect = Effect::Ailment, .ailment = AilmentKind::FUIN,
                    .text = "全員が封印状態になった。"};
const Trap kSkillPoints{.who = Who::Victim, .effect = Effect::SkillPoints,
                        .text = "の固有スキルポイントが減ってしまった。"};
constexpr const char* kWornText = "の装備アイテムの\n耐久値が減ってしまった。";

const Trap kShallow[] = {
    {.who = Who::Victim, .effect = Effect::Damage, .amount = 10, .text = "は10ダメージを受けた。"},
    kPoison,
    kSeal,
    {.who = Who::Party, .effect = Effect::Damage, .amount = 10, .text = "全員が10ダメージを受けた。"},
};
const Trap kMiddle[] = {
    {.who = Who::Victim, .effect = Effect::Damage, .amount = 30, .text = "は30ダメージを受けた。"},
    kPoison,
    kSeal,
    {.who = Who::Party, .effect = Effect::Damage, .amount = 30, .text = "全員が30ダメージを受けた。"},
    kAllPoison,
    kAllSeal,
    kSkillPoints,
    {.who = Who::Victim, .effect = Effect::OneWorn, .text = kWornText},
};
const Trap kDeep[] = {
    {.who = Who::Victim, .effect = Effect::Damage, .amount = 100, .text = "は100ダメージを受けた。"},
    kAllPoison,
    kAllSeal,
    {.who = Who::Party, .effect = Effect::Damage, .amount = 60, .text = "全員が60ダメージを受けた。"},
    {.who = Who::Nobody, .effect = Effect::None},  // the headline alone
    {.who = Who::Victim, .effect = Effect::Ailment, .ailment = AilmentKind::MAHI, .text = "は麻痺状態になった。"},
    kSkillPoints,
    {.who = Who::Victim, .effect = Effect::AllWorn, .text = kWornText},
};
const Trap kDeepest[] = {
    kAllPoison,
    kAllSeal,
    {.who = Who::Party, .effect = Effect::Ailment, .ailment = AilmentKind::MAHI, .text = "全員が麻痺状態になった。"},
    {.who = Who::Party, .effect = Effect::Damage, .amount = 200, .text = "全員が200ダメージを受けた。"},
    {.who = Who::Party, .effect = Effect::SlotSkill, .text = "全員の固有スキルポイントが減ってしまった。"},
    {.who = Who::Party,
     .effect = Effect::SlotWorn,
     .text = "全員の装備アイテムの\n耐久値が減ってしまった。",
     .victimShakesAgain = true},
};

std::span<const Trap> Band(int floor) {
    if (floor <= 6) return kShallow;
    if (floor <= 14) return kMiddle;
    if (floor <= 22) return kDeep;
    return kDeepest;
}

// Applies the trap's effect to the member in `slot`; false when an ailment did not take hold.
bool Apply(const Trap& trap, PartyMember& member, int slot, engine::Random& random) {
    switch (trap.effect) {
        case Effect::None:
            return true;
        case Effect::Damage:
            member.DamageNonLethal(trap.amount);
            return true;
        case Effect::Ailment:
            return member.ailments.TryInflict(trap.ailment, 100);
        case Effect::SkillPoints:
            for (int k = 0; k < PartyMember::kSkillCount; ++k) member.UseSkillPoint(k, 1);
            return true;
        case Effect::OneWorn: {
            const std::vector<int> worn = member.WornSlots();
            if (!worn.empty())
                member.WearEquip(worn[static_cast<std::size_t>(random.Range(0, static_cast<int>(worn.size())))]);
            return true;
        }
        case Effect::AllWorn:
            member.WearAllEquip();
            return true;
        case Effect::SlotSkill:
            member.UseSkillPoint(slot, 1);
            return true;
        case Effect::SlotWorn:
            member.WearEquip(slot);
            return true;
    }
    return true;
}

void React(TreasureTraps::Outcome& outcome, int slot) {
    ++outcome.damageAnimations[static_cast<std::size_t>(slot)];
    outcome.talks[static_cast<std::size_t>(slot)] = true;
}

}  // namespace

TreasureTraps::Outcome TreasureTraps::Spring(PlayerState& player, int floor, engine::Random& random) {
    Outcome outcome;
    outcome.message = kHeadline;
    std::vector<int> active;
    for (int i = 0; i < PlayerState::kPartySize; ++i)
        if (player.GetCd(i).IsActive()) active.push_back(i);
    if (active.empty()) {
        engine::Log::Error("TreasureTraps: no active member for the trap to hit; nothing happens");
        return outcome;
    }
    outcome.victim = active[static_cast<std::size_t>(random.Range(0, static_cast<int>(active.size())))];
    const std::span<const Trap> band = Band(floor);
    const Trap& trap = band[static_cast<std::size_t>(random.Range(0, static_cast<int>(band.size())))];

    if (trap.who == Who::Victim) {
        PartyMember& member = player.GetCd(outcome.victim);
        const bool took = Apply(trap, member, outcome.victim, random);
        const CharaDef* chara = member.GetCharaDef();
        outcome.message += chara ? chara->GetName() : std::string();
        outcome.message += !took && trap.resisted ? trap.resisted : trap.text;
        if (took || !trap.resisted) React(outcome, outcome.victim);
    } else if (trap.who == Who::Party) {
        for (int slot : active) {
            Apply(trap, player.GetCd(slot), slot, random);
            React(outcome, slot);
        }
        outcome.message += trap.text;
        if (trap.victimShakesAgain) ++outcome.damageAnimations[static_cast<std::size_t>(outcome.victim)];
    }
    return outcome;
}
