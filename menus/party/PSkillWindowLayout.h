// Builds the passive-skill window under the menu hub and binds its controls:
//
//   PSkillWindow                 the window (PSkillWindowManager), parked out of view until opened
//     text_main                  the member's name and how to read a skill
//     box_pskills                the list's backdrop, with the six touchable panels
//       panel_pskill<i>/text     one skill each, six a page
//     box_detail/text_detail     the touched skill's description
//     bt_pageprev, text_page, bt_pagenext   the pages, wrapping both ways
//     bt_close                   the hub's Close_PSkillWindow
#pragma once
#include <string>

namespace engine {
class SceneObject;
}
class MenusManager;
class PSkillWindowManager;

class PSkillWindowLayout {
public:
    static constexpr const char* kMain = "text_main";
    static constexpr const char* kList = "box_pskills";
    static constexpr const char* kDetailBox = "box_detail";
    static constexpr const char* kDetail = "text_detail";
    static constexpr const char* kPage = "text_page";
    static constexpr const char* kPagePrev = "bt_pageprev";
    static constexpr const char* kPageNext = "bt_pagenext";
    static constexpr const char* kClose = "bt_close";

    static std::string Panel(int i) { return "panel_pskill" + std::to_string(i); }

    // The window `name` under the hub, with its controls bound.
    static PSkillWindowManager& Build(MenusManager& hub, const char* name);
};
