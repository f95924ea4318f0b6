// The opening from the loading scene of a fresh game: nothing moves during the fades, the
// event is tapped through, and only its end writes the file, with the opening seen, before the
// dungeon scene follows.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data/MasterGameData.h"
#include "core/player/MasterPlayerData.h"
#include "core/player/PlayerSaveKeys.h"
#include "core/save/SaveCipherSetup.h"
#include "core/save/SaveDataBase.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "menus/event/EventWindowClass.h"
#include "../loading/LoadingTestWorld.h"
#include "scenes/opening/OpeningScene.h"
#include "scenes/opening/OpeningSceneManager.h"

namespace {

void Tap() {
    engine::Input::SetPointer(true, {480.0f, 270.0f});
    engine::Input::SetPointer(false, {480.0f, 270.0f});
}

bool SaveFileExists() {
    for (const auto& entry : std::filesystem::directory_iterator(engine::Platform::PersistentDataPath()))
        if (entry.path().filename().string().find("savedata") != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(OpeningScene, PlaysTheEventThenSavesItSeenAndGoesIntoTheDungeon) {
    LoadingTestWorld world;
    world.driver.Register(OpeningScene::kName, OpeningScene::Build);
    ASSERT_TRUE(world.StartAndReach("TitleScene"));
    MasterGameData::It()->LoadNextScene(OpeningScene::kName, true);
    ASSERT_TRUE(world.driver.RunUntil([&] { return world.driver.ActiveSceneName() == OpeningScene::kName; }, 10));
    auto* manager = world.driver.Find("OpeningSceneManager")->GetComponent<OpeningSceneManager>();
    PlayerState& player = MasterPlayerData::It()->State();
    ASSERT_FALSE(player.evpr.f_opening);

    // Taps during the fade-in start nothing.
    for (int i = 0; i < 100; ++i) {
        Tap();
        world.driver.RunFrames(1);
    }
    EXPECT_EQ(manager->state, OpeningState::WAIT);
    EXPECT_FALSE(manager->evwc->isTalking);
    ASSERT_TRUE(world.driver.RunUntil([&] { return manager->state == OpeningState::MAIN; }, 60));
    EXPECT_TRUE(player.evpr.f_opening) << "seen from the start of the event, in memory";
    EXPECT_TRUE(manager->evwc->isTalking);
    EXPECT_FALSE(SaveFileExists());

    // Tapped through to the last page, then the fade-out, during which nothing is written.
    ASSERT_TRUE(world.driver.RunUntil(
        [&] {
            Tap();
            return manager->state == OpeningState::MOVE;
        },
        3000));
    EXPECT_FALSE(SaveFileExists());
    ASSERT_TRUE(world.driver.RunUntil([&] { return world.driver.ActiveSceneName() != OpeningScene::kName; }, 200));

    ASSERT_TRUE(SaveFileExists());
    SaveDataBase file(engine::Platform::PersistentDataPath().string(), engine::Platform::CompanyName());
    EXPECT_TRUE(file.GetClass<EventProgress>(PlayerSaveKeys::evpr, EventProgress{}).f_opening);
    EXPECT_EQ(MasterGameData::It()->nextSceneName, "DungeonScene");
    for (const char* step : {"OpeningSceneManager: WAIT -> MAIN", "OpeningSceneManager: MAIN -> MOVE"})
        EXPECT_TRUE(world.Logged(step)) << step << ": the log tells the opening's steps";
    EXPECT_TRUE(world.problems.empty()) << world.problems.front();
}
