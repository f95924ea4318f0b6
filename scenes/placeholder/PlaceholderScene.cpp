/*
 * Builds a camera, a canvas with one centred caption, and a fader, with no controller of its own.
 */
#include "scenes/placeholder/PlaceholderScene.h"

#include "core/services/CameraAspect.h"
#include "core/services/FadeController.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "menus/kit/WindowSkin.h"

// For "DungeonScene" the caption is that name, with the fixed note on a second line.
std::string PlaceholderScene::Caption(const std::string& sceneName) { return sceneName + "\n（準備中）"; }

void PlaceholderScene::Build(engine::Scene& scene) {
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>().background = engine::Color{0.08f, 0.1f, 0.16f, 1.0f};
    camera.AddComponent<CameraAspect>();

    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    WindowSkin::Label(canvas, "SceneName", Caption(scene.Name()), {0.0f, 0.0f}, {800.0f, 200.0f},
                      WindowSkin::kTextSize, engine::TextAnchor::MiddleCenter);

    // Built after the label so that its cover is drawn over the text.
    FadeController::Build(canvas);
}
