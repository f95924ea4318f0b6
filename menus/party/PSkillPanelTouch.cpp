/*
 * Forwards a press, with the panel's position, while the window reference holds.
 */
#include "menus/party/PSkillPanelTouch.h"

#include "menus/party/PSkillWindowManager.h"

void PSkillPanelTouch::OnPointerDown() {
    if (window) window->SetSkillSelNum(index);
}
