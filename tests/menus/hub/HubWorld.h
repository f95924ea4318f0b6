// A headless scene with the menu hub and its twelve windows as MenuWindows builds them, over
// a new game's player state on the save store of the driver's folder (with a test cipher, so
// that the settings window can write the file), the scene's message box, and a sound manager
// whose effect clips are short silent recordings, so that the effects played can be heard.
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/data/GameDataLookup.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveCipher.h"
#include "core/save/SaveData.h"
#include "core/services/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/res/AudioClip.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/hub/MenuWindows.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Window_info.h"
#include "menus/kit/WindowCore.h"
#include "menus/kit/WindowSkin.h"
#include "support/HeadlessDriver.h"
#include "support/SilentWav.h"

class HubWorld {
public:
    static constexpr const char* kEffects[] = {"pi", "spot", "cancel", "cur"};

    HubWorld() {
        SaveCipher::iv = "iv for the tests";
        SaveCipher::key = "key for tests 16";
        soundRoot_ = std::filesystem::path(driver.DataDir()) / "sounds";
        for (const char* name : kEffects) SilentWav::Write(soundRoot_ / "Audio/SE" / (std::string(name) + ".wav"), 1.0f);
        auto roots = engine::Resources::Current().Roots();
        roots.insert(roots.begin(), soundRoot_);
        engine::Resources::Current().SetRoots(roots);

        data.Load(MasterDataFiles::FromFolder(TORMINAZ_SOURCE_ASSETS));
        SaveData::Configure(driver.DataDir(), "Qev");
        state = std::make_unique<PlayerState>(
            SaveData::Store(), PlayerState::Definitions{&data.GetIbdList(), &data.GetEbd(), &data.GetDfd()});
        state->Load();

        driver.OpenBuilt("DungeonScene", [this](engine::Scene& scene) {
            scene.CreateObject("SoundManager").AddComponent<SoundManager>();
            engine::SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            wim = &WindowSkin::MessageBox(canvas);
            hub = &MenuWindows::Build(canvas, state.get(), wim);
            wim->Object().SetAsLastSibling();
        });
        driver.RunFrames(1);  // the scene starts: the hub takes its windows
        sound = SoundManager::It();
    }
    ~HubWorld() {
        SaveData::Reset();
        auto roots = engine::Resources::Current().Roots();
        std::erase(roots, soundRoot_);
        engine::Resources::Current().SetRoots(roots);
        SaveCipher::iv = savedIv_;
        SaveCipher::key = savedKey_;
    }

    // The effects started since the last look, in the order they took their sources. One
    // frame runs, so that effects asked for between frames play; each is stopped then.
    std::vector<std::string> Heard() {
        driver.RunFrames(1);
        std::vector<std::string> names;
        for (engine::AudioSource* source : sound->seSources) {
            if (!source->IsPlaying()) continue;
            names.push_back(source->clip->name);
            source->Stop();
        }
        return names;
    }

    std::filesystem::path SaveFile() const {
        return std::filesystem::path(driver.DataDir()) / (std::string("Qev") + SaveDataBase::kFileNameSuffix);
    }

    static glm::vec2 Position(const WindowCore& window) { return window.rect->LocalPosition(); }
    static bool IsOn(const WindowCore& window) { return window.rect->Object().ActiveSelf(); }

    std::vector<std::string> problems;  // the warnings and errors logged
    HeadlessDriver driver;
    MasterDataTables data;
    GameDataLookup::Scoped lookup{data};
    std::unique_ptr<PlayerState> state;
    Window_info* wim = nullptr;
    MenusManager* hub = nullptr;
    SoundManager* sound = nullptr;

private:

    std::string savedIv_ = SaveCipher::iv;
    std::string savedKey_ = SaveCipher::key;
    std::filesystem::path soundRoot_;
    engine::ScopedLogSink sink_{[this](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) problems.emplace_back(line);
    }};
};
