// Music and sound effects by clip name, for the whole run: one looping music source that
// fades the playing track out before the next one starts, and ten effect sources, each
// playing one effect at a time. Every clip of the music and effect folders is loaded once,
// at creation.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/SceneSingleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class SoundManager : public SceneSingleton<SoundManager> {
public:
    static constexpr const char* kBgmFolder = "Audio/BGM";
    static constexpr const char* kSeFolder = "Audio/SE";
    static constexpr int kSeSourceCount = 10;

    float fadeSpeed = 0.9f;
    std::string nextBgmName;
    bool isFadingOut = false;
    engine::AudioSource* bgmSource = nullptr;
    std::vector<engine::AudioSource*> seSources;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> bgmClips;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> seClips;

    // Starts the named music, fading the playing one out first when another is playing.
    void PlayBGM(const std::string& name, float speed);
    void FadeOutBGM(float speed);
    void StopBGM();
    // Plays the named effect after `delaySeconds`.
    void PlaySE(const std::string& name, float delaySeconds);
    // Plays the named effect now through the run's sound manager; nothing when the scene runs
    // without one (headless worlds that leave it out).
    static void Effect(const std::string& name);
    // The delayed play of one scheduled effect: on the first free effect source, or dropped.
    void PlayPendingSE(const std::string& name);
    void ChangeVolume(float bgmVolume, float seVolume);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // The music volume of the player's settings.
    float SettingsBgmVolume() const;
};
