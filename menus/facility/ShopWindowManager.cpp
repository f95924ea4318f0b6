/*
 * Passes the shop front's open, hide and step-aside calls to its window core, and on opening picks
 * the title by whether the player is home; with no hub or text object the title stays unchanged.
 */
#include "menus/facility/ShopWindowManager.h"

#include "core/player/PlayerState.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"

void ShopWindowManager::OnCreate() {
    core.Create(*this);
}

void ShopWindowManager::OnUpdate() { core.Tick(); }

void ShopWindowManager::SetAppear() {
    core.Appear();
    if (text_shop_main && core.menus) text_shop_main->text = core.menus->Player().IsHome() ? kTitleHome : kTitleDungeon;
}

void ShopWindowManager::SetHide() { core.Hide(); }

void ShopWindowManager::SetEscape() { core.Escape(); }

void ShopWindowManager::SetCall() { core.Call(); }

void ShopWindowManager::SetCloseWindow() { core.state = WindowCore::WAIT; }
