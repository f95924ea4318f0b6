// The loading scene, the game's first scene: it holds the managers that live for the whole
// run (their copies remove themselves on every later visit), the loading sheet and the
// controller that loads the next scene.
#pragma once
#include <string>
#include <vector>

namespace engine {
class Scene;
}

class LoadingScene {
public:
    static constexpr const char* kName = "LoadingScene";
    static constexpr const char* kSheetText = "ロード中…";
    static constexpr const char* kSheetPicture = "image/ui/loading";

    // The pictures the sheet shows (its own and the runner's), the first the game shows.
    static std::vector<std::string> SheetPictures();

    static void Build(engine::Scene& scene);
};
