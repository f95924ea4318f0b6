// The loading scene, the game's first scene: it holds the managers that live for the whole
// run (their copies remove themselves on every later visit), the loading sheet and the
// controller that loads the next scene.
#pragma once

namespace engine {
class Scene;
}

class LoadingScene {
public:
    static constexpr const char* kName = "LoadingScene";
    static constexpr const char* kSheetText = "ロード中…";

    static void Build(engine::Scene& scene);
};
