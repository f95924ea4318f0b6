// The demonstration scene of the presentation layer: textured blocks of a corridor fading
// into fog, a floating sign that faces the camera, a panel with Japanese text in two
// colours, a button and an HP bar, and a minimap of chips. BuildSized makes a heavier
// version for measuring.
#pragma once
#include <string>

namespace engine {
class Scene;
}

class DemoScene {
public:
    static constexpr const char* kName = "DemoScene";
    // Colours the checks of the picture look for: the text's two colours, the fog's.
    static constexpr unsigned kTextWhite = 0xFFFFFFFFu;
    static constexpr unsigned kTextGold = 0xFFD040FFu;
    static constexpr unsigned kFog = 0x303848FFu;

    static void Build(engine::Scene& scene);
    // About `blocks` blocks and `elements` interface elements.
    static void BuildSized(engine::Scene& scene, int blocks, int elements);
};
