// Builds "ZukanScene", the encyclopedia: a camera, the title's backdrop dimmed, the main
// sheet (enemy list, item list, back), the enemy and item list sheets (six rows and the page
// controls on the left, the detail on the right, the enemy's picture above its detail), the
// scene's manager and the fader. Nothing the sheets show runs into the bottom-right corner,
// where the banner advertisement stands.
#pragma once
#include <glm/vec2.hpp>

#include "scenes/encyclopedia/ZukanSceneManager.h"

namespace engine {
class Scene;
}

class ZukanScene {
public:
    static constexpr const char* kName = "ZukanScene";
    static constexpr const char* kMainWindow = "ZukanMainWindow";
    static constexpr const char* kEnemyWindow = "Zukan_EnemyWindow";
    static constexpr const char* kItemWindow = "Zukan_ItemWindow";

    // The detail texts' boxes and line spacing, and the box the enemy picture stays inside,
    // in canvas units.
    static constexpr glm::vec2 kEnemyDetailSize{520.0f, 206.0f};
    static constexpr glm::vec2 kItemDetailSize{520.0f, 430.0f};
    static constexpr glm::vec2 kPictureArea{520.0f, 222.0f};
    static constexpr float kDetailLineSpacing = 0.8f;
    // A list row, and the box of its caption inside it.
    static constexpr glm::vec2 kRowSize{356.0f, 44.0f};
    static constexpr float kRowInset = 10.0f;
    static constexpr glm::vec2 kRowCaptionSize{kRowSize.x - 2.0f * kRowInset, kRowSize.y};

    // The scene over the run's master data and progress, or over what `sources` gives.
    static void Build(engine::Scene& scene) { Build(scene, {}); }
    static void Build(engine::Scene& scene, const ZukanSceneManager::Sources& sources);
};
