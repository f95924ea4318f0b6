// The loading scene, the game's first scene: it holds the managers that live for the whole
// run (their copies remove themselves on every later visit), the loading sheet and the
// controller that loads the next scene.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Scene;
}

class LoadingScene {
public:
    static constexpr const char* kName = "LoadingScene";
    static constexpr const char* kSheetText = "ロード中…";
    static constexpr const char* kSheetPicture = "image/ui/loading";
    static constexpr float kSheetTextSize = 24.0f;

    // The pictures the sheet shows (its own and the runner's), the first the game shows.
    static std::vector<std::string> SheetPictures();
    // The sheet's text with its size, the first the game shows.
    static std::vector<std::pair<float, std::string>> SheetTexts();

    static void Build(engine::Scene& scene);
};
