// The title's buttons in every state, the road from the title menu to the next scene with
// the save written before it, a save that fails, the note of an unreadable save, and the
// store page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TitleTestWorld.h"
#include "core/data/MasterGameData.h"
#include "core/player/MasterPlayerData.h"
#include "core/player/PlayerSaveKeys.h"
#include "core/save/SaveDataBase.h"
#include "core/services/SoundManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/res/AudioClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/kit/Bt_default.h"
#include "scenes/placeholder/PlaceholderScene.h"
#include "scenes/title/VersionCheckRoutine.h"

namespace {

namespace fs = std::filesystem;
using Handler = void (TitleSceneManager::*)();

// The button test walks through this list, so a state that is not in it is not tried.
constexpr TitleState kStates[] = {TitleState::NONE,       TitleState::VERSIONCHECK, TitleState::INFOCONNECT,
                                  TitleState::INFO,       TitleState::NEEDUPDATE,   TitleState::CHECKFAIL,
                                  TitleState::MAIN,       TitleState::WARN,         TitleState::MOVE,
                                  TitleState::EXOPTION};

// What the player sees of the title's panels.
struct Look {
    // The state is part of the look, so one comparison covers both the step the title is in and
    // its panels.
    TitleState state;
    bool info, start, exSystem, exOption, warn;
    // The defaulted comparison takes in new fields by itself; the stream operator below has to be
    // extended by hand.
    bool operator==(const Look&) const = default;
};

// GoogleTest prints both looks through this operator when they differ; without it a failure would
// show raw bytes.
std::ostream& operator<<(std::ostream& os, const Look& l) {
    return os << StateName(l.state) << " info " << l.info << " start " << l.start << " exSystem " << l.exSystem
              << " exOption " << l.exOption << " warn " << l.warn;
}

// Some panels are put out of sight by moving them, not by switching them off. The comparison is
// exact, so a panel even slightly off the centre counts as out of sight.
bool AtCentre(const engine::SceneObject* sheet) {
    return sheet->GetComponent<engine::RectTransform>()->LocalPosition() == glm::vec2{0.0f, 0.0f};
}

// Each panel is judged by the way it is hidden: information and warning by their active flag, the
// start button by its image, exSystem by its position, and exOption by flag and position together.
Look LookOf(const TitleSceneManager& m) {
    return {m.state,
            m.sheet_info->ActiveSelf(),
            m.bt_start->image->IsEnabled(),
            AtCentre(m.sheet_ExSystem),
            m.sheet_ExOption->ActiveSelf() && AtCentre(m.sheet_ExOption),
            m.sheet_warn->ActiveSelf()};
}

// Puts every panel in or out of sight at once, in that state.
void Set(TitleSceneManager& m, TitleState state, bool shown) {
    // The state is assigned directly, so no handler runs and no step is started on the way.
    m.state = state;
    m.sheet_info->SetActive(shown);
    m.bt_start->SetVisible(shown);
    // 600 units below the centre is the parked position, which AtCentre reports as out of sight.
    const glm::vec2 at = shown ? glm::vec2{0.0f, 0.0f} : glm::vec2{0.0f, -600.0f};
    m.sheet_ExSystem->GetComponent<engine::RectTransform>()->SetLocalPosition(at);
    m.sheet_ExOption->SetActive(shown);
    // LookOf asks for both the active flag and the centre, so both are set; otherwise "shown"
    // would read back as hidden.
    m.sheet_ExOption->GetComponent<engine::RectTransform>()->SetLocalPosition(at);
    m.sheet_warn->SetActive(shown);
}

bool SaveFileExists() {
    // The exact path the game writes to, made of the company name and the save's suffix; a
    // set-aside copy under another name does not count.
    return fs::exists(engine::Platform::PersistentDataPath() /
                      (engine::Platform::CompanyName() + SaveDataBase::kFileNameSuffix));
}

// What the save file held when the next scene was built.
struct Arrival {
    // Empty until one of the two scenes is built, which is what the tests wait for.
    std::string scene;
    bool fileThere = false;
    bool onGame = false;
    bool wholeState = false;
};

// Registers the two scenes the start can lead to, each noting the save file as it is built.
void ProbeArrivals(TitleTestWorld& world, Arrival& arrival) {
    for (const char* name : {"OpeningScene", "DungeonScene"}) {
        // The builder runs long after this loop, so the name is captured by value. The arrival is
        // captured by reference, because the test reads what is noted there.
        world.driver.Register(name, [&arrival, name](engine::Scene& scene) {
            arrival.scene = name;
            // Looked at while the scene is being built: a save written any later would be noted as
            // missing.
            arrival.fileThere = SaveFileExists();
            if (arrival.fileThere) {
                // A separate file object reads what is on the disk, not what the running game
                // holds in memory. It is made only when the file is there.
                SaveDataBase file(engine::Platform::PersistentDataPath().string(), engine::Platform::CompanyName());
                // The default is false, so a missing key and a stored false both fail the test.
                arrival.onGame = file.GetBool(PlayerSaveKeys::onGame, false);
                // The presence of this key stands for the player's state having been written along
                // with the flag.
                arrival.wholeState = file.HasKey(PlayerSaveKeys::datapd);
            }
            PlaceholderScene::Build(scene);
        });
    }
}

// From the gate's verdict through the title menu and the warning to the fade.
void StartTheGame(TitleTestWorld& world) {
    // A failed ASSERT returns from this helper alone and the calling test continues, so the first
    // failure reported is the one to look at.
    ASSERT_TRUE(world.GateDone());
    // The order is fixed, since each press leads to the state the next button needs: the gate's
    // end to MAIN, MAIN to WARN, WARN to MOVE.
    ASSERT_TRUE(world.driver.Press("Canvas/sheet_info/bt_info"));
    ASSERT_TRUE(world.driver.Press("Canvas/bt_start"));
    ASSERT_TRUE(world.driver.Press("Canvas/sheet_warn/bt_warn"));
    // MOVE means that the fade has begun. The save and the change of scene come after it, so the
    // callers still have to run frames.
    ASSERT_EQ(world.manager->state, TitleState::MOVE);
}

}  // namespace

TEST(TitleHandlers, EachButtonActsOnlyInItsStates) {
    struct Act {
        const char* name;
        Handler handler;
        // The states in which the button works; pressed in any other, it must leave the whole look
        // unchanged.
        std::vector<TitleState> from;
        TitleState to;
        // Panels the act shows (true) or hides (false); the others stay as they were. In any
        // other state nothing changes (in NEEDUPDATE the info button only opens the store).
        std::optional<bool> info, start, exSystem, exOption, warn;
    };
    // An empty entry means "as before". BTAct_warn has five of them: it changes the state and no
    // panel at once, because the fade covers everything later.
    const std::vector<Act> acts = {
        {"BtAct_info", &TitleSceneManager::BtAct_info, {TitleState::INFO, TitleState::CHECKFAIL}, TitleState::MAIN,
         false, true, true, {}, {}},
        {"BTAct_Start", &TitleSceneManager::BTAct_Start, {TitleState::MAIN}, TitleState::WARN, {}, false, false, {}, true},
        {"BTAct_warn", &TitleSceneManager::BTAct_warn, {TitleState::WARN}, TitleState::MOVE, {}, {}, {}, {}, {}},
        {"Open_ExOption", &TitleSceneManager::Open_ExOption, {TitleState::MAIN}, TitleState::EXOPTION, {}, false, false,
         true, {}},
        {"ActLatencyCorrect", &TitleSceneManager::ActLatencyCorrect, {TitleState::EXOPTION}, TitleState::MAIN, {}, true,
         true, false, {}},
        {"ActExOptionCancel", &TitleSceneManager::ActExOptionCancel, {TitleState::EXOPTION}, TitleState::MAIN, {}, true,
         true, false, {}},
    };
    TitleTestWorld world(TitleTestWorld::Nowhere());
    TitleSceneManager* m = world.Open();
    ASSERT_NE(m, nullptr);
    // The gate has to be finished first, or its result could change the state and the panels while
    // the table is being tried.
    ASSERT_TRUE(world.GateDone());

    // Six acts, ten states and two starting looks make 120 tries. No frame runs between them, so
    // what is compared is the direct effect of the handler.
    for (const Act& act : acts) {
        for (TitleState from : kStates) {
            // Both looks are needed: an act that forgets to show a panel is noticed only when it
            // starts hidden, and one that forgets to hide it only when it starts shown.
            for (bool shown : {false, true}) {
                // Everything is set again before each try, so nothing is carried over from the one
                // before.
                Set(*m, from, shown);
                // The expectation starts as the look just set, so for a state that is not listed
                // it already says "nothing changes".
                Look want = LookOf(*m);
                if (std::find(act.from.begin(), act.from.end(), from) != act.from.end()) {
                    want.state = act.to;
                    // An empty entry keeps the look from before. For BTAct_Start in MAIN with all
                    // hidden: info and exOption stay false, start and exSystem are false, warn
                    // becomes true and the state WARN.
                    want.info = act.info.value_or(want.info);
                    want.start = act.start.value_or(want.start);
                    want.exSystem = act.exSystem.value_or(want.exSystem);
                    want.exOption = act.exOption.value_or(want.exOption);
                    want.warn = act.warn.value_or(want.warn);
                }
                (m->*act.handler)();
                EXPECT_EQ(LookOf(*m), want) << act.name << " in " << StateName(from) << (shown ? ", all shown" : "");
            }
        }
    }
}

TEST(TitleHandlers, ParkedPanelsCannotBePressedAndTheAudioFixRestartsTheMusic) {
    TitleTestWorld world(TitleTestWorld::Nowhere());
    ASSERT_NE(world.Open(), nullptr);
    for (const char* path : {"Canvas/bt_start", "Canvas/sheet_ExSystem/bt_exoption",
                             "Canvas/sheet_ExOption/bt_excancel", "Canvas/sheet_ExOption/bt_latency"})
        EXPECT_FALSE(world.Pressable(path)) << path << " during the gate";
    ASSERT_TRUE(world.GateDone());
    // These requests lead nowhere, so the gate ends in its failure state, from which the player
    // can still go on to the menu.
    EXPECT_EQ(world.manager->state, TitleState::CHECKFAIL);
    EXPECT_EQ(world.InfoText(), VersionCheckRoutine::kFailText);
    // The failure panel is still up. The options open only after it has been put away with its
    // button.
    EXPECT_FALSE(world.Pressable("Canvas/sheet_ExSystem/bt_exoption"));

    ASSERT_TRUE(world.driver.Press("Canvas/sheet_info/bt_info"));
    EXPECT_EQ(world.driver.TextOf("Canvas/text_version"), "ver:" + engine::Platform::Version());
    ASSERT_TRUE(world.driver.Press("Canvas/sheet_ExSystem/bt_exoption"));
    EXPECT_FALSE(world.Pressable("Canvas/bt_start"));
    ASSERT_TRUE(world.driver.Press("Canvas/sheet_ExOption/bt_excancel"));
    EXPECT_EQ(world.manager->state, TitleState::MAIN);
    // After the cancel the option panel is out of reach again, so its other button must not react.
    EXPECT_FALSE(world.Pressable("Canvas/sheet_ExOption/bt_latency"));

    // The test reads a field of the silent device, so it needs that one to be installed; with any
    // other the cast gives null and the test ends here.
    auto* device = dynamic_cast<engine::SilentAudioDevice*>(&engine::AudioDevice::Current());
    ASSERT_NE(device, nullptr);
    // Start-up on the desktop resets the audio with 1024 as well. Cleared here, the value must
    // come from the button pressed below.
    device->lastBufferSamples = 0;
    ASSERT_TRUE(world.driver.Press("Canvas/sheet_ExSystem/bt_exoption"));
    ASSERT_TRUE(world.driver.Press("Canvas/sheet_ExOption/bt_latency"));
    EXPECT_EQ(world.manager->state, TitleState::MAIN);
    EXPECT_EQ(device->lastBufferSamples, 1024);
    // A reset alone would leave silence, so the handler has to start the title's music again.
    const engine::AudioClip* music = SoundManager::It()->bgmSource->PlayingClip();
    ASSERT_NE(music, nullptr) << "the music starts again after the reset";
    EXPECT_EQ(music->name, "title");
    EXPECT_TRUE(world.Pressable("Canvas/bt_start"));
}

TEST(TitleHandlers, TheStartMarksTheGameRunningWritesTheWholeStateThenOpensTheNextScene) {
    // The same road twice: the flag decides between the opening and the dungeon, while the save
    // has to be complete in both cases.
    for (const bool openingSeen : {false, true}) {
        SCOPED_TRACE(openingSeen ? "opening seen" : "first start");
        TitleTestWorld world(TitleTestWorld::Nowhere());
        Arrival arrival;
        ProbeArrivals(world, arrival);
        ASSERT_NE(world.Open(), nullptr);
        // Set before the start is pressed, so that the flag is in place when the next scene is
        // chosen.
        MasterPlayerData::It()->State().evpr.f_opening = openingSeen;
        StartTheGame(world);
        EXPECT_FALSE(SaveFileExists()) << "nothing is written before the fade has ended";

        // The probe fills in the name as the scene is built, so the flags beside it describe the
        // file at that very moment.
        ASSERT_TRUE(world.driver.RunUntil([&] { return !arrival.scene.empty(); }, 200));
        EXPECT_EQ(arrival.scene, openingSeen ? "DungeonScene" : "OpeningScene");
        EXPECT_TRUE(arrival.fileThere);
        EXPECT_TRUE(arrival.onGame);
        EXPECT_TRUE(arrival.wholeState);
        EXPECT_TRUE(world.problems.empty()) << world.problems.front();
    }
}

TEST(TitleHandlers, AFailedSaveIsToldOnTheBlackScreenAndTheGameGoesOn) {
    TitleTestWorld world(TitleTestWorld::Nowhere());
    Arrival arrival;
    ProbeArrivals(world, arrival);
    ASSERT_NE(world.Open(), nullptr);
    // A folder where the save file belongs: the file cannot be put there.
    const fs::path blocked =
        engine::Platform::PersistentDataPath() / (engine::Platform::CompanyName() + SaveDataBase::kFileNameSuffix);
    // The inner folder makes the blocking one non-empty, so a file cannot replace it and a plain
    // remove cannot clear it.
    fs::create_directories(blocked / "inside");
    StartTheGame(world);

    ASSERT_TRUE(world.driver.RunUntil([&] { return world.driver.IsActive("Canvas/text_savefail"); }, 200));
    EXPECT_EQ(world.driver.TextOf("Canvas/text_savefail"), TitleSceneManager::kSaveFailText);
    // The message is shown while the title is still the active scene, so the failure is told
    // before the game moves on.
    EXPECT_EQ(world.driver.ActiveSceneName(), TitleScene::kName);
    // The limit is higher than above because the message takes its time before the scene changes.
    ASSERT_TRUE(world.driver.RunUntil([&] { return !arrival.scene.empty(); }, 400));
    EXPECT_EQ(arrival.scene, "OpeningScene");
    // Asserted before front() is called, which is undefined on an empty list.
    ASSERT_FALSE(world.problems.empty());
    EXPECT_NE(world.problems.front().find("could not be saved"), std::string::npos) << world.problems.front();
}

TEST(TitleHandlers, AnUnreadableSaveIsToldOnceWithWhereItWasKept) {
    TitleTestWorld world(TitleTestWorld::Nowhere());
    // Written before the title opens, so the first reading of the save meets these bytes. The name
    // has to be the one the game looks for.
    std::ofstream(engine::Platform::PersistentDataPath() / "Qev.pavoskelrim.savedata.json") << "not a save";
    ASSERT_NE(world.Open(), nullptr);
    ASSERT_TRUE(world.driver.IsActive("Canvas/sheet_notice"));
    // TextOf may give no value; the empty text then fails the comparison below instead of
    // throwing.
    const std::string notice = world.driver.TextOf("Canvas/sheet_notice/text_notice").value_or("");
    // The set-aside file is found by the mark in its name, so the test does not depend on the rest
    // of that name.
    std::string keptAs;
    for (const auto& entry : fs::directory_iterator(engine::Platform::PersistentDataPath()))
        if (entry.path().filename().string().find(".unreadable") != std::string::npos) keptAs = entry.path().string();
    ASSERT_FALSE(keptAs.empty());
    // The notice must give the full path, so that the player can find the kept file.
    EXPECT_EQ(notice, TitleSceneManager::kUnreadableLead + keptAs);

    ASSERT_TRUE(world.GateDone());
    ASSERT_TRUE(world.driver.Press("Canvas/sheet_info/bt_info"));
    EXPECT_FALSE(world.driver.IsActive("Canvas/sheet_notice")) << "it goes with the information panel";
    // Back on the title later in the run: not told again.
    MasterGameData::It()->LoadNextScene(TitleScene::kName, false);
    // Right after the request the old title is still active, so its name alone would end the wait
    // too early. Its information panel was put away by the press above, so the two conditions
    // together hold only for the new title.
    ASSERT_TRUE(world.driver.RunUntil(
        [&] { return world.driver.ActiveSceneName() == TitleScene::kName && world.driver.IsActive("Canvas/sheet_info"); },
        60));
    // One more frame gives the new title the chance to show the notice, if it were going to.
    world.driver.RunFrames(1);
    EXPECT_FALSE(world.driver.IsActive("Canvas/sheet_notice"));
}

TEST(TitleHandlers, TheStoreButtonOpensTheStorePageOnAndroidOnly) {
    for (const char* platform : {"android", "desktop"}) {
        SCOPED_TRACE(platform);
        TitleTestWorld world(TitleTestWorld::Nowhere(),
                             {{"platform", platform}, {"storePageAddress", "https://example.com/store/torminaz"}});
        std::vector<std::vector<std::string>> opened;
        // Takes the place of the real launcher: each command is noted and reported as started, and
        // no browser opens.
        engine::UrlOpener::Launcher previous = engine::UrlOpener::SetLauncher([&](const std::vector<std::string>& argv) {
            opened.push_back(argv);
            return true;
        });
        ASSERT_NE(world.Open(), nullptr);
        // Called directly, which brings the title to NEEDUPDATE without a server.
        world.manager->VersionNewer("1.3");
        ASSERT_TRUE(world.driver.Press("Canvas/sheet_info/bt_info"));
        // The button does not lead on to the menu in this state, whether a page was opened or not,
        // so an outdated app stays at the gate.
        EXPECT_EQ(world.manager->state, TitleState::NEEDUPDATE);
        const bool android = std::string(platform) == "android";
        // The size is asserted before opened[0] is read, since the list is empty on the desktop.
        ASSERT_EQ(opened.size(), android ? 1u : 0u);
        if (android) {
            // The address is the last argument of the command; what comes before it is left open.
            EXPECT_EQ(opened[0].back(), "https://example.com/store/torminaz");
        }
        // The launcher is shared by the whole process, and the one set here refers to a local
        // list, so the previous one is put back before that list goes.
        engine::UrlOpener::SetLauncher(previous);
    }
}
