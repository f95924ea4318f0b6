// The start-up of the master game data: what its creation and start steps leave behind,
// the fault that stops start-up, and the scene switch it offers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "LoadingTestWorld.h"
#include "core/data/MasterGameData.h"
#include "core/save/SaveCipher.h"
#include "core/save/SaveCipherSetup.h"
#include "core/save/SaveDataBase.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/MainLoop.h"
#include "engine/core/ServiceSlot.h"
#include "engine/platform/Platform.h"

namespace {

// An audio device that makes no sound and notes the buffer size of each Reset, so a test can check
// how often the game reset the audio and with which size.
class ResetRecorder : public engine::AudioDevice {
public:
    int Start(const engine::AudioClip&, float, bool) override { return -1; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    bool Reset(int bufferSamples) override {
        resets.push_back(bufferSamples);
        return true;
    }
    std::vector<int> resets;
};

using ScopedDevice = engine::ScopedInstall<engine::AudioDevice, &engine::AudioDevice::SetCurrent>;

// Every file of a folder with its bytes.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    // Keyed by file name, because directory_iterator gives no fixed order; two snapshots of an
    // unchanged folder then compare equal.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Binary mode keeps line ends untranslated, so the comparison is one of raw bytes.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

// The shipped settings with one setting left out (no value) or replaced.
void ShippedSettingsWith(const std::string& name, const std::optional<std::string>& value) {
    std::ifstream in(std::string(TORMINAZ_CONFIG_DIR) + "/settings.json");
    nlohmann::json doc = nlohmann::json::parse(in);
    // No value takes the key out of the document, which tests "missing"; a value overwrites it,
    // which tests "present but wrong".
    if (value) doc[name] = *value;
    else doc.erase(name);
    // ASSERT_TRUE needs a function returning void and leaves this helper alone: after a failure
    // here the calling test still goes on.
    ASSERT_TRUE(engine::Settings::Current().LoadText(doc.dump()));
}

}  // namespace

TEST(MasterGameData, CreationLoadsTheTablesSetsUpTheCipherAndLeadsToTheTitle) {
    ResetRecorder device;
    // Locals go in reverse order, so the world is torn down first, then this installation, and the
    // device last; the device has to be declared before both.
    ScopedDevice scoped(device);
    // The initialisation vector and the key are static and may still be set by an earlier test.
    // Emptied here, they make IsReady() below prove that this start-up filled them.
    SaveCipher::iv.clear();
    SaveCipher::key.clear();
    LoadingTestWorld world;
    // Opening the scene runs the creation step; the start step waits for the first frame.
    // Everything checked before RunFrames(1) is therefore the work of creation.
    world.driver.Open(LoadingScene::kName);
    MasterGameData* data = MasterGameData::It();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->LoadError().empty()) << data->LoadError();
    EXPECT_EQ(data->nextSceneName, "TitleScene");
    EXPECT_TRUE(data->loadOnAnimation);
    EXPECT_FALSE(data->DungeonCreateFlag || data->dmganmPreLoad || data->flag_zenmetsu);
    EXPECT_TRUE(data->font_pixel.pointFiltering);
    EXPECT_NE(data->GetIBD("cookie"), nullptr);
    EXPECT_EQ(data->GetDfd().size(), 15u);
    // The cast turns the pointer into one to the GameDataLookup base, so both sides are addresses
    // of the same kind of object.
    EXPECT_EQ(&GameDataLookup::Current(), static_cast<const GameDataLookup*>(data));
    EXPECT_TRUE(SaveCipher::IsReady());
    // Comparing the whole vector checks two things at once: there was exactly one reset, and it
    // asked for 1024 samples.
    EXPECT_EQ(device.resets, std::vector<int>{1024});  // the desktop's audio reset

    // Set to true first, so that the false after one frame can only come from that frame and not
    // from a default.
    data->canTouch = true;
    world.driver.RunFrames(1);
    EXPECT_FALSE(data->IsCanTouch());  // the start step locks touches
    EXPECT_EQ(data->Ads(), nullptr);   // no advertisements on the desktop
    // With no advertisement object both calls must simply return; coming through them is the whole
    // check.
    data->ShowAD();
    data->HideAD();
}

TEST(MasterGameData, ABrokenTableStopsStartUpWithTheTableNamed) {
    LoadingTestWorld world;
    // A scene of its own, because the broken table has to be in place before the component reads
    // its tables. The test relies on the creation step running after this builder has set ta_ebd.
    world.driver.OpenBuilt("Broken", [](engine::Scene& scene) {
        auto& data = scene.CreateObject("MasterGameData").AddComponent<MasterGameData>();
        // A header and one row of just two fields, which the enemy table's reader must refuse.
        data.ta_ebd = std::make_shared<engine::TextAsset>(engine::TextAsset{"enemydata", "data/enemydata", "header\nonly,two"});
    });
    MasterGameData* data = MasterGameData::It();
    ASSERT_NE(data, nullptr);
    EXPECT_NE(data->LoadError().find("data/enemydata"), std::string::npos) << data->LoadError();
    EXPECT_TRUE(engine::MainLoop::QuitRequested());
    EXPECT_EQ(engine::MainLoop::ExitCode(), 1);  // the program reports the failure
    // The item table itself was not broken, yet "cookie" is absent: one faulty table means that
    // none is offered.
    EXPECT_EQ(data->GetIBD("cookie"), nullptr);  // nothing half-read
    // A failed instance must not become the lookup that the rest of the game asks.
    EXPECT_NE(&GameDataLookup::Current(), static_cast<const GameDataLookup*>(data));
    bool logged = false;
    // rfind with position 0 matches at the start of the line only, so it is a "starts with" test.
    // One and the same line has to carry the prefix and the table's name.
    for (const auto& line : world.logs) logged = logged || (line.rfind("master data: ", 0) == 0 && line.find("data/enemydata") != std::string::npos);
    EXPECT_TRUE(logged);
}

TEST(MasterGameData, WithoutTheSaveCipherStartUpStopsWithOneLineNamingTheSettingAndLeavesTheSave) {
    struct Case {
        const char* setting;
        std::optional<std::string> value;
        std::string fault;
    };
    // Two settings are taken out and the third is kept with a text that holds a space and "!",
    // neither of which is in the Base64 alphabet. Each fault must name its own setting.
    const Case cases[] = {
        {SaveCipherSetup::kKeyBlobSetting, std::nullopt, "settings: \"hiddenTextKeyBlob\" is missing"},
        {SaveCipherSetup::kIvSetting, std::nullopt, "settings: \"saveCipherIvBlock\" is missing"},
        {SaveCipherSetup::kKeySetting, "not base64!", "settings: \"saveCipherKeyBlock\" is not Base64"},
    };
    for (const Case& c : cases) {
        LoadingTestWorld world;
        // The save of an earlier run, written with the shipped cipher.
        ASSERT_TRUE(SaveCipherSetup::Run(engine::Settings::Current(), true));
        const std::filesystem::path folder = engine::Platform::PersistentDataPath();
        {
            // The inner block ends the file object before the folder is read, so whatever it still
            // does on destruction is already part of the snapshot.
            SaveDataBase file(folder.string(), engine::Platform::CompanyName());
            file.SetInt("money", 77);
            file.Save();
        }
        // Taken after the save and before the faulty start-up, so any file written, changed, added
        // or removed by that start-up shows as a difference.
        const auto before = Contents(folder);
        SaveCipher::iv.clear();  // as in a fresh run of the program
        SaveCipher::key.clear();
        ShippedSettingsWith(c.setting, c.value);

        world.driver.Open(LoadingScene::kName);
        // Five frames give a game that wrongly carried on the chance to leave the loading scene or
        // to write something.
        world.driver.RunFrames(5);
        // The whole list is compared, so a second message caused by the first fault would fail the
        // test as well.
        EXPECT_EQ(world.problems,
                  std::vector<std::string>{c.fault + "; the save cipher cannot be set up, so the game stops"});
        EXPECT_TRUE(engine::MainLoop::QuitRequested());
        EXPECT_EQ(engine::MainLoop::ExitCode(), 1);
        EXPECT_EQ(world.driver.ActiveSceneName(), "LoadingScene");  // not one frame was played
        EXPECT_EQ(Contents(folder), before) << c.setting;
    }
}

TEST(MasterGameData, LoadNextSceneGoesThroughTheLoadingSceneAtTheEndOfTheFrame) {
    LoadingTestWorld world;
    ASSERT_TRUE(world.StartAndReach("TitleScene"));
    MasterGameData* data = MasterGameData::It();

    // Asked for inside a frame: the title stays until that frame has ended.
    struct Asker : engine::Component {
        // The name is stored in the test and not in the component, whose scene has been replaced
        // by the time the test looks at it.
        explicit Asker(std::string& seen) : seenAfter(seen) {}
        std::string& seenAfter;
        void OnUpdate() override {
            MasterGameData::It()->LoadNextScene("ZukanScene", true);
            // Read in the same update as the request: a switch made on the spot would show here as
            // another scene's name.
            seenAfter = Scenes().ActiveScene()->Name();
            // Switched off after one update, so the request is made once.
            SetEnabled(false);
        }
    };
    std::string seenAfter;
    world.driver.Scenes().ActiveScene()->CreateObject("Asker").AddComponent<Asker>(seenAfter);
    world.driver.RunFrames(1);
    EXPECT_EQ(seenAfter, "TitleScene");
    EXPECT_EQ(world.driver.ActiveSceneName(), "LoadingScene");
    EXPECT_TRUE(world.driver.IsActive("Canvas/sheet"));
    EXPECT_EQ(data->nextSceneName, "ZukanScene");
    ASSERT_TRUE(world.driver.RunUntil([&] { return world.driver.ActiveSceneName() == "ZukanScene"; }, 10));
    EXPECT_EQ(world.driver.TextOf("Canvas/SceneName"), PlaceholderScene::Caption("ZukanScene"));
}

TEST(MasterGameData, LeavingTheRunTakesItsLookupAway) {
    const GameDataLookup* before = &GameDataLookup::Current();
    {
        LoadingTestWorld world;
        world.driver.Open(LoadingScene::kName);
        // While the world lives, its master data is the current lookup, which is why the address
        // differs from the one noted before.
        EXPECT_NE(&GameDataLookup::Current(), before);
    }
    // Current() still has to give a usable object after the world is gone, and that one knows no
    // items.
    EXPECT_EQ(GameDataLookup::Current().GetIBD("cookie"), nullptr);
}
