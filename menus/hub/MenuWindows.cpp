#include "menus/hub/MenuWindows.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/facility/BankWindowLayout.h"
#include "menus/facility/FacilityFrontLayout.h"
#include "menus/facility/ForgeWindowLayout.h"
#include "menus/facility/VekkelWindowLayout.h"
#include "menus/hub/MenusManager.h"
#include "menus/item/ItemWindowLayout.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowCore.h"
#include "menus/kit/WindowSkin.h"
#include "menus/party/CustomEquipLayout.h"
#include "menus/party/MemberChangeLayout.h"
#include "menus/party/PSkillWindowLayout.h"
#include "menus/party/StatusWindowLayout.h"
#include "menus/party/USkillWindowLayout.h"
#include "menus/settings/SystemWindowLayout.h"

namespace {

using HubAction = void (*)(MenusManager&);

// Titles take up to two lines at the title size.
constexpr glm::vec2 kTitlePosition{0.0f, 145.0f};
constexpr glm::vec2 kTitleSize{680.0f, 100.0f};
constexpr glm::vec2 kNoteSize{680.0f, 60.0f};
constexpr float kButtonRow = -160.0f;

// One framed window under the hub, parked out of view: its title, its body note and its
// close button bound to the hub's closer for it. Returns the frame, which carries the window.
engine::SceneObject& Window(MenusManager& hub, const char* name, const std::string& title, HubAction close,
                           float closeX = 0.0f) {
    engine::SceneObject& frame =
        WindowSkin::Frame(hub.Object(), name, WindowCore::kParked, MenuWindows::kWindowSize).Object();
    WindowSkin::Label(frame, "Title", title, kTitlePosition, kTitleSize, WindowSkin::kTitleSize,
                      engine::TextAnchor::MiddleCenter);
    WindowSkin::Label(frame, "Note", MenuWindows::kPreparing, {0.0f, 0.0f}, kNoteSize, WindowSkin::kTextSize,
                      engine::TextAnchor::MiddleCenter);
    WindowSkin::Bind(WindowSkin::Button(frame, MenuWindows::kCloseButton, "閉じる", {closeX, kButtonRow}), hub, close);
    return frame;
}

}  // namespace

MenusManager& MenuWindows::Build(engine::SceneObject& canvas, PlayerState* player, Window_info* messageBox) {
    engine::SceneObject& root = WindowSkin::Element(canvas, kObjectName, {0.0f, 0.0f}, {0.0f, 0.0f});
    root.GetComponent<engine::RectTransform>()->SetStretch(true);
    // The hub comes first, so that each window finds it on its parent when it is created.
    auto& hub = root.AddComponent<MenusManager>();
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
