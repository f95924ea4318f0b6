// Screen fades of one scene: a full-screen cover image on the same object whose opacity
// changes by a fixed step every frame, to cover the screen before a scene change or to
// uncover it when a scene opens, calling the caller's function once when the fade ends.
// Fades are counted in frames, so one lasts about seconds x 60 frames.
#pragma once
#include <functional>
#include <string_view>

#include "core/services/SceneSingleton.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
}  // namespace engine

enum class FadeState { WAIT = 0, MAIN = 1 };
inline std::string_view StateName(FadeState s) { return s == FadeState::WAIT ? "WAIT" : "MAIN"; }

class FadeController : public SceneSingleton<FadeController> {
public:
    FadeState state = FadeState::MAIN;
    std::function<void()> DFUNC;
    float alphaStep = 1.0f / 60.0f;
    float baseColor[3] = {0.0f, 0.0f, 0.0f};
    float alpha = 0.0f;
    bool FadeOuting = false;
    bool FadeIning = false;
    engine::RectTransform* rect = nullptr;
    bool fadeDone = false;
    engine::Image* image = nullptr;

    // Covers the screen over `seconds`, then calls `function`.
    void SceneChangeFade(std::function<void()> function, engine::Color color, float seconds);
    // Uncovers a fully covered screen over `seconds`, then calls `function`.
    void SceneStartFadeIn(std::function<void()> function, engine::Color color, float seconds);

    // The opacity change per frame of a fade of that many seconds.
    static float StepFor(float seconds);
    // A scene's fader on its cover, "image" under the canvas: a full-screen black image,
    // clear and switched off until a fade runs. Built last, so that it covers everything.
    static FadeController& Build(engine::SceneObject& canvas);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Begin(std::function<void()> function, engine::Color color, float seconds, float startAlpha);
    void ShowCover(float opacity);
};
