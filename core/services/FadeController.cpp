/*
 * Runs a fade as a change of opacity spread over updates. SceneChangeFade and SceneStartFadeIn
 * store the callback, the starting opacity and the step through Begin, then raise the flag that
 * picks the direction. OnUpdate moves the opacity until it reaches its end, goes to WAIT and calls
 * the callback; the next Begin returns the state to MAIN.
 */
#include "core/services/FadeController.h"

#include <algorithm>
#include <utility>

#include "core/services/StateLog.h"
#include "engine/ui/Image.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

// Half a second is 30 frames, so the step is 1/30.
float FadeController::StepFor(float seconds) {
    const float frames = seconds * 60.0f;
    // A fade of no time (or a negative one) ends on its first frame.
    return frames > 0.0f ? 1.0f / frames : 1.0f;
}

FadeController& FadeController::Build(engine::SceneObject& canvas) {
    engine::SceneObject& fade = canvas.CreateChild("image");
    fade.AddComponent<engine::RectTransform>(glm::vec2{0.0f, 0.0f}).SetStretch(true);
    auto& cover = fade.AddComponent<engine::Image>();
    cover.color = engine::Color::Black().WithAlpha(0.0f);
    cover.SetEnabled(false);
    // Added after the transform and the image, because OnCreate looks both up on this object.
    return fade.AddComponent<FadeController>();
}

void FadeController::OnCreate() {
    if (!ClaimSingleton()) return;
    image = GetComponent<engine::Image>();
    rect = GetComponent<engine::RectTransform>();
    if (image) {
        baseColor[0] = image->color.r;
        baseColor[1] = image->color.g;
        baseColor[2] = image->color.b;
        alpha = image->color.a;
    } else {
        engine::Log::Error("FadeController: " + Object().Path() + " has no cover image; fades only count their frames");
    }
    fadeDone = false;
    state = FadeState::MAIN;
}

void FadeController::Begin(std::function<void()> function, engine::Color color, float seconds, float startAlpha) {
    DFUNC = std::move(function);
    if (image) image->color = color.WithAlpha(startAlpha);
    alpha = startAlpha;
    fadeDone = false;
    StateLog::Set("FadeController", state, FadeState::MAIN);
    alphaStep = StepFor(seconds);
}

void FadeController::SceneChangeFade(std::function<void()> function, engine::Color color, float seconds) {
    Begin(std::move(function), color, seconds, 0.0f);
    FadeOuting = true;
}

void FadeController::SceneStartFadeIn(std::function<void()> function, engine::Color color, float seconds) {
    Begin(std::move(function), color, seconds, 1.0f);
    FadeIning = true;
}

void FadeController::ShowCover(float opacity) {
    if (rect) rect->SetLocalPosition({0.0f, 0.0f});
    if (!image) return;
    image->SetEnabled(true);
    image->color = engine::Color{baseColor[0], baseColor[1], baseColor[2], opacity};
}

void FadeController::OnUpdate() {
    // In WAIT nothing is touched, so a screen that was covered stays covered until another fade
    // begins.
    if (state != FadeState::MAIN) return;
    const char* ended = "";  // for the log
    if (FadeIning) {
        // The clamp makes the opacity land on exactly 0, which the equality test below relies on;
        // the other direction does the same at 1. With a step of 0.4, covering goes 0.4, 0.8, 1.
        alpha = std::max(alpha - alphaStep, 0.0f);
        ShowCover(alpha);
        if (alpha == 0.0f) {
            FadeIning = false;
            if (image) image->SetEnabled(false);
            fadeDone = true;
            ended = "faded in";
        }
    }
    if (FadeOuting) {
        alpha = std::min(alpha + alphaStep, 1.0f);
        ShowCover(alpha);
        if (alpha == 1.0f) {
            FadeOuting = false;
            fadeDone = true;
            ended = "covered";
        }
    }
    if (fadeDone) {
        // The flag and the state are settled before the callback runs. Done afterwards, they would
        // put a fade started by the callback straight into WAIT, and it would never move.
        fadeDone = false;
        StateLog::Set("FadeController", state, FadeState::WAIT, ended);
        // The function may start the next fade; it runs from a copy so that it may replace itself.
        std::function<void()> done = DFUNC;
        if (done) done();
    }
}
