// Builds the settings window under the menu hub and binds its controls:
//
//   SystemWindow           the frame (SystemWindowManger), parked out of view until opened
//     Title                "設定"
//     bt_move, bt_battlespeed, bt_battleCommand, bt_voice, bt_sevol, bt_bgmvol,
//     bt_dmgtext, bt_touchAreaVis
//                          one button per setting, each stepping it; its caption is the
//                          setting's value text (text_move, text_battlespeed, ...)
//     bt_opinion           the feedback form
//     bt_gameend, bt_close the hub's two closers of the window
//
// The settings stand in three columns: movement and battle speed, whose texts run to three
// and four lines; the battle layout and the two display toggles; the talk and the volumes.
#pragma once
#include <glm/vec2.hpp>

class MenusManager;
class SystemWindowManger;

class SystemWindowLayout {
public:
    static constexpr glm::vec2 kSize{940.0f, 400.0f};
    static constexpr const char* kOpinionButton = "bt_opinion";

    // The window `name` under the hub, with its controls bound.
    static SystemWindowManger& Build(MenusManager& hub, const char* name);
};
