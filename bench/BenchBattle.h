// The player's side of the battle benchmarks, in the dungeon scene: a command on the party's
// turn, the first living enemy for the attack, the result panel tapped once shown (a lost
// battle is fought again at once rather than taking the party home), a new battle once back
// to walking. The party is healed before every frame, so battles go on for as long as the
// benchmark runs. ThreeEnemies makes every battle meet three enemies.
#pragma once
#include <cstddef>

#include "core/player/PartyMember.h"
#include "core/player/PlayerState.h"
#include "dungeon/battle/BattleManager.h"
#include "dungeon/battle/EnemyClass.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/Random.h"

class BenchBattle {
public:
    // The rules' source for the battles: the count draw answers its highest value, every
    // other draw its own.
    class ThreeEnemies : public engine::Random {
    public:
        ThreeEnemies() : engine::Random(20241230u) {}
        int Range(int low, int high) override { return low == 1 && high == 4 ? 3 : engine::Random::Range(low, high); }
        using engine::Random::Range;
    };

    BenchBattle(SCmng_dungeon& scm, PlayerState& state) : scm_(scm), state_(state) {}

    // The party restored and a battle begun.
    void Begin() {
        for (int k = 0; k < BattleManager::kSlots; ++k) {
            PartyMember& member = state_.GetCd(k);
            member.SetDown(false);
            member.ClearBattleFlags();
            member.Heal(member.GetMaxHp());
        }
        scm_.isBossBattle = false;
        scm_.StartBattle();
        ++battles_;
    }

    // The player's part of the coming frame.
    void Play() {
        BattleManager& btm = *scm_.btm;
        for (int k = 0; k < BattleManager::kSlots; ++k) {
            PartyMember& member = state_.GetCd(k);
            if (!member.IsDown()) member.Heal(member.GetMaxHp());
        }
        switch (btm.phase) {
            case BattlePhase::TURN_PLAYER:
                btm.BtACT_Attack();
                break;
            case BattlePhase::ATTACK_SELECT:
                for (int k = 0; k < BattleManager::kSlots; ++k) {
                    if (btm.enemy[static_cast<std::size_t>(k)]->IsAlived()) {
                        btm.SelEnemy(k);
                        break;
                    }
                }
                break;
            case BattlePhase::RESULT_WIN:
            case BattlePhase::RESULT_ESCAPE:
                btm.ResultEnd();
                break;
            case BattlePhase::RESULT_LOSE:
                Begin();
                break;
            case BattlePhase::HIDE:
                if (scm_.state == DungeonState::MAIN) Begin();
                break;
            default:
                break;
        }
    }

    int Battles() const { return battles_; }

private:
    SCmng_dungeon& scm_;
    PlayerState& state_;
    int battles_ = 0;
};
