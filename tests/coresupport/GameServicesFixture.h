// What a headless scene test of the game needs around its scene: the save store in the
// driver's folder with a test cipher (so that the file can be written), the shipped tables,
// a new game's player state on that store, and silent effect clips under the given names
// first among the asset roots, so that a sound manager in the scene plays them and the test
// can hear which effects started. Everything is put back when the fixture ends.
#pragma once
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/data/GameDataLookup.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveCipher.h"
#include "core/save/SaveData.h"
#include "core/save/SaveDataBase.h"
#include "core/services/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/res/AudioClip.h"
#include "engine/res/AudioClips.h"
#include "engine/res/Resources.h"
#include "support/HeadlessDriver.h"
#include "support/SilentWav.h"

class GameServicesFixture {
public:
    // `before` edits the save store before the game is read from it (a damaged save).
    GameServicesFixture(HeadlessDriver& driver, std::initializer_list<const char*> effects,
                        const std::function<void(SaveDataBase&)>& before = {})
        : driver_(driver) {
        SaveCipher::iv = "iv for the tests";
        SaveCipher::key = "key for tests 16";
        soundRoot_ = std::filesystem::path(driver.DataDir()) / "sounds";
        for (const char* name : effects) SilentWav::Write(soundRoot_ / "Audio/SE" / (std::string(name) + ".wav"), 1.0f);
        auto roots = engine::Resources::Current().Roots();
        roots.insert(roots.begin(), soundRoot_);
        engine::Resources::Current().SetRoots(roots);
        // Clips an earlier world of this process left in the cache would stand in for these.
        engine::AudioClips::UnloadUnused();
        data.Load(MasterDataFiles::FromFolder(TORMINAZ_SOURCE_ASSETS));
        SaveData::Configure(driver.DataDir(), "Qev");
        state = std::make_unique<PlayerState>(SaveData::Store(), PlayerState::Definitions::Of(data));
        if (before) before(SaveData::Store());
        state->Load();
    }
    ~GameServicesFixture() {
        SaveData::Reset();
        auto roots = engine::Resources::Current().Roots();
        std::erase(roots, soundRoot_);
        engine::Resources::Current().SetRoots(roots);
        SaveCipher::iv = savedIv_;
        SaveCipher::key = savedKey_;
    }
    GameServicesFixture(const GameServicesFixture&) = delete;
    GameServicesFixture& operator=(const GameServicesFixture&) = delete;

    // The effects started since the last look, in the order they took their sources. One
    // frame runs, so that effects asked for between frames play; each is stopped then.
    std::vector<std::string> Heard() { return HeardIn(driver_); }
    static std::vector<std::string> HeardIn(HeadlessDriver& driver) {
        driver.RunFrames(1);
        std::vector<std::string> names;
        SoundManager* sound = SoundManager::Find();
        if (!sound) return names;
        for (engine::AudioSource* source : sound->seSources) {
            if (!source->IsPlaying()) continue;
            names.push_back(source->clip->name);
            source->Stop();
        }
        return names;
    }

    std::filesystem::path SaveFile() const {
        return std::filesystem::path(driver_.DataDir()) / (std::string("Qev") + SaveDataBase::kFileNameSuffix);
    }

    MasterDataTables data;
    GameDataLookup::Scoped lookup{data};
    std::unique_ptr<PlayerState> state;

private:
    HeadlessDriver& driver_;
    std::string savedIv_ = SaveCipher::iv;
    std::string savedKey_ = SaveCipher::key;
    std::filesystem::path soundRoot_;
};
