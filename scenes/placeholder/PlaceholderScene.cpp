#include "scenes/placeholder/PlaceholderScene.h"

#include "core/data/MasterGameData.h"
#include "core/services/CameraAspect.h"
#include "core/services/FadeController.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowSkin.h"

std::string PlaceholderScene::Caption(const std::string& sceneName) { return sceneName + "\n（準備中）"; }

void PlaceholderScene::Build(engine::Scene& scene) {
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>().background = engine::Color{0.08f, 0.1f, 0.16f, 1.0f};
    camera.AddComponent<CameraAspect>();

    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    WindowSkin::Label(canvas, "SceneName", Caption(scene.Name()), {0.0f, 0.0f}, {800.0f, 200.0f},
                      WindowSkin::kTextSize, engine::TextAnchor::MiddleCenter);

    // Until the title, how-to and encyclopedia scenes stand, their placeholders lead (back)
    // into the dungeon.
    const bool title = scene.Name() == kTitleScene;
    if (title || scene.Name() == kHowtoScene || scene.Name() == kZukanScene) {
        Bt_default& go = WindowSkin::Button(canvas, title ? "bt_start" : kBackButton,
                                            title ? kStartCaption : kBackCaption, {0.0f, -120.0f});
        go.GetComponent<engine::Button>()->AddListener([] {
            if (MasterGameData* data = MasterGameData::It()) data->LoadNextScene("DungeonScene", true);
        });
    }

    FadeController::Build(canvas);
}
