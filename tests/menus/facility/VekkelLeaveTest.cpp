// Leaving the workshop for the how-to or the encyclopedia scene from the whole dungeon scene at
// the home base, with the run's master game data: the window goes MOVE, a second press does
// nothing, and at the end of the fade the game is saved and the loading scene is asked for that
// scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "coresupport/GameServicesFixture.h"
#include "core/data/MasterGameData.h"
#include "core/services/FadeController.h"
#include "dungeon/map/BlockTemplates.h"
#include "dungeon/walking/DungeonScene.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/res/Templates.h"
#include "menus/facility/VekkelConnectWindowManager.h"
#include "menus/facility/VekkelWindowLayout.h"
#include "menus/hub/MenuWindows.h"
#include "menus/hub/MenusManager.h"
#include "support/HeadlessDriver.h"

namespace {

using State = VekkelConnectWindowManager::VekkelConnectWindowState;

class LeaveWorld {
public:
    LeaveWorld() : services(driver, {"pi", "spot", "cancel"}) {
        engine::Settings::Current().LoadFile(std::string(TORMINAZ_CONFIG_DIR) + "/settings.json");
        // Stand-ins for the loading scene and its target: only the request is looked at.
        for (const char* name : {MasterGameData::kLoadingScene, VekkelConnectWindowManager::kHowtoScene,
                                 VekkelConnectWindowManager::kZukanScene})
            driver.Register(name, [](engine::Scene&) {});
        DungeonScene::RegisterTemplates(engine::Templates::Current());
        state->evpr.f_tutorial = true;
        state->evpr.f_firstbattle = true;
        driver.OpenBuilt(DungeonScene::kName, [this](engine::Scene& scene) {
            scene.CreateObject("MasterGameData").AddComponent<MasterGameData>();
            scene.CreateObject("SoundManager").AddComponent<SoundManager>();
            DungeonScene::Build(scene, state.get(), &services.data);
        });
        driver.RunFrames(1);
        hub = driver.Scenes().FindObjectOfType<MenusManager>();
        game = MasterGameData::Find();
    }
    ~LeaveWorld() {
        BlockTemplates::SetMaterials(nullptr, nullptr);
        engine::Settings::Current() = savedSettings;
    }

    static std::string Main(const char* control) {
        std::string path = "Canvas/";
        path.append(MenuWindows::kObjectName).append("/").append(MenuWindows::kVekkel).append("/");
        return path.append(VekkelWindowLayout::kSheetMain).append("/").append(control);
    }

    std::vector<std::string> problems;
    engine::ScopedLogSink sink{[this](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) problems.emplace_back(line);
    }};
    engine::Settings savedSettings = engine::Settings::Current();
    HeadlessDriver driver;
    GameServicesFixture services;
    std::unique_ptr<PlayerState>& state = services.state;
    MenusManager* hub = nullptr;
    MasterGameData* game = nullptr;
};

}  // namespace

TEST(VekkelLeave, AChoiceOfAnotherSceneFadesOutSavesAndAsksForThatScene) {
    struct Case {
        const char* button;
        const char* scene;
        void (VekkelConnectWindowManager::*other)();  // the other choice, pressed during the fade
    };
    const Case cases[] = {
        {VekkelWindowLayout::kHowto, "HowtoScene", &VekkelConnectWindowManager::Open_Zukan},
        {VekkelWindowLayout::kZukan, "ZukanScene", &VekkelConnectWindowManager::Open_Howto},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        LeaveWorld w;
        ASSERT_NE(w.hub, nullptr);
        ASSERT_NE(w.game, nullptr);
        ASSERT_NE(w.hub->GetScm(), nullptr);
        VekkelConnectWindowManager& vekkel = *w.hub->vcwm;
        w.hub->Open_Vekkel();
        std::filesystem::remove(w.services.SaveFile());

        ASSERT_TRUE(w.driver.Press(LeaveWorld::Main(c.button)));
        EXPECT_EQ(vekkel.GetState(), State::MOVE);
        FadeController* fade = FadeController::Find();
        ASSERT_NE(fade, nullptr);
        EXPECT_TRUE(fade->FadeOuting);
        EXPECT_FLOAT_EQ(fade->alphaStep, FadeController::StepFor(0.5f));
        EXPECT_TRUE(SoundManager::It()->isFadingOut);
        // A second choice during the fade does nothing; nothing is saved before its end.
        (vekkel.*c.other)();
        EXPECT_EQ(vekkel.GetState(), State::MOVE);
        EXPECT_FALSE(std::filesystem::exists(w.services.SaveFile()));

        ASSERT_TRUE(
            w.driver.RunUntil([&] { return w.driver.ActiveSceneName() == MasterGameData::kLoadingScene; }, 60));
        EXPECT_EQ(w.game->nextSceneName, c.scene);
        EXPECT_TRUE(w.game->loadOnAnimation);
        EXPECT_TRUE(std::filesystem::exists(w.services.SaveFile()));
        EXPECT_TRUE(w.problems.empty()) << w.problems.front();
    }
}
