// One frame of the dungeon scene's game logic during a battle on the first floor: the
// battle's phase machine with its waits, the attacks of both sides, the enemy slots'
// animations, the panels, the floating numbers and the message box, without drawing. Three
// enemies are met; the party attacks the first living enemy each turn. A battle that ends
// is closed and another begins, with the party restored, so every frame is a battle frame.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchDungeonGame.h"
#include "core/player/PartyMember.h"
#include "core/player/PlayerState.h"
#include "dungeon/battle/BattleManager.h"
#include "dungeon/battle/EnemyClass.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/Random.h"

namespace {

// Always three enemies: the count draw answers its highest value, every other draw its own.
class ThreeEnemies : public engine::Random {
public:
    ThreeEnemies() : engine::Random(20241230u) {}
    int Range(int low, int high) override { return low == 1 && high == 4 ? 3 : engine::Random::Range(low, high); }
    using engine::Random::Range;
};

void Restore(PlayerState& state) {
    for (int k = 0; k < BattleManager::kSlots; ++k) {
        PartyMember& member = state.GetCd(k);
        member.SetDown(false);
        member.ClearBattleFlags();
        member.Heal(member.GetMaxHp());
    }
}

void NewBattle(SCmng_dungeon& scm, PlayerState& state, int& battles) {
    Restore(state);
    scm.isBossBattle = false;
    scm.StartBattle();
    ++battles;
}

// The player's part of a frame: a command on the party's turn, an enemy for the attack, the
// result panel tapped once shown (a lost battle is fought again at once rather than taking the
// party home), a new battle once back to walking. The party is healed between frames.
void Play(BattleManager& btm, SCmng_dungeon& scm, PlayerState& state, int& battles) {
    for (int k = 0; k < BattleManager::kSlots; ++k) {
        PartyMember& member = state.GetCd(k);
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
            NewBattle(scm, state, battles);
            break;
        case BattlePhase::HIDE:
            if (scm.state == DungeonState::MAIN) {
                NewBattle(scm, state, battles);
            }
            break;
        default:
            break;
    }
}

}  // namespace

static void BM_BattleFrame(benchmark::State& bench) {
    BenchDungeonGame game("bench-battle-frame");
    ThreeEnemies rules;
    engine::ScopedRules scopedRules(rules);
    SCmng_dungeon* scm = &game.Load(0);
    PlayerState* state = game.state.get();
    engine::SceneManager& scenes = game.scenes;
    BattleManager* btm = scm->btm;
    int battles = 0;
    NewBattle(*scm, *state, battles);
    for (auto _ : bench) {
        bench.PauseTiming();
        Play(*btm, *scm, *state, battles);
        bench.ResumeTiming();
        scenes.RunFrame();
    }
    bench.SetLabel(std::to_string(battles) + " battles, budget 1.7 ms a frame");
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);
