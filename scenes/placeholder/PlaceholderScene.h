// A plain stand-in for a scene, for tests of scene changes that need the target to arrive
// somewhere light: a camera, a fader and a text that says which scene it is.
#pragma once
#include <string>

namespace engine {
class Scene;
}

class PlaceholderScene {
public:
    // Builds the stand-in of the scene named like `scene`.
    static void Build(engine::Scene& scene);
    // The text the placeholder shows.
    static std::string Caption(const std::string& sceneName);
};
