// The bot's battles: each party turn it mends a member in danger with food, runs from a fight
// it cannot win, and otherwise attacks the enemy it can bring down soonest; and it keeps the
// battle's log row (floor, enemies, outcome, damage taken, turns).
#include <algorithm>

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
        case BattlePhase::ATTACK_SELECT: {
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
    // Mend the member in the worst danger first.
    if (BattleEat(b, p)) return;
    // Run from a fight that goes badly, unless it is the boss.
    int living = 0;
    for (int k = 0; k < 3; ++k) living += Living(b, k) ? 1 : 0;
    const PartyMember& me = p.GetCd()[static_cast<std::size_t>(actor)];
    if (!d.isBossBattle && Weak(p) && living > 0) {
        wantEscape_ = true;
        if (Press("bt_escape")) Pause(2);
        return;
    }
    (void)me;
    if (Press("bt_attack")) Pause(2);
}

// The living enemy to hit: one the actor can fell now, else the one with the least HP left.
int PlayBot::PickTarget(const BattleManager& b) const {
    int best = -1;
    for (int k = 0; k < 3; ++k) {
        if (!Living(b, k)) continue;
        const EnemyClass& e = *b.enemy[static_cast<std::size_t>(k)];
        if (best < 0 || e.GetHP() < b.enemy[static_cast<std::size_t>(best)]->GetHP()) best = k;
    }
    return best;
}

// Food for the member with the lowest HP when it is in danger: the bag's row, "食べる" and
// that member's panel.
bool PlayBot::BattleEat(BattleManager&, PlayerState& p) {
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
    if (worst < 0 || ratio >= 0.35f) return false;
    const int slot = FoodSlot(p, false);
    if (slot < 0) return false;
    Say("battle: feeding member " + std::to_string(worst));
    QueuePress("bt_item");
    QueueItemAct(slot, "食べる", worst);
    return true;
}
