/*
 * Plays music through one source and effects through a pool, from clip maps filled at creation. A
 * change of music takes two steps: PlayBGM notes the wanted name, and OnUpdate lowers the volume
 * frame by frame, stops the source and calls PlayBGM again, which now finds the source idle and
 * starts the clip. Effects are scheduled first and look for a free source when their time comes.
 */
#include "core/services/SoundManager.h"

#include "core/player/MasterPlayerData.h"
#include "engine/audio/AudioSource.h"
#include "engine/res/AudioClip.h"
#include "engine/res/AudioClips.h"

float SoundManager::SettingsBgmVolume() const {
    const MasterPlayerData* player = MasterPlayerData::Find();
    // Without player data the default step is used, and Find keeps that case out of the error log.
    return player ? player->GetVol_BGM() : PlayerState::VolumeOfStep(PlayerState::kDefaultVolume);
}

namespace {

// Every clip of a folder by its asset name; a later clip of the same name replaces an
// earlier one.
std::map<std::string, std::shared_ptr<engine::AudioClip>> LoadFolder(std::string_view folder) {
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
    for (auto& clip : engine::AudioClips::LoadAll(folder)) clips[clip->name] = clip;
    return clips;
}

}  // namespace

void SoundManager::OnCreate() {
    // A duplicate leaves here, before it is kept across loads or given any sources.
    if (!ClaimSingleton()) return;
    Object().KeepAcrossLoads();

    const MasterPlayerData* player = MasterPlayerData::Find();
    const float seVolume = player ? player->GetVol_SE() : PlayerState::VolumeOfStep(PlayerState::kDefaultVolume);
    bgmSource = &AddComponent<engine::AudioSource>();
    bgmSource->loop = true;
    bgmSource->SetVolume(SettingsBgmVolume());
    seSources.clear();
    for (int i = 0; i < kSeSourceCount; ++i) {
        auto& source = AddComponent<engine::AudioSource>();
        source.SetVolume(seVolume);
        seSources.push_back(&source);
    }

    bgmClips = LoadFolder(kBgmFolder);
    seClips = LoadFolder(kSeFolder);
}

void SoundManager::PlayBGM(const std::string& name, float speed) {
    auto it = bgmClips.find(name);
    if (it == bgmClips.end()) {
        engine::Log::Error(name + "という名前のBGMがありません");
        return;
    }
    if (!bgmSource) return;
    if (!bgmSource->IsPlaying()) {
        // When OnUpdate makes this call, name refers to nextBgmName itself, so the clear empties
        // both; from here on only the iterator found above may be used.
        nextBgmName.clear();
        bgmSource->clip = it->second;
        bgmSource->Play();
        return;
    }
    const engine::AudioClip* playing = bgmSource->PlayingClip();
    if (playing && playing->name == name) return;
    nextBgmName = name;
    fadeSpeed = speed;
    isFadingOut = true;
}

void SoundManager::FadeOutBGM(float speed) {
    fadeSpeed = speed;
    isFadingOut = true;
}

void SoundManager::StopBGM() {
    if (bgmSource) bgmSource->Stop();
}

void SoundManager::OnUpdate() {
    if (!isFadingOut || !bgmSource) return;
    // The speed is the volume lost per unit of DeltaTime: at 0.9, a volume of 0.45 is gone after
    // 0.5.
    const float volume = bgmSource->Volume() - DeltaTime() * fadeSpeed;
    if (volume > 0.0f) {
        bgmSource->SetVolume(volume);
        return;
    }
    bgmSource->Stop();
    // Restored only after the stop, so the old track is not heard at full volume again and the
    // next one starts at the level of the settings.
    bgmSource->SetVolume(SettingsBgmVolume());
    isFadingOut = false;
    if (!nextBgmName.empty()) PlayBGM(nextBgmName, fadeSpeed);
}

void SoundManager::PlaySE(const std::string& name, float delaySeconds) {
    // Checked when the effect is requested, so an unknown name is logged at once and not after the
    // delay.
    if (seClips.find(name) == seClips.end()) {
        engine::Log::Error(name + "という名前のSEがありません");
        return;
    }
    // Each scheduled play carries its own name, so plays of different effects in one frame
    // never stand in for each other.
    Invoke("PlayPendingSE", delaySeconds, [this, name] { PlayPendingSE(name); });
}

void SoundManager::PlayPendingSE(const std::string& name) {
    auto it = seClips.find(name);
    if (it == seClips.end()) return;
    for (engine::AudioSource* source : seSources) {
        if (source->IsPlaying()) continue;
        source->clip = it->second;
        source->loop = false;
        source->Play();
        return;
    }
}

void SoundManager::ChangeVolume(float bgmVolume, float seVolume) {
    if (bgmSource) bgmSource->SetVolume(bgmVolume);
    for (engine::AudioSource* source : seSources) source->SetVolume(seVolume);
}

void SoundManager::Effect(const std::string& name) {
    if (SoundManager* sound = Find()) sound->PlaySE(name, 0.0f);
}
