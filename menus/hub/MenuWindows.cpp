/*
 * Creates the hub object and then builds the twelve windows on it, each through its own layout,
 * which receives the hub and the window's object name. The hub does not learn of the windows here:
 * it looks them up by type in its OnStart, so its openers have windows to show only after that.
 */
#include "menus/hub/MenuWindows.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "menus/facility/BankWindowLayout.h"
#include "menus/facility/FacilityFrontLayout.h"
#include "menus/facility/ForgeWindowLayout.h"
#include "menus/facility/VekkelWindowLayout.h"
#include "menus/hub/MenusManager.h"
#include "menus/item/ItemWindowLayout.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/WindowSkin.h"
#include "menus/party/CustomEquipLayout.h"
#include "menus/party/MemberChangeLayout.h"
#include "menus/party/PSkillWindowLayout.h"
#include "menus/party/StatusWindowLayout.h"
#include "menus/party/USkillWindowLayout.h"
#include "menus/settings/SystemWindowLayout.h"

MenusManager& MenuWindows::Build(engine::SceneObject& canvas, PlayerState* player, Window_info* messageBox) {
    engine::SceneObject& root = WindowSkin::Element(canvas, kObjectName, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The element is created with a zero size; stretching is what makes it cover the canvas.
    root.GetComponent<engine::RectTransform>()->SetStretch(true);
    // The hub comes first, so that each window finds it on its parent when it is created.
    auto& hub = root.AddComponent<MenusManager>();
    // A null player is allowed: MenusManager::Player() then falls back on the master player data.
    hub.player = player;
    hub.wim = messageBox;

    ItemWindowLayout::Build(hub, kItem);
    CustomEquipLayout::Build(hub, kCustomEquip);
    StatusWindowLayout::Build(hub, kStatus);
    PSkillWindowLayout::Build(hub, kPSkill);
    USkillWindowLayout::Build(hub, kUSkill);

    SystemWindowLayout::Build(hub, kSystem);

    BankWindowLayout::Build(hub, kBank);
    FacilityFrontLayout::BuildWarehouse(hub, kWarehouse);
    MemberChangeLayout::Build(hub, kMemberChange);
    ForgeWindowLayout::Build(hub, kForge);

    FacilityFrontLayout::BuildShop(hub, kShop);

    VekkelWindowLayout::Build(hub, kVekkel);
    return hub;
}
