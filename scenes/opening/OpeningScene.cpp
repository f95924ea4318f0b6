#include "scenes/opening/OpeningScene.h"

#include "core/services/CameraAspect.h"
#include "core/services/FadeController.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/res/Resources.h"
#include "engine/res/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/event/EventWindowLayout.h"
#include "scenes/opening/OpeningSceneManager.h"

void OpeningScene::Build(engine::Scene& scene) {
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>().background = engine::Color::Black();
    camera.AddComponent<CameraAspect>();

    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& back = canvas.CreateChild("Backdrop");
    back.AddComponent<engine::RectTransform>(glm::vec2{0.0f, 0.0f}).SetStretch(true);
    auto& image = back.AddComponent<engine::Image>();
    image.raycastTarget = false;
    image.color = engine::Color{0.05f, 0.05f, 0.08f, 1.0f};
    if (engine::Resources::Current().Resolve(kBackdrop, {".png"})) {
        image.sprite = engine::Sprites::Load(kBackdrop);
        // Dimmed, so that the story reads as told before the journey.
        image.color = engine::Color{0.45f, 0.45f, 0.55f, 1.0f};
    }

    auto& manager = scene.CreateObject("OpeningSceneManager").AddComponent<OpeningSceneManager>();
    manager.evwc = &EventWindowLayout::Build(canvas);
    FadeController::Build(canvas);
}
