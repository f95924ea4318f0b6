#include "scenes/placeholder/PlaceholderScene.h"

#include "core/services/CameraAspect.h"
#include "core/services/FadeController.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

std::string PlaceholderScene::Caption(const std::string& sceneName) { return sceneName + "\n（準備中）"; }

void PlaceholderScene::Build(engine::Scene& scene) {
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>().background = engine::Color{0.08f, 0.1f, 0.16f, 1.0f};
    camera.AddComponent<CameraAspect>();

    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& label = canvas.CreateChild("SceneName");
    label.AddComponent<engine::RectTransform>(glm::vec2{800.0f, 200.0f});
    auto& text = label.AddComponent<engine::Text>(Caption(scene.Name()), 24.0f);
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.raycastTarget = false;

    // The cover of this scene's fades, clear and switched off until a fade runs; named as
    // the fader's field for it.
    engine::SceneObject& fade = canvas.CreateChild("image");
    fade.AddComponent<engine::RectTransform>(glm::vec2{0.0f, 0.0f}).SetStretch(true);
    auto& cover = fade.AddComponent<engine::Image>();
    cover.color = engine::Color::Black().WithAlpha(0.0f);
    cover.SetEnabled(false);
    fade.AddComponent<FadeController>();
}
