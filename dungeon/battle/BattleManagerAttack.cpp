// The battle's hits: the party's attacks, the enemies' actions and target choice, the extra
// effects of some enemies' hits, and ailments tried on members and enemies.
#include "dungeon/battle/BattleManager.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/CharaDef.h"
#include "core/data/ElementData.h"
#include "core/data/EnemyDef.h"
#include "core/player/AilmentTable.h"
#include "core/player/PartyMember.h"
#include "core/player/PlayerState.h"
#include "dungeon/battle/BattleDamage.h"
#include "dungeon/battle/EnemyClass.h"
#include "dungeon/map/Shuffle.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/core/Random.h"

namespace {

// Height for the word shown when an ailment fails on an enemy; the x still comes from the enemy's
// centre, so the word stays over the right enemy.
constexpr float kInflictMissY = 50.0f;
constexpr int kShuffleSwaps = 10;
constexpr int kEffectMessageSeconds = 3;

// Enemies that attack the whole party: every action (every 1) or every n-th of their turns.
struct WholePartyRule {
    std::string_view id;
    // A divisor in OnTurn, so it must be at least 1; a 0 here would divide by zero.
    int every;
};
// An enemy without a row here goes to PickEnemyTarget instead. Give an id one row at most:
// EnemyAct runs through the whole table and a later match overwrites the result of an earlier one.
constexpr WholePartyRule kWholeParty[] = {
    {"garvoika", 1},         {"protovekkelboss", 3}, {"katikotiyamalume", 3},
    {"kamesirovekkel", 4},   {"quenboei", 1},        {"momoyamalume", 1},
};

// Enemies whose hit tries an ailment on the member hit; `every` > 1 limits it to every n-th turn.
struct OnHitRule {
    std::string_view id;
    int chance;
    AilmentKind kind;
    int every;
};
// Unlike the whole-party table, an id may have several rows here, and each row that matches makes
// its own try.
constexpr OnHitRule kOnHit[] = {
    {"medislime", 15, AilmentKind::POISON, 1},     {"tarvemuko", 30, AilmentKind::POISON, 1},
    {"garvosuiso", 20, AilmentKind::MAHI, 1},      {"kamesirovekkel", 18, AilmentKind::MAHI, 1},
    {"garvosuisyo", 100, AilmentKind::FUIN, 4},
};

// The equipment effects: a draw at most `atMost` hits one worn item.
constexpr std::string_view kCurser = "morqetcri";
// The limit itself counts as a hit, so the draws 0 to 6 pass: seven values, not six.
constexpr int kCurseAtMost = 6;
constexpr std::string_view kWearer = "dorunvekton";
constexpr int kWearAtMost = 5;

constexpr std::string_view kRevengeEnemy = "garvoswitch";
constexpr std::string_view kMomoSword = "momosword";

// Takes the number of finished turns and asks about the current one. With `every` 3, turnsBefore 2
// gives 3 % 3 == 0, so the rule fires on turns 3, 6 and 9; with `every` 1 it fires each turn.
bool OnTurn(int turnsBefore, int every) { return (turnsBefore + 1) % every == 0; }

}  // namespace

void BattleManager::ExecutePlayerAttack() {
    CloseMessage();
    ShowCancel(false);
    if (StatusVisualManager* panel = Panel(actingMember)) panel->SetHighLight(false);
    // Set before the slot check, so even a refused attack leaves the pick phase and a second tap
    // on an enemy cannot start another attack.
    phase = BattlePhase::ATTACKING_PLAYER;
    if (!InSlots(actingMember)) {
        Refuse("ExecutePlayerAttack", "no member in slot", actingMember);
        return;
    }
    PartyMember& member = Actor();
    member.battleMarkA = false;
    if (wideAttack) {
        // Tells ActAllyAttack that this hit is one of several, which halves the vamptask heal. It
        // has to be cleared after the loop, or a later single attack would heal by half too.
        member.battleMarkA = true;
        for (int k = 0; k < kSlots; ++k) {
            if (!LivingEnemy(k)) continue;
            // ActAllyAttack takes its target from this field and not from a parameter, so the loop
            // has to set it before each call.
            targetIndex = k;
            ActAllyAttack();
        }
    } else {
        ActAllyAttack();
    }
    member.battleMarkA = false;
}

// A power or hitChance of -1 means the member's own value, and Element::NONE means the character's
// element. An empty skillName marks a plain attack; a name picks the extra effect that follows a
// hit.
void BattleManager::ActAllyAttack(int power, bool fixed, const std::string& skillName, int hitChance,
                                  int criticalBonus, Element element) {
    if (!InSlots(actingMember)) {
        Refuse("ActAllyAttack", "no member in slot", actingMember);
        return;
    }
    if (!LivingEnemy(targetIndex)) {
        Refuse("ActAllyAttack", "no living enemy in slot", targetIndex);
        return;
    }
    PartyMember& member = Actor();
    EnemyClass& target = Enemy(targetIndex);
    const CharaDef* chara = member.GetCharaDef();
    const EnemyDef* foe = target.GetEbd();

    Element attacking = element;
    if (attacking == Element::NONE && chara) attacking = chara->GetElement();
    // The sword in the first equipment slot replaces the character's own element, but an element
    // passed in by the caller still comes first.
    if (member.GetEquip()[0].GetId() == kMomoSword) attacking = element != Element::NONE ? element : Element::KAMI;

    BattleDamage::AllyHit hit;
    hit.attack = power == -1 ? member.GetAttack() : power;
    hit.enemyDefence = target.GetDEF();
    hit.affinity = foe ? ElementData::IsWIN(attacking, foe->GetElement()) : Affinity::DRAW;
    hit.criticalRate = member.GetCriticalRate();
    hit.criticalBonus = criticalBonus;
    // -1 stands for a member without the skill, which keeps it apart from the 0 that MemoryParam
    // gives when the tables lack the entry.
    hit.pursuitParam = member.HasSkill("oiuci") ? MemoryParam("oiuci") : -1;
    hit.enemyHp = target.GetHP();
    hit.enemyMaxHp = target.GetHPMAX();
    // The rate may have been raised by a counter in ActEnemyAttack. In a wide attack the first
    // enemy hit uses it up, and the following ones are struck at 1.0.
    hit.attackRate = member.nextAttackRate;
    member.nextAttackRate = 1.0f;  // spent by this hit, whether it lands or not
    hit.hitChance = hitChance == -1 ? member.GetHitRate() : hitChance;
    hit.fixed = fixed;
    const BattleDamage::AllyOutcome out = BattleDamage::Ally(hit, engine::Random::Rules());

    // A miss ends here, so it brings no ailment, no heal and no revenge mark.
    if (out.miss) {
        Number("MISS", target.GetCenter(), kMissColor);
        Sound("miss");
        return;
    }
    // Fixed damage is shown and sounded as an ordinary hit even when the outcome is marked
    // critical.
    const bool critical = out.critical && !fixed;
    target.MinusHP(out.damage);
    Number(std::to_string(out.damage), target.GetCenter(), kDamageColor, critical);
    Talk(actingMember, TalkKind::ATTACK);
    Sound(critical ? "critical" : "beat");

    StatusVisualManager* panel = Panel(actingMember);
    // The member's passive skills work on plain attacks alone; a named skill or item gets just the
    // effect of its own branch, and a name not listed gets none.
    if (skillName.empty()) {
        if (member.HasSkill("bidokuyaiba"))
            InflictOnEnemy(targetIndex, AilmentKind::POISON, MemoryParam("bidokuyaiba"), true);
        const int fangs = member.CountSkill("vamptask");
        if (fangs >= 1) {
            // The heal grows with the number of vamptask skills up to a cap, param 1. For example,
            // three skills with a param 0 of 4 and a cap of 10 give min(12, 10) = 10; in a wide
            // attack that becomes 5 for each enemy hit, and the max keeps a heal of 1 from being
            // halved to 0.
            int heal = std::min(fangs * MemoryParam("vamptask"), MemoryParam("vamptask", 1));
            if (member.battleMarkA) heal = std::max(heal / 2, 1);
            member.Heal(heal);
            if (panel) panel->UpdateAll();
        }
    } else if (skillName == "厄神パンチ") {
        InflictOnEnemy(targetIndex, AilmentKind::YAKU, 100, false);
    } else if (skillName == "鉄の輪") {
        // The chance is the value of the second skill entry in the character's definition, or 0
        // without a definition.
        const int chance = chara ? chara->GetSkills()[1].value : 0;
        InflictOnEnemy(targetIndex, AilmentKind::MAHI, chance, false);
    } else if (skillName == "吸血アタック") {
        HealMember(actingMember, ItemParam("kyuketu"));
    } else if (skillName == "ちびゼルブラ隠密部隊") {
        target.SetViewInfo(true);
    }

    target.Animate_dmg();
    // The enemy remembers the slot of the last member to hit it; PickEnemyTarget reads this on the
    // enemy's next single attack and then clears it.
    if (target.GetID() == kRevengeEnemy) target.RevengeTargetNum = actingMember;
}

void BattleManager::EnemyAct() {
    phase = BattlePhase::ATTACKING_ENEMY;
    wideAttack = false;
    if (!LivingEnemy(actingEnemy)) {
        Refuse("EnemyAct", "no living enemy in slot", actingEnemy);
        return;
    }
    EnemyClass& self = Enemy(actingEnemy);
    // Read before PlusTurnCount below. ApplyEnemyHitEffects reads the same counter during the
    // action, so advancing it earlier would shift the "every n-th turn" rules by one turn.
    const int turnsBefore = self.GetTurnCount();
    bool wholeParty = false;
    // FUIN takes away the whole-party attack and leaves a single one. The turn counter still
    // advances meanwhile, so the cycle does not pause.
    if (!self.badstc.Has(AilmentKind::FUIN)) {
        for (const WholePartyRule& rule : kWholeParty) {
            if (self.GetID() == rule.id) wholeParty = OnTurn(turnsBefore, rule.every);
        }
    }
    if (wholeParty) EnemySpecialAttackAll();
    else PickEnemyTarget();
    self.PlusTurnCount();
}

void BattleManager::PickEnemyTarget() {
    // The field may still hold an enemy slot from the party's last attack; -1 marks that no member
    // has been chosen yet.
    targetIndex = -1;
    if (!InSlots(actingEnemy)) {
        Refuse("PickEnemyTarget", "no enemy in slot", actingEnemy);
        return;
    }
    const auto active = [this](int k) {
        return InSlots(k) && party[static_cast<std::size_t>(k)]->IsActive();
    };
    EnemyClass& self = Enemy(actingEnemy);
    // The memory is spent even when the remembered member no longer stands; the choice then falls
    // to a decoy or to chance.
    if (self.GetID() == kRevengeEnemy && self.RevengeTargetNum != -1) {
        if (active(self.RevengeTargetNum)) targetIndex = self.RevengeTargetNum;
        self.RevengeTargetNum = -1;
    }
    // Runs after the revenge check and overwrites it, so a decoy wins over revenge. With several
    // decoys the lowest slot is taken.
    for (int k = 0; k < kSlots; ++k) {
        if (active(k) && party[static_cast<std::size_t>(k)]->decoy) {
            targetIndex = k;
            break;
        }
    }
    if (targetIndex == -1) {
        std::vector<int> standing;
        for (int k = 0; k < kSlots; ++k) {
            if (active(k)) standing.push_back(k);
        }
        if (standing.empty()) {
            Refuse("PickEnemyTarget", "no member stands");
            return;
        }
        // The random choice is made by shuffling the standing members and taking the first.
        ShuffleSwaps(standing, kShuffleSwaps, engine::Random::Rules());
        targetIndex = standing.front();
    }
    ActEnemyAttack(0);
}

void BattleManager::EnemySpecialAttackAll() {
    for (int k = 0; k < kSlots; ++k) {
        if (!party[static_cast<std::size_t>(k)] || !party[static_cast<std::size_t>(k)]->IsActive()) continue;
        // Each standing member gets a separate ActEnemyAttack, so misses, criticals and extra
        // effects are worked out one member at a time.
        targetIndex = k;
        ActEnemyAttack(-1);
    }
}

// A mode of -1 marks a hit on the whole party; any other value counts as a single attack. The
// target must already be in targetIndex.
void BattleManager::ActEnemyAttack(int mode) {
    if (!InSlots(actingEnemy) || !Enemy(actingEnemy).IsExist()) {
        Refuse("ActEnemyAttack", "no enemy in slot", actingEnemy);
        return;
    }
    if (!InSlots(targetIndex) || !party[static_cast<std::size_t>(targetIndex)]->IsActive()) {
        Refuse("ActEnemyAttack", "no standing member in slot", targetIndex);
        return;
    }
    EnemyClass& self = Enemy(actingEnemy);
    PartyMember& member = *party[static_cast<std::size_t>(targetIndex)];
    const EnemyDef* foe = self.GetEbd();
    const CharaDef* chara = member.GetCharaDef();
    const auto param = [&](const char* skill) { return member.HasSkill(skill) ? MemoryParam(skill) : -1; };

    BattleDamage::EnemyHit hit;
    hit.attack = self.GetATK();
    hit.memberDefence = member.GetDefence();
    // The attacker's element goes first, as in ActAllyAttack; a missing definition on either side
    // counts as a draw.
    hit.affinity = foe && chara ? ElementData::IsWIN(foe->GetElement(), chara->GetElement()) : Affinity::DRAW;
    hit.wholeParty = mode == -1;
    hit.wideGuardParam = param("ooburimikiri");
    hit.enemyUnlucky = self.badstc.Has(AilmentKind::YAKU);
    hit.guarding = member.IsGuarding();
    hit.guardSkillParam = param("bogyojutu");
    hit.decoy = member.decoy;
    hit.counter = member.counter;
    hit.activeMembers = PlayerData().WhatNumPartyAlive();
    hit.evasion = member.GetEvasion();
    hit.parryParam = param("ukenagasi");
    hit.zeroMark = member.battleMarkB;
    const BattleDamage::EnemyOutcome out = BattleDamage::Enemy(hit, engine::Random::Rules());

    // Settled before the miss check, so a counter is used up and its attack rate kept even when
    // the hit misses. The rate then applies to the member's next ActAllyAttack.
    if (out.counterUsed) {
        member.counter = false;
        member.nextAttackRate = out.nextAttackRate;
    }
    const glm::vec2 at = PanelPos(targetIndex);
    if (out.miss) {
        Number("MISS", at, kMissColor);
        Sound("miss");
    } else {
        // The damage comes before the panel's update, so that the panel is refreshed from the
        // reduced HP.
        member.Damage(out.damage);
        if (StatusVisualManager* panel = Panel(targetIndex)) {
            panel->UpdateAll();
            panel->Animation_dmg();
        }
        Talk(targetIndex, TalkKind::DAMAGE);
        Number(std::to_string(out.damage), at, kDamageColor, out.critical);
        ApplyEnemyHitEffects(actingEnemy, targetIndex);
        Sound(out.critical ? "critical" : "beat");
    }
    self.Animate_atk();
}

void BattleManager::ApplyEnemyHitEffects(int enemySlot, int memberSlot) {
    if (!InSlots(enemySlot)) {
        Refuse("ApplyEnemyHitEffects", "no enemy in slot", enemySlot);
        return;
    }
    if (!InSlots(memberSlot)) {
        Refuse("ApplyEnemyHitEffects", "no member in slot", memberSlot);
        return;
    }
    EnemyClass& self = Enemy(enemySlot);
    // FUIN blocks the ailment tries as well as the equipment effects below.
    if (self.badstc.Has(AilmentKind::FUIN)) return;
    // Read before the enemy's turn counter advances at the end of its action.
    const int turnsBefore = self.GetTurnCount();
    for (const OnHitRule& rule : kOnHit) {
        if (self.GetID() == rule.id && OnTurn(turnsBefore, rule.every)) InflictOnMember(rule.chance, memberSlot, rule.kind);
    }

    const bool curses = self.GetID() == kCurser;
    const bool wears = self.GetID() == kWearer;
    if (!curses && !wears) return;
    PartyMember& member = *party[static_cast<std::size_t>(memberSlot)];
    engine::Random& random = engine::Random::Rules();
    const int draw = random.Range(0, 100);
    // Guarding protects the equipment, but not against the ailments tried above.
    if (draw > (curses ? kCurseAtMost : kWearAtMost) || member.IsGuarding()) return;
    const std::vector<int> worn = member.WornSlots();
    if (worn.empty()) return;
    // The draw picks a place in the list, and the list holds the slot number. With worn slots 0
    // and 2, a draw of 1 gives k = 2.
    const int k = worn[static_cast<std::size_t>(random.Range(0, static_cast<int>(worn.size())))];
    std::string text = MemberName(memberSlot);
    if (curses) {
        member.GetEquip()[static_cast<std::size_t>(k)].SetCursed(true);
        text += "の装備が呪われた！";
    } else {
        member.WearEquip(k);
        text += "の装備の耐久値を下げられた！";
    }
    if (StatusVisualManager* panel = Panel(memberSlot)) {
        panel->Animation_dmg();
        panel->UpdateAll();
    }
    MessageFor(text, kEffectMessageSeconds);
}

void BattleManager::InflictOnMember(int chance, int memberSlot, AilmentKind kind) {
    if (!InSlots(memberSlot)) {
        Refuse("InflictOnMember", "no member in slot", memberSlot);
        return;
    }
    PartyMember& member = *party[static_cast<std::size_t>(memberSlot)];
    // A failed try shows nothing for a member, whereas InflictOnEnemy can show a miss.
    if (!member.ailments.TryInflict(kind, chance)) return;
    if (StatusVisualManager* panel = Panel(memberSlot)) {
        panel->Animation_dmg();
        panel->UpdateAll();
    }
    std::string text = MemberName(memberSlot);
    text += "は";
    text += AilmentTable::Word(kind);
    text += "状態になった！";
    MessageFor(text, kEffectMessageSeconds);
}

// `silent` hides just the sign of a failure; a success is animated and sounded either way. The
// passive poison on plain attacks uses it, so that a normal hit does not also show a MISS.
void BattleManager::InflictOnEnemy(int enemySlot, AilmentKind kind, int chance, bool silent) {
    if (!LivingEnemy(enemySlot)) {
        Refuse("InflictOnEnemy", "no living enemy in slot", enemySlot);
        return;
    }
    EnemyClass& target = Enemy(enemySlot);
    if (target.badstc.TryInflict(kind, chance)) {
        target.Animate_dmg();
        Sound("debuff");
    } else if (!silent) {
        Number("MISS", {target.GetCenter().x, kInflictMissY}, kInflictMissColor);
        Sound("miss");
    }
}
