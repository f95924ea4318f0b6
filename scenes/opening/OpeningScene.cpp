/*
 * Sets up the opening's camera and canvas, filling the canvas with the backdrop, then the event
 * window, then the fader, and gives the window to the scene's manager.
 */
#include "scenes/opening/OpeningScene.h"

#include "core/services/CameraAspect.h"
#include "core/services/FadeController.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "menus/event/EventWindowLayout.h"
#include "scenes/opening/OpeningSceneManager.h"
#include "scenes/title/TitleScene.h"

void OpeningScene::Build(engine::Scene& scene) {
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>().background = engine::Color::Black();
    camera.AddComponent<CameraAspect>();

    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    // The title's backdrop, dimmed, so that the story reads as told before the journey.
    TitleScene::Backdrop(canvas, engine::Color{0.45f, 0.45f, 0.55f, 1.0f}, engine::Color{0.05f, 0.05f, 0.08f, 1.0f});

    auto& manager = scene.CreateObject("OpeningSceneManager").AddComponent<OpeningSceneManager>();
    // The window is built under the canvas; the manager only keeps its address, so it must not use
    // it after the canvas is gone.
    manager.evwc = &EventWindowLayout::Build(canvas);
    FadeController::Build(canvas);
}
