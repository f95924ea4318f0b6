// The dungeon scene's music and effects by name, through the run's sound manager; silent
// when the scene runs without one (headless worlds that leave it out).
#pragma once
#include <string>

#include "core/services/SoundManager.h"

class SceneSound {
public:
    static constexpr float kMusicFadeIn = 1.5f;
    static constexpr float kMusicFadeOut = 0.6f;

    static void SE(const std::string& name) { SoundManager::Effect(name); }
    static void Music(const std::string& name) {
        if (SoundManager* sound = SoundManager::Find()) sound->PlayBGM(name, kMusicFadeIn);
    }
    static void FadeOutMusic() {
        if (SoundManager* sound = SoundManager::Find()) sound->FadeOutBGM(kMusicFadeOut);
    }
};
