// Builds the treasure-box window of the dungeon scene under a canvas and binds its buttons:
//
//   <name>                the frame (TreasureBoxManager), switched off until shown
//     Title               "宝箱"
//     text_tb_main        the chance of picking the lock
//     bt_open, bt_code, bt_skill, bt_cancel   the four ways on, in a row
//
// The window stands in the band between the scene's message box, which tells of the box
// while the window is open, and the party panels, so that both stay in view.
#pragma once
#include <glm/vec2.hpp>

namespace engine {
class SceneObject;
}
class TreasureBoxManager;

class TreasureBoxLayout {
public:
    static constexpr const char* kTitle = "Title";
    static constexpr const char* kTitleText = "宝箱";
    static constexpr const char* kRate = "text_tb_main";
    static constexpr const char* kOpen = "bt_open";
    static constexpr const char* kCode = "bt_code";
    static constexpr const char* kSkill = "bt_skill";
    static constexpr const char* kCancel = "bt_cancel";
    // The window's place from the canvas centre and its size: under the message box (whose
    // lower edge is at y 55) and over the panels (whose upper edge is at y -130).
    static constexpr glm::vec2 kAt{0.0f, -42.0f};
    static constexpr glm::vec2 kSize{720.0f, 160.0f};

    // The window `name` under the canvas, its buttons bound to its manager.
    static TreasureBoxManager& Build(engine::SceneObject& canvas, const char* name);
};
