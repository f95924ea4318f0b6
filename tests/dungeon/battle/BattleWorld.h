// The whole dungeon scene as DungeonScene builds it, headless, on a dungeon floor (the first
// by default) over the shipped tables, with a battle to start: the battle window, its enemy
// slots, the party panels, the floating numbers, the message box and the menu hub are the
// real ones. The rules' stream can be scripted for a battle (Script), so that a test pins the
// enemies met and every draw of the turns; talk lines draw from their own stream.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/services/SoundManager.h"
#include "dungeon/battle/BattleManager.h"
#include "dungeon/battle/EnemyClass.h"
#include "dungeon/map/BlockTemplates.h"
#include "dungeon/walking/DungeonScene.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/UrlOpener.h"
#include "engine/res/Templates.h"
#include "menus/kit/Window_info.h"
#include "engine/ui/Text.h"
#include "support/HeadlessDriver.h"
#include "coresupport/GameServicesFixture.h"

class BattleWorld {
public:
    struct Options {
        int floor = 0;
        int battleSpeed = 1;
    };

    BattleWorld() : BattleWorld(Options{}) {}
    explicit BattleWorld(const Options& options)
        : services(driver, {"pi", "cancel", "heal", "poison", "mahi", "charadown", "enemydown", "miss", "critical",
                            "beat", "debuff", "escape", "boo", "skill"}) {
        DungeonScene::RegisterTemplates(engine::Templates::Current());
        state->evpr.f_tutorial = true;
        state->evpr.f_firstbattle = true;
        state->GetDataPD().SetNowFloor(options.floor);
        state->mpd_systems.SetBattleSpeed(options.battleSpeed);
        data.DungeonCreateFlag = true;
        driver.OpenBuilt(DungeonScene::kName, [this](engine::Scene& scene) {
            scene.CreateObject("SoundManager").AddComponent<SoundManager>();
            DungeonScene::Build(scene, state.get(), &data);
        });
        driver.RunFrames(1);  // the scene starts and makes the floor
        scm = driver.Scenes().FindObjectOfType<SCmng_dungeon>();
        btm = scm ? scm->btm : nullptr;
        sound = SoundManager::It();
    }
    ~BattleWorld() { BlockTemplates::SetMaterials(nullptr, nullptr); }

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

    std::string MessageText() const {
        return scm->window_info && scm->window_info->IsOpen() && scm->window_info->text ? scm->window_info->text->text
                                                                                        : std::string();
    }
    // The effects played so far (every effect a battle plays can be heard).
    std::vector<std::string> Heard() { return services.Heard(); }

    std::vector<std::string> problems;  // the warnings and errors logged
    engine::ScopedLogSink sink{[this](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) problems.emplace_back(line);
    }};
    HeadlessDriver driver;
    GameServicesFixture services;
    MasterDataTables& data = services.data;
    std::unique_ptr<PlayerState>& state = services.state;
    SCmng_dungeon* scm = nullptr;
    BattleManager* btm = nullptr;
    SoundManager* sound = nullptr;
    engine::ScriptedRandom rules;

private:
    std::unique_ptr<engine::ScopedRules> scoped_;
};
