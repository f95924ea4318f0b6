// The road through the loading scene: the managers it opens with, the loading sheet, the
// background load of the target and what a second visit leaves alone.
#include <gtest/gtest.h>

#include "LoadingTestWorld.h"
#include "core/services/AsyncLoadRoutine.h"
#include "core/services/FadeController.h"
#include "core/services/LoadSceneMaster.h"
#include "core/data/MasterGameData.h"
#include "core/player/MasterPlayerData.h"
#include "core/save/SaveCipherSetup.h"
#include "core/save/SaveDataBase.h"
#include "core/services/SoundManager.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"

namespace {

// Records, when it is created, what the managers have done so far.
class CreationProbe : public engine::Component {
public:
    // Static, so that the test can read it without reaching the component in its scene. It
    // outlives each world and must be cleared before a run.
    static inline std::vector<std::string> seen;

protected:
    void OnCreate() override {
        auto* data = MasterGameData::Find();
        auto* player = MasterPlayerData::Find();
        auto* sound = SoundManager::Find();
        // Created but not yet started is the state wanted for all three managers: it shows that
        // the creation steps of the whole scene come before the first start.
        seen.push_back(data && data->IsCreated() && !data->IsStarted() ? "data created" : "data missing");
        seen.push_back(player && player->IsCreated() && !player->IsStarted() ? "player created" : "player missing");
        seen.push_back(sound && sound->IsCreated() && !sound->IsStarted() ? "sound created" : "sound missing");
        // The item list must already be filled in the data manager's creation step, so that other
        // objects can look items up from their own start.
        seen.push_back(data && !data->GetIbdList().empty() ? "tables loaded" : "no tables");
    }
};

// A probe that records what it saw in its creation step, then its first start.
class OrderProbe : public engine::Component {
public:
    static inline std::vector<std::string> steps;

protected:
    // Earlier than every manager, so that its creation sees none of them yet.
    int ExecutionOrder() const override { return -3; }
    // Says "late" only if the data manager has already been through its creation step; one that
    // merely exists, not yet created, still counts as "first".
    void OnCreate() override { steps.push_back(MasterGameData::Find() && MasterGameData::Find()->IsCreated() ? "late" : "first"); }
    void OnStart() override { steps.push_back("start"); }
};

}  // namespace

TEST(LoadingScene, OpensWithTheManagersCreatedInOrderBeforeAnyStartAndReachesTheTitle) {
    LoadingTestWorld world;
    CreationProbe::seen.clear();
    OrderProbe::steps.clear();
    // Takes the place of the builder that the world's constructor registered under this name. The
    // real scene is built between the two probes, so one looks before the managers are created and
    // the other after.
    world.driver.Register(LoadingScene::kName, [](engine::Scene& scene) {
        scene.CreateObject("OrderProbe").AddComponent<OrderProbe>();
        LoadingScene::Build(scene);
        scene.CreateObject("Probe").AddComponent<CreationProbe>();
    });
    // Opening runs the creation steps but no start, so the checks down to the sheet's text must
    // come before any frame is run.
    world.driver.Open(LoadingScene::kName);
    EXPECT_EQ(world.driver.ActiveSceneName(), "LoadingScene");
    EXPECT_EQ(CreationProbe::seen,
              (std::vector<std::string>{"data created", "player created", "sound created", "tables loaded"}));
    EXPECT_EQ(OrderProbe::steps, std::vector<std::string>{"first"});
    EXPECT_TRUE(world.driver.IsActive("Canvas/sheet"));
    EXPECT_EQ(world.driver.TextOf("Canvas/sheet/Text"), "ロード中…");

    EXPECT_TRUE(world.driver.RunUntil([&] { return world.driver.ActiveSceneName() == "TitleScene"; }, 10));
    EXPECT_EQ(world.driver.TextOf("Canvas/SceneName"), PlaceholderScene::Caption("TitleScene"));
    // The managers came along; nothing complained on the way.
    EXPECT_NE(MasterGameData::Find(), nullptr);
    EXPECT_NE(MasterPlayerData::Find(), nullptr);
    EXPECT_NE(SoundManager::Find(), nullptr);
    // A log line with these words would be a complaint about something not found, so none may
    // appear on the way to the title.
    for (const auto& line : world.logs) EXPECT_EQ(line.find("is nothing"), std::string::npos) << line;
}

TEST(LoadingScene, EachSceneChangeAndLoadingStateChangeIsOneLineOfTheLog) {
    LoadingTestWorld world;
    ASSERT_TRUE(world.StartAndReach("TitleScene"));
    std::vector<std::string> changes;
    for (const auto& line : world.logs)
        if (line.starts_with("scene: ") || line.starts_with("LoadSceneMaster: ")) changes.push_back(line);
    // DONE is logged before the scene changes, because the loading scene only asks for the
    // activation, which takes effect at the end of the frame.
    EXPECT_EQ(changes, (std::vector<std::string>{"scene: LoadingScene", "LoadSceneMaster: START -> WAITING (TitleScene)",
                                                 "LoadSceneMaster: WAITING -> DONE (TitleScene)",
                                                 "scene: LoadingScene -> TitleScene"}));
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(world.problems.empty()) << world.problems.front();
}

TEST(LoadingScene, ObjectsThatTheControllersHoldByAFieldCarryItsName) {
    LoadingTestWorld world;
    world.driver.Open(LoadingScene::kName);
    const LoadSceneMaster* master = world.driver.Get<LoadSceneMaster>("LoadSceneMaster");
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->sheet.Get(), world.driver.Find("Canvas/sheet"));
    ASSERT_TRUE(world.driver.RunUntil([&] { return world.driver.ActiveSceneName() == "TitleScene"; }, 10));
    // Looked up only now, since each scene has its own fader and this one has to belong to the
    // title.
    const FadeController* fader = FadeController::It();
    ASSERT_NE(fader, nullptr);
    ASSERT_NE(fader->image, nullptr);
    EXPECT_EQ(&fader->image->Object(), world.driver.Find("Canvas/image"));
    // The placeholder's caption is what a script waits for.
    EXPECT_NE(world.driver.Screen().FindText("TitleScene"), nullptr);
}

TEST(LoadingScene, ASecondVisitKeepsTheFirstManagersAndTheirStateAndEmptiesItsOwnObjects) {
    LoadingTestWorld world;
    ASSERT_TRUE(world.StartAndReach("TitleScene"));
    MasterGameData* data = MasterGameData::It();
    SoundManager* sound = SoundManager::It();
    const auto itemCount = data->GetIbdList().size();
    // The address is kept, not just the contents: tables loaded a second time would put the item
    // elsewhere even if the data were equal.
    const ItemDef* cookie = data->GetIBD("cookie");
    // Marks on the first manager, which would be lost if the second visit replaced or reset it.
    data->flag_zenmetsu = true;
    data->DungeonCreateFlag = true;

    data->LoadNextScene("DungeonScene", false);
    // No frame has run since the call, so the change to the loading scene happens within
    // LoadNextScene itself.
    ASSERT_EQ(world.driver.ActiveSceneName(), "LoadingScene");
    world.driver.RunFrames(1);  // the copies remove their components at the end of their first frame
    // The search is limited to this scene, because the kept managers have the same names and a
    // wider search could find them instead of the copies.
    engine::Scene* loading = world.driver.Scenes().ActiveScene();
    ASSERT_NE(loading, nullptr);
    for (const char* name : {"MasterGameData", "MasterPlayerData", "SoundManager"}) {
        engine::SceneObject* copy = loading->Find(name);
        ASSERT_NE(copy, nullptr) << name;
        // The copy's object stays in the scene, but with no component left it can neither run nor
        // be taken for the manager.
        EXPECT_EQ(copy->ComponentCount(), 0u) << name;
    }
    EXPECT_FALSE(world.driver.IsActive("Canvas/sheet"));  // asked for without the sheet

    ASSERT_TRUE(world.driver.RunUntil([&] { return world.driver.ActiveSceneName() == "DungeonScene"; }, 10));
    EXPECT_EQ(MasterGameData::It(), data);
    EXPECT_EQ(SoundManager::It(), sound);
    // Counted over all scenes: one of each type means that the copies have gone and the first ones
    // have stayed.
    EXPECT_EQ(world.driver.Scenes().FindObjectsOfType<MasterGameData>().size(), 1u);
    EXPECT_EQ(world.driver.Scenes().FindObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_EQ(world.driver.Scenes().FindObjectsOfType<MasterPlayerData>().size(), 1u);
    EXPECT_EQ(data->GetIbdList().size(), itemCount);
    EXPECT_EQ(data->GetIBD("cookie"), cookie);
    EXPECT_TRUE(data->flag_zenmetsu);
    EXPECT_TRUE(data->DungeonCreateFlag);
    EXPECT_EQ(data->nextSceneName, "DungeonScene");
    EXPECT_FALSE(data->loadOnAnimation);
}

TEST(LoadingScene, AnUnknownTargetIsRefusedAndTheSceneStays) {
    LoadingTestWorld world;
    ASSERT_TRUE(world.StartAndReach("TitleScene"));
    MasterGameData* data = MasterGameData::It();
    data->LoadNextScene("NoSuchScene", true);
    // A few frames, so that a change put off until later would show as well.
    world.driver.RunFrames(3);
    EXPECT_EQ(world.driver.ActiveSceneName(), "TitleScene");
    // The name is checked before it is stored; otherwise the next visit of the loading scene would
    // go for a scene that does not exist.
    EXPECT_EQ(data->nextSceneName, "TitleScene");
    EXPECT_TRUE(world.Logged("MasterGameData: no scene is called \"NoSuchScene\"; staying in this one"));
}

TEST(LoadingScene, WaitsForTheLoadAndActivatesOnTheStepThatSeesItReady) {
    struct Case {
        int loadFrames;
        int framesInLoadingScene;  // frames run while the loading scene is current
    };
    // The first step runs when the scene starts (in its first frame); a load ready at once
    // activates at the end of that frame.
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{5, 6}}) {
        LoadingTestWorld world;
        // Must be set before the first frame, in which the load begins.
        world.driver.Scenes().SetBackgroundLoadFrames(c.loadFrames);
        world.driver.Open(LoadingScene::kName);
        int frames = 0;
        // The limit keeps a load that never finishes from hanging the test; the frame count then
        // fails the check below.
        while (world.driver.ActiveSceneName() == "LoadingScene" && frames < 20) {
            world.driver.RunFrames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesInLoadingScene) << "load frames " << c.loadFrames;
        EXPECT_EQ(world.driver.ActiveSceneName(), "TitleScene");
    }
}

TEST(LoadingScene, ATargetThatIsNoSceneFallsBackToTheTitle) {
    LoadingTestWorld world;
    world.driver.Open(LoadingScene::kName);
    // Opening has created the manager but the load has not begun, so the name can still be
    // changed. Writing the field skips the check that LoadNextScene makes, which leaves the
    // loading scene to deal with the bad name.
    MasterGameData::It()->nextSceneName = "Nowhere";  // set behind LoadNextScene's back
    EXPECT_TRUE(world.driver.RunUntil([&] { return world.driver.ActiveSceneName() == "TitleScene"; }, 10));
    EXPECT_TRUE(world.Logged("loading: no scene is called \"Nowhere\"; loading TitleScene"));
}

TEST(LoadingScene, TheFaderFoundAfterASceneChangeIsTheNewScenes) {
    LoadingTestWorld world;
    ASSERT_TRUE(world.StartAndReach("TitleScene"));
    FadeController* titleFader = FadeController::It();
    ASSERT_NE(titleFader, nullptr);
    EXPECT_EQ(&titleFader->Object().OwnerScene(), world.driver.Scenes().ActiveScene());

    bool called = false;
    // The callback changes the scene while the title's fader is still in its own step, so the
    // fader has to cope with its scene being left during the call. The old pointer is not used
    // after this.
    titleFader->SceneChangeFade([&] { called = true; MasterGameData::It()->LoadNextScene("HowtoScene", true); },
                                engine::Color::Black(), 0.5f);
    ASSERT_TRUE(world.driver.RunUntil([&] { return world.driver.ActiveSceneName() == "HowtoScene"; }, 60));
    EXPECT_TRUE(called);
    FadeController* howtoFader = FadeController::It();
    ASSERT_NE(howtoFader, nullptr);
    EXPECT_EQ(&howtoFader->Object().OwnerScene(), world.driver.Scenes().ActiveScene());
    // A second fader would mean that the title's had outlived its scene, and It() could then
    // return the wrong one.
    EXPECT_EQ(world.driver.Scenes().FindObjectsOfType<FadeController>().size(), 1u);
}

TEST(LoadingScene, InterstitialTurnComesOnlyAboveThreeReturns) {
    struct Case {
        int before;
        bool turn;
        int after;
    };
    // The limit lies between 3 and 4. A turn that is not taken leaves the count as it was, so
    // counting the returns is not this function's work; a turn that is taken sets it to 0.
    for (const Case c : {Case{0, false, 0}, Case{3, false, 3}, Case{4, true, 0}, Case{9, true, 0}}) {
        // A copy, because the function changes its argument and the case is const.
        int count = c.before;
        EXPECT_EQ(LoadSceneMaster::TakeInterstitialTurn(count), c.turn) << c.before;
        EXPECT_EQ(count, c.after) << c.before;
    }
}

TEST(LoadingScene, ThePlayerStateIsReadFromTheSaveFileOnceForTheWholeRun) {
    LoadingTestWorld world;
    // Needs the settings that the world's constructor has loaded, and comes before the first
    // SaveDataBase so that the test's file is written with the cipher already set up.
    ASSERT_TRUE(SaveCipherSetup::Run(engine::Settings::Current(), true));
    const std::string folder = engine::Platform::PersistentDataPath().string();
    const std::string company = engine::Platform::CompanyName();
    {
        // The block ends this object's life before the game opens the same file.
        SaveDataBase file(folder, company);
        file.SetInt("money", 1234);
        file.Save();
    }
    ASSERT_TRUE(world.StartAndReach("TitleScene"));
    PlayerState& state = MasterPlayerData::It()->State();
    EXPECT_EQ(state.GetMoney(), 1234);

    // A later visit of the loading scene does not read the file again.
    {
        SaveDataBase file(folder, company);
        // A different amount, so that a second reading would show in the money below.
        file.SetInt("money", 5);
        file.Save();
    }
    MasterGameData::It()->LoadNextScene("DungeonScene", true);
    ASSERT_TRUE(world.driver.RunUntil([&] { return world.driver.ActiveSceneName() == "DungeonScene"; }, 10));
    // The same address shows that the state was kept, not replaced by a new one with equal values.
    EXPECT_EQ(&MasterPlayerData::It()->State(), &state);
    EXPECT_EQ(state.GetMoney(), 1234);
}
