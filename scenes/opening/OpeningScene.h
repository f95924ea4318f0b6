// Builds "OpeningScene": a camera, the title backdrop darkened behind the story, the event
// talk window, the opening's manager and the scene's fader.
#pragma once

namespace engine {
class Scene;
}

class OpeningScene {
public:
    static constexpr const char* kName = "OpeningScene";

    static void Build(engine::Scene& scene);
};
