// A headless dungeon scene with only the party panels and the number pool under its canvas:
// the shipped tables, a new game's player state on a store in the driver's folder (edited
// before the scene opens when a test asks), and the number template registered.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveDataBase.h"
#include "dungeon/panels/DamageTextTemplate.h"
#include "dungeon/panels/HPTexManager.h"
#include "dungeon/panels/PartyPanels.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/core/Log.h"
#include "engine/res/Templates.h"
#include "engine/ui/Canvas.h"
#include "support/HeadlessDriver.h"

class PanelsWorld {
public:
    using Setup = std::function<void(PlayerState&)>;

    explicit PanelsWorld(const Setup& setup = {}) {
        data.Load(MasterDataFiles::FromFolder(TORMINAZ_SOURCE_ASSETS));
        state.Load();
        if (setup) setup(state);
        DamageTextTemplate::Register(engine::Templates::Current());
        sink_.emplace([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) complaints.emplace_back(line);
        });
        driver.OpenBuilt("DungeonScene", [this](engine::Scene& scene) {
            engine::SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            built = PartyPanels::Build(canvas, &state);
        });
    }
    // As the dungeon scene does when it ends, so that the next world loads its own.
    ~PanelsWorld() { built.svm[0]->End(); }

    StatusVisualManager& Panel(int slot) { return *built.svm[static_cast<std::size_t>(slot)]; }
    HPTexManager& Numbers() { return *built.hpTex; }
    PartyMember& Member(int slot) { return state.GetCd(slot); }
    engine::SceneObject& Body(int slot) { return *Panel(slot).Object().Find("Body"); }
    glm::vec2 BodyPlace(int slot) {
        const glm::vec3 p = Body(slot).GetTransform().LocalPosition();
        return {p.x, p.y};
    }

    HeadlessDriver driver;
    MasterDataTables data;
    GameDataLookup::Scoped lookup{data};
    std::unique_ptr<SaveDataBase> store = std::make_unique<SaveDataBase>(driver.DataDir(), "Qev");
    PlayerState state{*store, PlayerState::Definitions::Of(data)};
    PartyPanels::Built built;
    std::vector<std::string> complaints;

private:
    std::optional<engine::ScopedLogSink> sink_;
};
