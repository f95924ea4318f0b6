#include "app/GameScenes.h"

#include "app/DemoScene.h"
#include "engine/core/SceneManager.h"

std::string GameScenes::RegisterAll(engine::SceneManager& scenes) {
    scenes.Register(DemoScene::kName, DemoScene::Build);
    return DemoScene::kName;
}
