// The bot's battles: each party turn it mends a member in danger with food, runs from a fight
// it cannot win, and otherwise attacks the enemy it can bring down soonest; and it keeps the
// battle's log row (floor, enemies, outcome, damage taken, turns).
#include <algorithm>

#include "core/data/CharaDef.h"
#include "core/data/SkillDef.h"
#include "core/player/PlayerState.h"
#include "dungeon/battle/BattleManager.h"
#include "dungeon/battle/EnemyClass.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "tools/playbot/PlayBot.h"

namespace {
bool Living(const BattleManager& b, int k) {
    const EnemyClass* e = b.enemy[static_cast<std::size_t>(k)];
    return e && e->IsAlived();
}
}  // namespace

void PlayBot::TrackBattle(SCmng_dungeon& d, PlayerState& p) {
    const bool fighting = d.state == DungeonState::BATTLE || (d.state == DungeonState::EVENT && p.IsOnBattle());
    BattleManager* b = d.btm;
    if (!b) return;
    if (fighting && !inBattle_) {
        inBattle_ = true;
        battle_ = {};
        battle_.floor = p.GetNowFloor() + 1;
        battle_.boss = d.isBossBattle;
        battle_.maxHp = 0;
        for (int k = 0; k < 3; ++k) {
            const PartyMember& m = p.GetCd()[static_cast<std::size_t>(k)];
            battleHp_[k] = m.IsPresent() ? m.GetHp() : 0;
            if (m.IsPresent()) battle_.maxHp += m.GetMaxHp();
        }
        for (int k = 0; k < 3; ++k) {
            const EnemyClass* e = b->enemy[static_cast<std::size_t>(k)];
            if (!e || !e->IsExist()) continue;
            if (!battle_.enemies.empty()) battle_.enemies += '+';
            battle_.enemies += e->GetID();
        }
        lastPhase_ = -1;
        wantEscape_ = false;
        if (battle_.boss) Say("boss " + battle_.enemies + ", party: " + PartyStrength() + ", hp " + PartyHp());
    }
    if (!inBattle_) return;
    for (int k = 0; k < 3; ++k) {
        const PartyMember& m = p.GetCd()[static_cast<std::size_t>(k)];
        const int hp = m.IsPresent() ? m.GetHp() : 0;
        if (hp < battleHp_[k]) battle_.hpLost += battleHp_[k] - hp;
        battleHp_[k] = hp;
    }
    const int phase = static_cast<int>(b->phase);
    if (phase != lastPhase_) {
        if (b->phase == BattlePhase::TURN_PLAYER) ++battle_.turns;
        const bool ended = b->phase == BattlePhase::RESULT_WIN || b->phase == BattlePhase::RESULT_LOSE ||
                           b->phase == BattlePhase::RESULT_ESCAPE;
        if (ended) {
            battle_.outcome = b->phase == BattlePhase::RESULT_WIN      ? RunLog::Outcome::WON
                              : b->phase == BattlePhase::RESULT_ESCAPE ? RunLog::Outcome::ESCAPED
                                                                       : RunLog::Outcome::LOST;
            log_.BattleEnded(battle_);
            Say("battle " + battle_.enemies + ": " +
                (battle_.outcome == RunLog::Outcome::WON       ? "won"
                 : battle_.outcome == RunLog::Outcome::ESCAPED ? "escaped"
                                                               : "lost") +
                " in " + std::to_string(battle_.turns) + " turns, hp " + PartyHp());
            inBattle_ = false;
            if (options_.arenaFloor > 0 && battle_.boss)
                Stop(battle_.outcome == RunLog::Outcome::WON ? "arena: the boss beaten" : "arena: the boss lost");
        }
        lastPhase_ = phase;
    }
}

void PlayBot::ActBattle(SCmng_dungeon& d) {
    BattleManager* b = d.btm;
    PlayerState* p = Player();
    if (!b || !p) return;
    switch (b->phase) {
        case BattlePhase::TURN_PLAYER: PlayerTurn(d, *b, *p); break;
        case BattlePhase::ATTACK_SELECT:
        case BattlePhase::USKILL_SELECT: {
            const int k = PickTarget(*b);
            if (k >= 0 && Press("enemy" + std::to_string(k))) Pause(2);
            break;
        }
        case BattlePhase::ESCAPE_CHECK:
            if (Press(wantEscape_ ? "OK" : "やめる")) Pause(2);
            wantEscape_ = false;
            break;
        case BattlePhase::RESULT_WIN:
        case BattlePhase::RESULT_LOSE:
        case BattlePhase::RESULT_ESCAPE:
            if (Press("Result")) Pause(4);
            break;
        case BattlePhase::ITEM:
        case BattlePhase::STATUS:
            // A window left open by a chore that gave up: close it and choose again.
            if (Press("bt_close") || Press("閉じる")) Pause(4);
            break;
        default: break;
    }
}

void PlayBot::PlayerTurn(SCmng_dungeon& d, BattleManager& b, PlayerState& p) {
    const int actor = b.actingMember;
    int living = 0, enemyHp = 0;
    for (int k = 0; k < 3; ++k) {
        if (!Living(b, k)) continue;
        ++living;
        enemyHp += b.enemy[static_cast<std::size_t>(k)]->GetHP();
    }
    // Mend the member in the worst danger first.
    if (BattleEat(b, p, d.isBossBattle)) return;
    // A skill where it pays: the boss, a crowd, a member to mend.
    if (BattleSkill(d, b, p, living, enemyHp)) return;
    // Run from a fight that goes badly, unless it is the boss.
    if (!d.isBossBattle && Weak(p) && living > 0) {
        wantEscape_ = true;
        if (Press("bt_escape")) Pause(2);
        return;
    }
    // Against the boss a member near its end with nothing to mend it guards.
    const PartyMember& me = p.GetCd()[static_cast<std::size_t>(actor)];
    if (d.isBossBattle && 4 * me.GetHp() < me.GetMaxHp() && FoodSlot(p, false) < 0) {
        if (Press("bt_guard")) Pause(2);
        return;
    }
    if (Press("bt_attack")) Pause(2);
}

// The actor's unique skill to use now, by what it does: a heal for a member in danger, a
// strong blow or misfortune on the boss, a sweep over two or more enemies, the HP boost at a
// boss. Through the status window's skill page; the enemy or member is picked after it.
bool PlayBot::BattleSkill(SCmng_dungeon& d, BattleManager& b, PlayerState& p, int living, int enemyHp) {
    const int actor = b.actingMember;
    const PartyMember& me = p.GetCd()[static_cast<std::size_t>(actor)];
    const CharaDef* chara = me.GetCharaDef();
    if (!chara || me.ailments.Has(AilmentKind::FUIN)) return false;
    int weakest = -1, low = 0;
    float ratio = 1.0f;
    for (int k = 0; k < 3; ++k) {
        const PartyMember& m = p.GetCd()[static_cast<std::size_t>(k)];
        if (!m.IsActive()) continue;
        if (2 * m.GetHp() < m.GetMaxHp()) ++low;
        if (m.GetHpRatio() < ratio) {
            ratio = m.GetHpRatio();
            weakest = k;
        }
    }
    const bool tough = d.isBossBattle || enemyHp > 120;
    for (int i = 0; i < 3; ++i) {
        if (me.GetSkillPoints()[static_cast<std::size_t>(i)] < 1) continue;
        const SkillDef& s = chara->GetSkills()[static_cast<std::size_t>(i)];
        if (s.use != SkillUse::BATTLE && s.use != SkillUse::BOTH) continue;
        bool use = false;
        int member = -1;
        switch (s.target) {
            case SkillTarget::ALLY_ONE:
                use = s.value > 0 && weakest >= 0 && ratio < (d.isBossBattle ? 0.5f : 0.35f);
                member = weakest;
                break;
            case SkillTarget::ALLY_ALL: use = s.value > 0 && low >= (d.isBossBattle ? 1 : 2); break;
            case SkillTarget::ENEMY_ONE: use = tough; break;
            case SkillTarget::ENEMY_ALL: use = living >= 2 || tough; break;
            case SkillTarget::MYSELF: use = d.isBossBattle && s.rate > 1.0f && !me.maxHpBoost; break;
            case SkillTarget::NOTARGET: break;
        }
        if (!use) continue;
        Say("battle: " + std::string(chara->GetName()) + " uses " + s.name);
        QueuePress("bt_status");
        QueuePress("bt_uskill");
        QueuePress("bt_uskill_use" + std::to_string(i));
        if (member >= 0) {
            Queue("pick member " + std::to_string(member), [this, member] {
                const bool done = Press("svm" + std::to_string(member));
                if (done) Pause(4);
                return done;
            }, 40, true);
        }
        return true;
    }
    return false;
}

// The living enemy to hit: one that strikes the whole party first (it hurts the most), then
// the one with the least HP left, so that the enemies' number falls soonest.
int PlayBot::PickTarget(const BattleManager& b) const {
    static const char* kSweepers[] = {"momoyamalume", "garvoika", "quenboei", "kamesirovekkel"};
    auto sweeps = [](const EnemyClass& e) {
        for (const char* id : kSweepers)
            if (e.GetID() == id) return true;
        return false;
    };
    int best = -1;
    for (int k = 0; k < 3; ++k) {
        if (!Living(b, k)) continue;
        if (best < 0) {
            best = k;
            continue;
        }
        const EnemyClass& e = *b.enemy[static_cast<std::size_t>(k)];
        const EnemyClass& was = *b.enemy[static_cast<std::size_t>(best)];
        if (sweeps(e) != sweeps(was)) {
            if (sweeps(e)) best = k;
            continue;
        }
        if (e.GetHP() < was.GetHP()) best = k;
    }
    return best;
}

// Food for the member with the lowest HP when it is in danger: the bag's row, "食べる" and
// that member's panel.
bool PlayBot::BattleEat(BattleManager&, PlayerState& p, bool boss) {
    int worst = -1;
    float ratio = 1.0f;
    for (int k = 0; k < 3; ++k) {
        const PartyMember& m = p.GetCd()[static_cast<std::size_t>(k)];
        if (!m.IsActive()) continue;
        if (m.GetHpRatio() < ratio) {
            ratio = m.GetHpRatio();
            worst = k;
        }
    }
    if (worst < 0 || ratio >= (boss ? 0.5f : 0.35f)) return false;
    const int slot = FoodSlot(p, false);
    if (slot < 0) return false;
    Say("battle: feeding member " + std::to_string(worst));
    QueuePress("bt_item");
    QueueItemAct(slot, "食べる", worst);
    return true;
}
