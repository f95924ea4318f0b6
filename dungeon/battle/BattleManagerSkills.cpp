// Unique skills, cards, discs and thrown food in battle: the enemy picks the windows ask for
// and the effects they hand over - every unique skill by its name, every card and disc by its
// id, and thrown food by its numbers and special text. Each effect leaves the battle in
// ATTACKING_PLAYER (or ESCAPE_SUCCUESS for the escapes), so that the wait and the check for
// fallen combatants follow as after any action.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/CharaDef.h"
#include "core/data/ItemDef.h"
#include "core/data/SkillDef.h"
#include "core/player/AilmentTable.h"
#include "core/player/ItemInstance.h"
#include "core/player/PartyMember.h"
#include "core/player/PlayerState.h"
#include "dungeon/battle/BattleManager.h"
#include "dungeon/battle/EnemyClass.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/core/Random.h"
#include "menus/hub/MenusManager.h"

namespace {

constexpr int kThrowInflictChance = 80;
constexpr int kEffectSeconds = 2;

// The first ailment, in kind order, whose word a food's special text names.
std::optional<AilmentKind> FirstAilmentIn(std::string_view text) {
    for (int k = 0; k < AilmentTable::KindCount(); ++k) {
        const auto kind = static_cast<AilmentKind>(k);
        if (text.find(AilmentTable::Word(kind)) != std::string_view::npos) return kind;
    }
    return std::nullopt;
}

// Runs an effect on each living enemy in slot order, with the target set to each.
template <typename Effect>
void EachLivingEnemy(BattleManager& btm, Effect effect) {
    for (int k = 0; k < BattleManager::kSlots; ++k) {
        if (!btm.LivingEnemy(k)) continue;
        btm.targetIndex = k;
        effect(k);
    }
}

// "<actor> threw <item> at <enemy>!", the line of a thrown disc or food.
std::string ThrowLine(const BattleManager& btm, const ItemInstance& item) {
    std::string line = btm.MemberName(btm.actingMember);
    line += "は";
    line += btm.EnemyName(btm.targetIndex);
    line += "に\n";
    line += item.GetDisplayName(true, false, true);
    line += "を投げつけた！";
    return line;
}

// The pick closed: the cancel button hidden, the actor's highlight off.
void ClosePick(BattleManager& btm) {
    btm.ShowCancel(false);
    if (StatusVisualManager* panel = btm.Panel(btm.actingMember)) panel->SetHighLight(false);
}

// Whether the picked enemy lives; otherwise the refusal is logged.
bool TargetLives(const BattleManager& btm, const char* operation) {
    if (btm.LivingEnemy(btm.targetIndex)) return true;
    BattleManager::Refuse(operation, "no living enemy in slot", btm.targetIndex);
    return false;
}

// The card, disc or food the bag window handed over, when a member is there to use it;
// otherwise none, and the refusal logged.
ItemInstance* HandedItem(const BattleManager& btm, const char* operation) {
    MenusManager* hub = btm.Hub();
    ItemInstance* item = hub ? hub->TmpItemData : nullptr;
    if (item && !item->IsEmpty() && BattleManager::InSlots(btm.actingMember)) return item;
    BattleManager::Refuse(operation, "no item handed over or no actor");
    return nullptr;
}

// The end of every card, disc and food: the actor's line (none: said already), the message,
// the pick closed and the handed item let go (the caller spends it).
void EndItemEffect(BattleManager& btm, std::optional<TalkKind> talk, const std::string& message) {
    if (talk) btm.Talk(btm.actingMember, *talk);
    btm.MessageFor(message, kEffectSeconds);
    ClosePick(btm);
    btm.Hub()->TmpItemData = nullptr;
}

// A power written as a rate of the attack, truncated.
int RateOf(float rate, int attack) { return static_cast<int>(rate * static_cast<float>(attack)); }

// ---------------------------------------------------------------- unique skills

// What a unique skill's effect works with: the actor, its character's three skills (s0, s1,
// s2), the skill's name and the actor's attack A.
struct SkillCast {
    BattleManager& btm;
    int slot;
    PartyMember& actor;
    const std::array<SkillDef, 3>& s;
    const std::string& name;
    int attack;
    std::string extra;   // added to the message
    bool quiet = false;  // neither talk line nor sound follows
};

void Attack(SkillCast& c, int power) { c.btm.ActAllyAttack(power, false, c.name); }

constexpr int kStealthSteps = 30;
constexpr int kDragonBreathBase = 40;
constexpr float kDragonBreathShare = 0.25f;

struct SkillRow {
    std::string_view name;
    bool onTarget;  // strikes the picked enemy
    void (*effect)(SkillCast&);
    TalkKind talk;
    const char* sound;  // none: the sounds of the hits
};

const SkillRow kSkills[] = {
    {"厄神パンチ", true, [](SkillCast& c) { Attack(c, RateOf(c.s[0].rate, c.attack)); }, TalkKind::SKILL_A, nullptr},
    {"厄神の加護", false, [](SkillCast& c) { c.actor.decoy = true; }, TalkKind::SKILL_B, "skill"},
    {"ステルスダッシュ", false,
     [](SkillCast& c) {
         WALKPOINT& walk = c.btm.PlayerData().GetWalkPoint();
         walk.SetNoEnc(kStealthSteps);
         walk.WalkPoint_noisyCount(0);
         c.btm.phase = BattlePhase::ESCAPE_SUCCUESS;
     },
     TalkKind::SKILL_A, "escape"},
    {"ガルヴォ酔拳", true, [](SkillCast& c) { Attack(c, RateOf(c.s[0].rate, c.attack)); }, TalkKind::SKILL_A, nullptr},
    {"ミッシングパワー", false,
     [](SkillCast& c) {
         if (c.actor.maxHpBoost) {  // it does not stack: only the message
             c.quiet = true;
             return;
         }
         c.actor.maxHpBoost = true;
         c.actor.SetHp(c.actor.GetMaxHp());
         c.actor.ailments.ClearAll();
         if (StatusVisualManager* panel = c.btm.Panel(c.slot)) panel->UpdateAll();
     },
     TalkKind::SKILL_B, "skill"},
    {"ぶん回し", false,
     [](SkillCast& c) { EachLivingEnemy(c.btm, [&c](int) { Attack(c, RateOf(c.s[2].rate, c.attack)); }); },
     TalkKind::SKILL_C, nullptr},
    // A plain attack that cannot miss, so the plain attack's extras apply.
    {"ぺるもウィング", true, [](SkillCast& c) { c.btm.ActAllyAttack(RateOf(c.s[0].rate, c.attack), false, "", 100); },
     TalkKind::SKILL_A, nullptr},
    {"ぺるも鑑定眼", false,
     [](SkillCast& c) {
         c.btm.PlayerData().AnalyzeHaving(true);
         c.extra = "\n手持ちアイテムのほとんどが解析された！";
     },
     TalkKind::SKILL_B, "skill"},
    {"破砕掌", true, [](SkillCast& c) { c.btm.ActAllyAttack(c.attack, false, c.name, -1, c.s[0].value); },
     TalkKind::SKILL_A, nullptr},
    {"紅返し", false, [](SkillCast& c) { c.actor.counter = true; }, TalkKind::SKILL_B, "skill"},
    {"龍の呼法", false,
     [](SkillCast& c) {
         c.actor.nextAttackRate = c.s[2].rate;
         const float over = static_cast<float>(c.actor.GetMaxHp() - kDragonBreathBase);
         const int above = static_cast<int>(over * kDragonBreathShare);
         c.btm.HealMember(c.slot, c.s[2].value + std::max(0, above));
     },
     TalkKind::SKILL_C, "skill"},
    // The flat heal of the battle; the skill window heals by its own formula when the skill
    // is marked for the whole party.
    {"総回診", false,
     [](SkillCast& c) {
         for (int k = 0; k < BattleManager::kSlots; ++k) {
             PartyMember* member = c.btm.party[static_cast<std::size_t>(k)];
             if (member && member->IsActive()) c.btm.HealMember(k, c.s[0].value);
         }
     },
     TalkKind::SKILL_A, "heal"},
    {"執刀乱舞", false,
     [](SkillCast& c) {
         EachLivingEnemy(c.btm, [&c](int) { c.btm.ActAllyAttack(c.attack, false, c.name, -1, c.s[1].value); });
     },
     TalkKind::SKILL_B, nullptr},
    {"脱兎の如く", false, [](SkillCast& c) { c.btm.phase = BattlePhase::ESCAPE_SUCCUESS; }, TalkKind::SKILL_C,
     "escape"},
    // An enemy felled by it surely drops its item.
    {"ラッキーフィスト", true,
     [](SkillCast& c) {
         Attack(c, RateOf(c.s[0].rate, c.attack));
         EnemyClass& target = c.btm.Enemy(c.btm.targetIndex);
         if (target.GetHP() < 1) target.ItemAbsDrop = true;
     },
     TalkKind::SKILL_A, nullptr},
    {"祟りの雨", false,
     [](SkillCast& c) {
         EachLivingEnemy(c.btm, [&c](int k) { c.btm.InflictOnEnemy(k, AilmentKind::POISON, c.s[0].value, false); });
     },
     TalkKind::SKILL_A, "skill"},
    {"鉄の輪", true, [](SkillCast& c) { Attack(c, RateOf(c.s[1].rate, c.attack)); }, TalkKind::SKILL_B, nullptr},
    {"ちびゼルブラ隠密部隊", true, [](SkillCast& c) { Attack(c, RateOf(c.s[0].rate, c.attack)); }, TalkKind::SKILL_B,
     nullptr},
};

const SkillRow* FindSkill(std::string_view name) {
    for (const SkillRow& row : kSkills)
        if (row.name == name) return &row;
    return nullptr;
}

// ---------------------------------------------------------------- cards

// What a card's effect works with: p0 of its definition and the actor's attack A.
struct CardPlay {
    BattleManager& btm;
    int slot;
    int p0;
    int attack;
    std::string extra;      // added to the message
    bool selfHurt = false;  // the actor said a DAMAGE line instead of CARD_USE
};

struct CardRow {
    std::string_view id;
    void (*effect)(CardPlay&);
};

void Inflict(CardPlay& c, AilmentKind kind) { c.btm.InflictOnEnemy(c.btm.targetIndex, kind, c.p0, false); }

void HurtSelf(CardPlay& c) {
    PartyMember& actor = c.btm.Actor();
    actor.DamageNonLethal(c.p0);
    if (StatusVisualManager* panel = c.btm.Panel(c.slot)) {
        panel->Animation_dmg();
        panel->UpdateAll();
    }
    c.extra = "自身にダメージ！";
    c.btm.Talk(c.slot, TalkKind::DAMAGE);
    c.selfHurt = true;
    c.btm.Number(std::to_string(c.p0), c.btm.PanelPos(c.slot), BattleManager::kDamageColor);
    c.btm.Sound("beat");
}

// Cards for every enemy (or for the actor, or the escape).
const CardRow kCardsForAll[] = {
    {"kaitengiri", [](CardPlay& c) { EachLivingEnemy(c.btm, [&c](int) { c.btm.ActAllyAttack(c.p0, true); }); }},
    {"danmakusousya", [](CardPlay& c) { EachLivingEnemy(c.btm, [&c](int) { c.btm.ActAllyAttack(c.p0); }); }},
    {"takonaguri", [](CardPlay& c) { EachLivingEnemy(c.btm, [&c](int) { c.btm.ActAllyAttack(c.attack); }); }},
    {"arayranbu", [](CardPlay& c) { EachLivingEnemy(c.btm, [&c](int) { c.btm.ActAllyAttack(c.attack + c.p0); }); }},
    {"dokugiri", [](CardPlay& c) { EachLivingEnemy(c.btm, [&c](int) { Inflict(c, AilmentKind::POISON); }); }},
    {"kaidenpa", [](CardPlay& c) { EachLivingEnemy(c.btm, [&c](int) { Inflict(c, AilmentKind::MAHI); }); }},
    {"enmakudama",
     [](CardPlay& c) {
         c.btm.phase = BattlePhase::ESCAPE_SUCCUESS;
         c.btm.Sound("escape");
     }},
    {"hazurecard", HurtSelf},
    {"oohazurecard", HurtSelf},
};

// Cards for the picked enemy; attacks without a skill name are plain attacks.
const CardRow kCardsForOne[] = {
    {"kesagiri", [](CardPlay& c) { c.btm.ActAllyAttack(c.p0, true); }},
    {"tamagoattack", [](CardPlay& c) { c.btm.ActAllyAttack(c.p0, true); }},
    {"kyuketu", [](CardPlay& c) { c.btm.ActAllyAttack(c.p0, true, "吸血アタック"); }},
    {"shuchushot", [](CardPlay& c) { c.btm.ActAllyAttack(c.p0, true, "", 100); }},
    {"taiatari", [](CardPlay& c) { c.btm.ActAllyAttack(c.p0); }},
    {"bulletshot", [](CardPlay& c) { c.btm.ActAllyAttack(c.attack + c.p0); }},
    {"mahinoya", [](CardPlay& c) { Inflict(c, AilmentKind::MAHI); }},
    {"fukoletter", [](CardPlay& c) { Inflict(c, AilmentKind::YAKU); }},
    {"fuinnofuda", [](CardPlay& c) { Inflict(c, AilmentKind::FUIN); }},
    {"youkaidan", [](CardPlay& c) { c.btm.ActAllyAttack(c.attack + c.p0, false, "", -1, -1, Element::YOU); }},
    {"ogrefist", [](CardPlay& c) { c.btm.ActAllyAttack(c.attack + c.p0, false, "", -1, -1, Element::ONI); }},
    {"godslash", [](CardPlay& c) { c.btm.ActAllyAttack(c.attack + c.p0, false, "", -1, -1, Element::KAMI); }},
};

template <std::size_t N>
const CardRow* FindCard(const CardRow (&rows)[N], std::string_view id) {
    for (const CardRow& row : rows)
        if (row.id == id) return &row;
    return nullptr;
}

// ---------------------------------------------------------------- discs

constexpr int kCloseMapChance = 20;
constexpr int kUpgradeHeal = 999;
constexpr const char* kUpgradeShown = "9999";  // the number shown, as the disc has always shown it
constexpr int kDowngradeLeast = 30;
constexpr int kDowngradeAbove = 50;  // damage 30 to 49

}  // namespace

// ---------------------------------------------------------------- enemy picks

void BattleManager::Uskill_Select() { AskForEnemy(BattlePhase::USKILL_SELECT, "どの敵にスキルを使用？"); }

void BattleManager::CardEnemySelect() { AskForEnemy(BattlePhase::CARD_ENEMYSELECT, "どの敵に使う？"); }

void BattleManager::DataThrowSelect() { AskForEnemy(BattlePhase::DATA_ENEMYSELECT, "どの敵に投げつける？"); }

void BattleManager::DiscThrowSelect() { AskForEnemy(BattlePhase::DISC_ENEMYSELECT, "どの敵に投げつける？"); }

// ---------------------------------------------------------------- effects

void BattleManager::ActUskill() {
    MenusManager* hub = Hub();
    const CharaDef* chara = InSlots(actingMember) ? Actor().GetCharaDef() : nullptr;
    const int index = hub ? hub->SelSkillNum : -1;
    if (!chara || index < 0 || index >= PartyMember::kSkillCount) {
        Refuse("ActUskill", "no actor or no skill handed over");
        return;
    }
    const std::array<SkillDef, 3>& skills = chara->GetSkills();
    const SkillDef& skill = skills[static_cast<std::size_t>(index)];
    const SkillRow* row = FindSkill(skill.name);
    if (row && row->onTarget && !TargetLives(*this, "ActUskill")) return;
    PartyMember& actor = Actor();
    ClosePick(*this);
    phase = BattlePhase::ATTACKING_PLAYER;
    // The skill window spends the points of every other target kind.
    if (skill.target == SkillTarget::ENEMY_ONE) actor.UseSkillPoint(index, 1);

    SkillCast cast{*this, actingMember, actor, skills, skill.name, actor.GetAttack(), {}};
    if (row) {
        row->effect(cast);
        if (!cast.quiet) {
            Talk(actingMember, row->talk);
            if (row->sound) Sound(row->sound);
        }
    }
    std::string message = MemberName(actingMember);
    message += "は\n";
    message += skill.name;
    message += "を発動した！";
    message += cast.extra;
    MessageFor(message, kEffectSeconds);
}

void BattleManager::ActCardEffect() {
    ItemInstance* card = HandedItem(*this, "ActCardEffect");
    if (!card) return;
    const ItemDef* def = card->GetDef();
    const bool forAll = def && def->IsTargetAll() != 0;
    if (!forAll && !TargetLives(*this, "ActCardEffect")) return;
    PlayerData().Release_NAname(card->GetId());
    phase = BattlePhase::ATTACKING_PLAYER;
    std::string message = MemberName(actingMember);
    message += "は\n";
    if (!forAll) {
        message += EnemyName(targetIndex);
        message += "に\n";
    }
    message += card->GetDisplayName(true, false, false);
    message += "を発動した！";

    CardPlay play{*this, actingMember, def ? def->GetParams()[0] : 0, Actor().GetAttack(), {}};
    if (const CardRow* row = forAll ? FindCard(kCardsForAll, card->GetId()) : FindCard(kCardsForOne, card->GetId()))
        row->effect(play);
    message += play.extra;

    EndItemEffect(*this, play.selfHurt ? std::nullopt : std::optional(TalkKind::CARD_USE), message);
    card->SubStack(1);
    if (card->GetStack() <= 0) card->Clear();
}

void BattleManager::ActDiscEffect() {
    ItemInstance* disc = HandedItem(*this, "ActDiscEffect");
    if (!disc || !TargetLives(*this, "ActDiscEffect")) return;
    EnemyClass& target = Enemy(targetIndex);
    const std::string& id = disc->GetId();
    PlayerData().Release_NAname(id);
    phase = BattlePhase::ATTACKING_PLAYER;
    std::string message = ThrowLine(*this, *disc);

    if (id == "analyze") {
        message += "\n残りHP：";
        message += std::to_string(target.GetHP());
        Sound("beat");
    } else if (id == "highanalyze") {
        target.SetViewInfo(true);
        Sound("beat");
    } else if (id == "cookiechange") {
        target.trueCookieDrop = true;  // its drop becomes a cookie
        Sound("beat");
    } else if (id == "closemap") {
        InflictOnEnemy(targetIndex, AilmentKind::MAHI, kCloseMapChance, false);
    } else if (id == "dispel") {
        target.badstc.ClearAll();
        target.UpdateBadst();
        Sound("heal");
    } else if (id == "upgrade" || id == "lostrepair") {
        target.PlusHP(kUpgradeHeal);
        target.UpdateAll();
        Sound("heal");
        Number(kUpgradeShown, target.GetCenter(), kHealColor);
    } else if (id == "downgrade" || id == "crash") {
        const int damage = engine::Random::Rules().Range(kDowngradeLeast, kDowngradeAbove);
        target.MinusHP(damage);
        target.UpdateAll();
        Sound("beat");
        Number(std::to_string(damage), target.GetCenter(), kDamageColor);
    }

    EndItemEffect(*this, TalkKind::DISC_THROW, message);
    target.Animate_dmg();
    disc->Clear();  // a thrown disc is used up whole
}

void BattleManager::ActDataThrowEffect() {
    ItemInstance* food = HandedItem(*this, "ActDataThrowEffect");
    if (!food || !TargetLives(*this, "ActDataThrowEffect")) return;
    EnemyClass& target = Enemy(targetIndex);
    const ItemDef* def = food->GetDef();
    const int p0 = def ? def->GetParams()[0] : 0;
    const std::string special = def ? def->GetSpecialText() : std::string();

    PlayerData().Release_NAname(food->GetId());
    phase = BattlePhase::ATTACKING_PLAYER;
    std::string message = ThrowLine(*this, *food);

    if (p0 > 0) {
        target.PlusHP(p0);
        target.UpdateAll();
        Number(std::to_string(p0), target.GetCenter(), kHealColor);
        Sound("heal");
    } else if (p0 < 0) {
        target.MinusHP(-p0);
        Number(std::to_string(-p0), target.GetCenter(), kDamageColor);
        target.Animate_dmg();
        Sound("beat");
    }

    // A cure word clears the ailment it names (or all of them with "全"); the named ailment
    // is then tried again, so such food both cures and inflicts.
    const std::optional<AilmentKind> named = FirstAilmentIn(special);
    if (special.find("解除") != std::string::npos) {
        if (named) target.badstc.Clear(*named);
        else if (special.find("全") != std::string::npos) target.badstc.ClearAll();
        target.UpdateBadst();
        Sound("skill");
    }
    if (named) InflictOnEnemy(targetIndex, *named, kThrowInflictChance, false);

    EndItemEffect(*this, TalkKind::DISC_THROW, message);
    food->Clear();
}
