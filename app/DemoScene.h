// A small scene that shows the main loop running: a ticker that logs once a second.
#pragma once
#include <string>

namespace engine {
class Scene;
}

class DemoScene {
public:
    static constexpr const char* kName = "DemoScene";
    static void Build(engine::Scene& scene);
};
