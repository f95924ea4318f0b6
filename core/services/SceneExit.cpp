/*
 * Hands the closing step to the fader, or runs it at once without one; either way the music fade
 * is requested afterwards.
 */
#include "core/services/SceneExit.h"

#include <utility>

#include "core/services/FadeController.h"
#include "core/services/SoundManager.h"

void SceneExit::Run(std::function<void()> whenCovered, float fadeSeconds, float musicFadeSpeed) {
    if (FadeController* fade = FadeController::Find())
        fade->SceneChangeFade(std::move(whenCovered), engine::Color::Black(), fadeSeconds);
    else
        whenCovered();
    if (SoundManager* sound = SoundManager::Find()) sound->FadeOutBGM(musicFadeSpeed);
}
