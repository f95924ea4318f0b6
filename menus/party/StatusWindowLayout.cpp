// The status window's objects under the hub and their bindings: the member's values with the
// hint and the window's three buttons in the left column, the three equipment boxes with
// their buttons in the right one, and the detail box laid over both.
#include "menus/party/StatusWindowLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowCore.h"
#include "menus/kit/WindowSkin.h"
#include "menus/party/StatusWindowManager.h"

namespace {

// The item window's size at the hub's centre: its lower edge stays above the party panels.
constexpr glm::vec2 kSize{940.0f, 380.0f};

// The left column: six lines of values, the hint, then three buttons.
constexpr float kLeftX = -310.0f;
constexpr glm::vec2 kBaseAt{kLeftX + 5.0f, 104.0f};
constexpr glm::vec2 kBaseSize{290.0f, 148.0f};
constexpr glm::vec2 kInfoAt{kLeftX, 0.0f};
constexpr glm::vec2 kInfoSize{300.0f, 62.0f};
constexpr glm::vec2 kInfoTextSize{280.0f, 52.0f};
constexpr glm::vec2 kLeftButtonSize{260.0f, 40.0f};
constexpr float kPSkillY = -60.0f;
constexpr float kUSkillY = -106.0f;
constexpr float kCloseY = -152.0f;

// The right column: three boxes of four lines, the buttons in a column at each box's right.
constexpr float kBoxX = 154.0f;
constexpr glm::vec2 kBoxSize{616.0f, 116.0f};
constexpr float kBoxY[] = {122.0f, 2.0f, -118.0f};
constexpr glm::vec2 kEquipTextAt{-72.0f, 0.0f};
constexpr glm::vec2 kEquipTextSize{440.0f, 100.0f};
constexpr float kEquipButtonX = 226.0f;
constexpr glm::vec2 kEquipButtonSize{136.0f, 32.0f};
constexpr float kEquipButtonY[] = {35.0f, 0.0f, -35.0f};

// The detail box: the name, the heading and up to nine memories, the back button below.
constexpr glm::vec2 kDetailSize{640.0f, 360.0f};
constexpr glm::vec2 kDetailTextAt{0.0f, 32.0f};
constexpr glm::vec2 kDetailTextSize{580.0f, 270.0f};
constexpr glm::vec2 kDetailCloseAt{0.0f, -145.0f};
constexpr glm::vec2 kDetailCloseSize{160.0f, 40.0f};

}  // namespace

StatusWindowManager& StatusWindowLayout::Build(MenusManager& hub, const char* name) {
    engine::SceneObject& window = WindowSkin::Frame(hub.Object(), name, WindowCore::kParked, kSize).Object();

    engine::Text& base = WindowSkin::Label(window, kBase, "", kBaseAt, kBaseSize);
    engine::SceneObject& info = WindowSkin::Frame(window, kInfo, kInfoAt, kInfoSize, true).Object();
    WindowSkin::Label(info, kInfoText, kHint, {0.0f, 0.0f}, kInfoTextSize, WindowSkin::kTextSize,
                      engine::TextAnchor::MiddleCenter);
    Bt_default& pskill = WindowSkin::Button(window, kPSkill, "パッシブスキル", {kLeftX, kPSkillY}, kLeftButtonSize);
    Bt_default& uskill = WindowSkin::Button(window, kUSkill, "ユニークスキル", {kLeftX, kUSkillY}, kLeftButtonSize);
    Bt_default& close = WindowSkin::Button(window, kClose, "閉じる", {kLeftX, kCloseY}, kLeftButtonSize);

    struct Slot {
        engine::Text* text;
        Bt_default* detail;
        Bt_default* release;
        Bt_default* custom;
    };
    Slot slots[StatusWindowManager::kSlots]{};
    for (int i = 0; i < StatusWindowManager::kSlots; ++i) {
        engine::SceneObject& box = WindowSkin::Frame(window, EquipBox(i), {kBoxX, kBoxY[i]}, kBoxSize, true).Object();
        Slot& s = slots[i];
        s.text = &WindowSkin::Label(box, EquipText(i), "", kEquipTextAt, kEquipTextSize);
        s.detail = &WindowSkin::Button(box, DetailButton(i), "詳細", {kEquipButtonX, kEquipButtonY[0]}, kEquipButtonSize);
        s.release = &WindowSkin::Button(box, ReleaseButton(i), "外す", {kEquipButtonX, kEquipButtonY[1]}, kEquipButtonSize);
        s.custom = &WindowSkin::Button(box, CustomButton(i), "カスタム", {kEquipButtonX, kEquipButtonY[2]}, kEquipButtonSize);
    }

    engine::SceneObject& detail = WindowSkin::Frame(window, kDetailBox, {0.0f, 0.0f}, kDetailSize, true).Object();
    engine::Text& detailText = WindowSkin::Label(detail, kDetailText, "", kDetailTextAt, kDetailTextSize);
    Bt_default& detailClose = WindowSkin::Button(detail, kDetailClose, "戻る", kDetailCloseAt, kDetailCloseSize);
    detail.SetActive(false);

    auto& status = window.AddComponent<StatusWindowManager>();
    status.text_base = &base;
    status.window_stinfo = &info;
    status.go_window_eqdetail = &detail;
    status.text_eqdetail = &detailText;
    for (int i = 0; i < StatusWindowManager::kSlots; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        status.text_equip[n] = slots[i].text;
        status.bt_eqdetail[n] = slots[i].detail;
        status.bt_eqrelease[n] = slots[i].release;
        status.bt_eqcustom[n] = slots[i].custom;
        WindowSkin::Bind(*slots[i].detail, status, [i](StatusWindowManager& w) { w.OpenEquipDetail(i); });
        WindowSkin::Bind(*slots[i].release, status, [i](StatusWindowManager& w) { w.ReleaseEquip(i); });
        WindowSkin::Bind(*slots[i].custom, status, [i](StatusWindowManager& w) { w.ActCustom(i); });
    }
    WindowSkin::Bind(detailClose, status, [](StatusWindowManager& w) { w.CloseEquipDetail(); });
    WindowSkin::Bind(pskill, hub, [](MenusManager& m) { m.Open_PSkillWindow(); });
    WindowSkin::Bind(uskill, hub, [](MenusManager& m) { m.Open_USkillWindow(); });
    WindowSkin::Bind(close, hub, [](MenusManager& m) { m.Close_StatusWindow(); });
    return status;
}
