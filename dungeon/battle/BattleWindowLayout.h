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
//     bt_cancel           cancels an enemy pick
//     Result              the result panel (switched off until a battle ends); a tap closes it
//       Text              the result text
//
// The party panels, the floating numbers and the message box are the scene's own; the battle
// is given them.
#pragma once
#include <array>

#include <glm/vec2.hpp>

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
    // The middle slot's place; the battle moves the outer two for two and three enemies.
    static constexpr glm::vec2 kSlotAt[3] = {{-330.0f, 43.0f}, {0.0f, 43.0f}, {330.0f, 43.0f}};

    struct Parts {
        SCmng_dungeon* scm = nullptr;
        std::array<StatusVisualManager*, 3> svm{};
        HPTexManager* hpTex = nullptr;
        Window_info* messageBox = nullptr;
    };

    // The window under `canvas`, wired to the parts given.
    static BattleManager& Build(engine::SceneObject& canvas, const Parts& parts);
};
