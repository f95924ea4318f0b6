// The whole dungeon scene on a dungeon floor (the first by default), with a battle to start:
// the battle window, its enemy slots, the party panels, the floating numbers, the message box
// and the menu hub are the real ones, and every effect a battle plays can be heard. The rules'
// stream can be scripted for a battle (Script), so that a test pins the enemies met and every
// draw of the turns; talk lines draw from their own stream.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "../walking/DungeonSceneWorld.h"
#include "core/data/FloorDef.h"
#include "dungeon/battle/BattleManager.h"
#include "dungeon/battle/EnemyClass.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "menus/kit/Window_info.h"

class BattleWorld : public DungeonSceneWorld {
public:
    struct Options {
        int floor = 0;
        int battleSpeed = 1;
    };

    BattleWorld() : BattleWorld(Options{}) {}
    explicit BattleWorld(const Options& options)
        : DungeonSceneWorld({"pi", "cancel", "heal", "poison", "mahi", "charadown", "enemydown", "miss", "critical",
                             "beat", "debuff", "escape", "boo", "skill"},
                            [options](PlayerState& game, MasterDataTables& tables) {
                                game.GetDataPD().SetNowFloor(options.floor);
                                game.mpd_systems.SetBattleSpeed(options.battleSpeed);
                                tables.DungeonCreateFlag = true;  // the floor is made as the scene starts
                            }) {
        btm = scm ? scm->btm : nullptr;
    }

    // From here on the rules' stream answers only the draws the script expects.
    engine::ScriptedRandom& Script() {
        if (!scoped_) scoped_ = std::make_unique<engine::ScopedRules>(static_cast<engine::Random&>(rules));
        return rules;
    }

    // Starts a battle as the end of the encounter banner does.
    void Start(bool boss = false) {
        scm->isBossBattle = boss;
        scm->StartBattle();
    }
    // Scripts a normal battle against these enemies of the floor's table (one to three): the
    // count, each id's index and each slot's three stat draws (all at `statDraw`).
    void ScriptEnemies(const std::vector<std::string>& ids, float statDraw = 1.0f) {
        const FloorDef& floor = data.GetDfd()[static_cast<std::size_t>(state->GetNowFloor())];
        const auto& table = floor.GetEnemyTable();
        Script().Expect(1, 4, static_cast<int>(ids.size()));
        for (const std::string& id : ids) {
            int index = 0;
            while (index < static_cast<int>(table.size()) && table[static_cast<std::size_t>(index)] != id) ++index;
            Script().Expect(0, static_cast<int>(table.size()), index);
        }
        for (std::size_t i = 0; i < ids.size(); ++i)
            for (int k = 0; k < 3; ++k) Script().Expect(EnemyClass::kLowest, EnemyClass::kHighest, statDraw);
    }

    // A normal battle against these enemies, scripted and started.
    void StartAgainst(const std::vector<std::string>& ids, float statDraw = 1.0f) {
        ScriptEnemies(ids, statDraw);
        Start();
    }

    std::string MessageText() const {
        return scm->window_info && scm->window_info->IsOpen() && scm->window_info->text ? scm->window_info->text->text
                                                                                        : std::string();
    }

    BattleManager* btm = nullptr;
    engine::ScriptedRandom rules;

private:
    std::unique_ptr<engine::ScopedRules> scoped_;
};
