/*
 * Hands the scene manager a name and a builder function for each scene, after the templates are
 * registered, and returns the name to open first. Nothing is opened here: the caller passes that
 * name to LoadScene afterwards.
 */
#include "app/GameScenes.h"

#include "app/DemoScene.h"
#include "dungeon/walking/DungeonScene.h"
#include "scenes/encyclopedia/ZukanScene.h"
#include "scenes/howto/HowtoScene.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/opening/OpeningScene.h"
#include "scenes/title/TitleScene.h"
#include "engine/core/SceneManager.h"
#include "scenes/templates/GameTemplates.h"

std::string GameScenes::RegisterAll(engine::SceneManager& scenes, bool demo) {
    GameTemplates::RegisterAll();
    scenes.Register(DemoScene::kName, DemoScene::Build);
    scenes.Register(LoadingScene::kName, LoadingScene::Build);
    scenes.Register(HowtoScene::kName, HowtoScene::Build);
    scenes.Register(ZukanScene::kName, [](engine::Scene& scene) { ZukanScene::Build(scene); });
    scenes.Register(TitleScene::kName, [](engine::Scene& scene) { TitleScene::Build(scene); });
    scenes.Register(OpeningScene::kName, OpeningScene::Build);
    // The lambda calls Build with the scene alone; a bare function pointer would not carry any
    // default arguments.
    scenes.Register(DungeonScene::kName, [](engine::Scene& scene) { DungeonScene::Build(scene); });
    return demo ? DemoScene::kName : LoadingScene::kName;
}
