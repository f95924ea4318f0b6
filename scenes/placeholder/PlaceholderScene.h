// A plain scene for a scene whose own content is not there yet: a camera, a fader and a
// text that says which scene it is, so that scene changes already arrive somewhere. The
// title's placeholder also has a start button that leads into the dungeon, and those of the
// how-to and encyclopedia scenes a button back to it.
#pragma once
#include <string>

namespace engine {
class Scene;
}

class PlaceholderScene {
public:
    static constexpr const char* kTitleScene = "TitleScene";
    static constexpr const char* kHowtoScene = "HowtoScene";
    static constexpr const char* kZukanScene = "ZukanScene";
    static constexpr const char* kStartCaption = "はじめる";
    static constexpr const char* kBackButton = "bt_back";
    static constexpr const char* kBackCaption = "もどる";

    // Builds the placeholder of the scene named like `scene`.
    static void Build(engine::Scene& scene);
    // The text the placeholder shows.
    static std::string Caption(const std::string& sceneName);
};
