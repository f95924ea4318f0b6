// Builds the party panels of the dungeon screen under a canvas: three panels along the bottom,
// "svm0", "svm1" and "svm2" (party slots 0 to 2), and after them "HPTexManager", the pool of
// floating numbers, drawn over the panels. Each panel root takes presses (an engine button
// without a listener, for the scene to bind) and moves only by its place; its animations
// move and tint its "Body":
//
//   svmN                 the panel (rectangle, animator, button, StatusVisualManager)
//     Body               background, the part the panel's clips shake, sink and tint
//       Face             the member's face
//       Badst0..3        the ailment icon places, packed from the left
//       HPText           "hp/max"
//       HPBar            the HP bar (slider) with its "Back" and "Fill"
//       Highlight        the highlight frame with its pulse
//     Balloon            the talk balloon above the panel, with its "Text"
//
// The clips are built here: the panel's "idle" (at rest), "stay" (settles into place), "dmg"
// (a shake and a red flash), "dead" (sinks and darkens), "deading" (already down); the
// highlight's pulse on "reset"; the balloon's "move" (pops up, stays about two seconds, fades
// out, then switches itself off). A fallen panel stays down through a later "dmg" or "dead"
// and rises only on "stay".
#pragma once
#include <array>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/AnimationClip.h"

namespace engine {
class SceneObject;
}
class HPTexManager;
class PlayerState;
class StatusVisualManager;

class PartyPanels {
public:
    static constexpr int kPanels = 3;
    static constexpr const char* kPanelPrefix = "svm";
    static constexpr const char* kNumbersName = "HPTexManager";
    static constexpr glm::vec2 kPanelSize{240.0f, 128.0f};
    // Wide enough for two lines of ten characters: the longest talk lines have nineteen.
    static constexpr glm::vec2 kBalloonSize{264.0f, 96.0f};
    static constexpr float kTextSize = 24.0f;
    // How far a fallen panel has sunk, and how dark it is then.
    static constexpr float kDownDepth = -10.0f;
    static constexpr float kDownShade = 0.4f;

    struct Built {
        std::array<StatusVisualManager*, kPanels> svm{};
        HPTexManager* hpTex = nullptr;
    };

    // The panels of the given player state (the master player data's when none) and the
    // number pool, under `canvas`. The number template must be registered.
    static Built Build(engine::SceneObject& canvas, PlayerState* player = nullptr);

    // "svm0" .. "svm2".
    static std::string PanelName(int slot);
    // A panel's local position from the canvas centre.
    static glm::vec2 PanelPosition(int slot);

    static std::shared_ptr<const engine::AnimationClip> IdleClip();
    static std::shared_ptr<const engine::AnimationClip> StayClip();
    static std::shared_ptr<const engine::AnimationClip> DmgClip();
    static std::shared_ptr<const engine::AnimationClip> DeadClip();
    static std::shared_ptr<const engine::AnimationClip> DeadingClip();
    static std::shared_ptr<const engine::AnimationClip> PulseClip();
    static std::shared_ptr<const engine::AnimationClip> BalloonClip();

private:
    static StatusVisualManager& BuildPanel(engine::SceneObject& canvas, int slot, PlayerState* player);
};
