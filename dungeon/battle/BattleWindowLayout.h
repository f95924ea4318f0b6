// Builds the battle window of the dungeon scene under a canvas and binds its controls:
//
//   BattleWindow          the window over the whole canvas (rectangle, BattleManager)
//     BackPanel           the tinted background behind the enemies
//     EnemySlot0..2       the enemy slots (EnemyClass), left, middle, right
//       enemyN            the enemy's picture: a tap picks the enemy (button "enemyN")
//       HPBar             the HP bar (slider) with its "Back" and "Fill"
//       Badst0..3         the ailment icon places, packed from the left
//     CommandSheet        the command sheet, parked out of view between turns
//       PanelSmall        its small background
//       PanelBig          its wide background
//       bt_attack, bt_guard, bt_item, bt_status, bt_escape   the five commands
//     bt_cancel           cancels an enemy pick, at the right above the menu buttons
//     Result              the result panel (switched off until a battle ends); a tap closes it
//       Text              the result text
//
// The party panels, the floating numbers and the message box are the scene's own; the battle
// is given them.
//
// The picture stands centred in its slot at its own size (216, bosses 312); the HP bar lies
// across its feet and the icons sit in a row above the bar's left end, both low enough to
// read on either size and high enough to clear the command sheet. The picture's clips:
// "idle" (at rest), "start" (fades in rising), "dmg" (a shake and a red flash), "atk" (a
// lunge down toward the party), "dead" (fades out sinking), then "gone" (invisible, taking
// further hits and lunges, until the next "start").
#pragma once
#include <array>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/ui/AnimationClip.h"

namespace engine {
class SceneObject;
}
class BattleManager;
class HPTexManager;
class SCmng_dungeon;
class StatusVisualManager;
class Window_info;

class BattleWindowLayout {
public:
    static constexpr const char* kRoot = "BattleWindow";
    static constexpr const char* kBackPanel = "BackPanel";
    static constexpr const char* kSlotPrefix = "EnemySlot";
    static constexpr const char* kPicturePrefix = "enemy";
    static constexpr const char* kSheet = "CommandSheet";
    static constexpr const char* kPanelSmall = "PanelSmall";
    static constexpr const char* kPanelBig = "PanelBig";
    static constexpr const char* kCommands[] = {"bt_attack", "bt_guard", "bt_item", "bt_status", "bt_escape"};
    static constexpr const char* kCaptions[] = {"攻撃", "防御", "アイテム", "ステータス", "逃走"};
    static constexpr const char* kCancel = "bt_cancel";
    static constexpr const char* kCancelCaption = "キャンセル";
    static constexpr const char* kResult = "Result";

    // The command sheet, from its centre: two rows (attack, guard, item / status, escape) that
    // fit the small background, so the sheet stays on the canvas under the left panel too.
    static constexpr glm::vec2 kCommandAt[] = {{-96.0f, 24.0f}, {-20.0f, 24.0f}, {76.0f, 24.0f},
                                               {-63.0f, -24.0f}, {71.0f, -24.0f}};
    static constexpr glm::vec2 kCommandSize[] = {{72.0f, 44.0f}, {72.0f, 44.0f}, {112.0f, 44.0f},
                                                 {138.0f, 44.0f}, {122.0f, 44.0f}};
    static constexpr glm::vec2 kSmallPanelSize{276.0f, 104.0f};
    static constexpr glm::vec2 kBigPanelSize{392.0f, 132.0f};
    // The picture's animator states besides the four triggers.
    static constexpr const char* kStateIdle = "idle";
    static constexpr const char* kStateGone = "gone";
    // How far the picture rises in, lunges and sinks.
    static constexpr float kRiseFrom = -30.0f;
    static constexpr float kLungeDepth = -36.0f;
    static constexpr float kSinkDepth = -40.0f;

    static std::shared_ptr<const engine::AnimationClip> IdleClip();
    static std::shared_ptr<const engine::AnimationClip> StartClip();
    static std::shared_ptr<const engine::AnimationClip> DmgClip();
    static std::shared_ptr<const engine::AnimationClip> AtkClip();
    static std::shared_ptr<const engine::AnimationClip> DeadClip();
    static std::shared_ptr<const engine::AnimationClip> GoneClip();

    struct Parts {
        SCmng_dungeon* scm = nullptr;
        std::array<StatusVisualManager*, 3> svm{};
        HPTexManager* hpTex = nullptr;
        Window_info* messageBox = nullptr;
    };

    // The window under `canvas`, wired to the parts given.
    static BattleManager& Build(engine::SceneObject& canvas, const Parts& parts);
};
