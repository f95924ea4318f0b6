// The whole dungeon scene as DungeonScene builds it, headless, over the shipped tables and a
// new game's player state on the save store of the driver's folder (with a test cipher, so
// that the file can be written), at the home base (or where the game is set up) with the
// tutorial and the first battle already seen. A sound manager with short silent effect clips
// lets the effects be heard, and the web opener is replaced so that nothing is started.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/services/SoundManager.h"
#include "dungeon/map/BlockTemplates.h"
#include "dungeon/walking/DungeonScene.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/res/Templates.h"
#include "support/HeadlessDriver.h"
#include "coresupport/GameServicesFixture.h"

class DungeonSceneWorld {
public:
    // `before` edits the save store before the game is read from it (a damaged save).
    explicit DungeonSceneWorld(const std::function<void(SaveDataBase&)>& before = {})
        : DungeonSceneWorld({"pi", "cancel"}, {}, before) {}
    // `effects`: the sound effects the world can hear; `game` edits the new game and the
    // tables before the scene opens (a dungeon floor, a setting).
    DungeonSceneWorld(std::initializer_list<const char*> effects,
                      const std::function<void(PlayerState&, MasterDataTables&)>& game,
                      const std::function<void(SaveDataBase&)>& before = {})
        : services(driver, effects, before) {
        previousLauncher_ = engine::UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.empty() ? std::string() : argv.back());
            return true;
        });

        DungeonScene::RegisterTemplates(engine::Templates::Current());

        state->evpr.f_tutorial = true;
        state->evpr.f_firstbattle = true;
        if (game) game(*state, data);

        driver.OpenBuilt(DungeonScene::kName, [this](engine::Scene& scene) {
            scene.CreateObject("SoundManager").AddComponent<SoundManager>();
            DungeonScene::Build(scene, state.get(), &data);
        });
        driver.RunFrames(1);  // the scene starts
        scm = driver.Scenes().FindObjectOfType<SCmng_dungeon>();
        sound = SoundManager::It();
    }
    ~DungeonSceneWorld() {
        BlockTemplates::SetMaterials(nullptr, nullptr);
        engine::UrlOpener::SetLauncher(previousLauncher_);
    }

    std::vector<std::string> Heard() { return services.Heard(); }
    std::filesystem::path SaveFile() const { return services.SaveFile(); }

    // The warnings and errors logged that contain `part`.
    int Logged(const std::string& part) const {
        int n = 0;
        for (const std::string& line : problems) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    std::vector<std::string> problems;  // the warnings and errors logged, from the load on
    engine::ScopedLogSink sink{[this](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) problems.emplace_back(line);
    }};
    std::vector<std::string> opened;    // the addresses given to the web opener
    HeadlessDriver driver;
    GameServicesFixture services;
    MasterDataTables& data = services.data;
    std::unique_ptr<PlayerState>& state = services.state;
    SCmng_dungeon* scm = nullptr;
    SoundManager* sound = nullptr;

private:
    engine::UrlOpener::Launcher previousLauncher_;
};
