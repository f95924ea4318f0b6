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
constexpr glm::vec2 kSize = WindowSkin::kLargeWindow;

// Lines a little closer than the font's own, so that seven values and four equipment lines fit.
constexpr float kLineSpacing = 0.8f;

// The left column: seven lines of values, the hint, then three buttons.
constexpr float kLeftX = -310.0f;
constexpr glm::vec2 kBaseAt{kLeftX + 5.0f, 85.0f};
constexpr glm::vec2 kBaseSize{290.0f, 194.0f};
constexpr glm::vec2 kInfoAt{kLeftX, -36.0f};
constexpr glm::vec2 kInfoSize{300.0f, 36.0f};
constexpr glm::vec2 kInfoTextSize{280.0f, 30.0f};
constexpr glm::vec2 kLeftButtonSize{260.0f, 38.0f};
constexpr float kPSkillY = -80.0f;
constexpr float kUSkillY = -122.0f;
constexpr float kCloseY = -164.0f;

// The right column: three boxes of four lines, each with its buttons in two rows at its right.
constexpr float kBoxX = 154.0f;
constexpr glm::vec2 kBoxSize{616.0f, 116.0f};
constexpr float kBoxY[] = {122.0f, 2.0f, -118.0f};
constexpr glm::vec2 kEquipTextAt{-89.0f, 0.0f};
constexpr glm::vec2 kEquipTextSize{414.0f, 112.0f};
constexpr glm::vec2 kDetailButtonAt{169.0f, 26.0f};
constexpr glm::vec2 kReleaseButtonAt{257.0f, 26.0f};
constexpr glm::vec2 kSmallButtonSize{82.0f, 46.0f};
constexpr glm::vec2 kCustomButtonAt{213.0f, -26.0f};
constexpr glm::vec2 kCustomButtonSize{170.0f, 46.0f};

// The detail box covers the whole window, on a backing that hides what lies under it: the
// name, the heading and up to nine memories, the back button below.
constexpr engine::Color kDetailBacking{0.04f, 0.05f, 0.1f, 1.0f};
constexpr glm::vec2 kDetailBackingSize{924.0f, 364.0f};
constexpr glm::vec2 kDetailTextAt{0.0f, 22.0f};
constexpr glm::vec2 kDetailTextSize{860.0f, 310.0f};
constexpr glm::vec2 kDetailCloseAt{370.0f, -152.0f};
constexpr glm::vec2 kDetailCloseSize = WindowSkin::kCompactButtonSize;

}  // namespace

StatusWindowManager& StatusWindowLayout::Build(MenusManager& hub, const char* name) {
    engine::SceneObject& window = WindowSkin::Frame(hub.Object(), name, WindowCore::kParked, kSize).Object();

    engine::Text& base = WindowSkin::Label(window, kBase, "", kBaseAt, kBaseSize);
    base.lineSpacing = kLineSpacing;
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
        s.text->lineSpacing = kLineSpacing;
        s.detail = &WindowSkin::Button(box, DetailButton(i), "詳細", kDetailButtonAt, kSmallButtonSize);
        s.release = &WindowSkin::Button(box, ReleaseButton(i), "外す", kReleaseButtonAt, kSmallButtonSize);
        s.custom = &WindowSkin::Button(box, CustomButton(i), "カスタム", kCustomButtonAt, kCustomButtonSize);
    }

    engine::SceneObject& detail = WindowSkin::Element(window, kDetailBox, {0.0f, 0.0f}, kDetailBackingSize);
    detail.AddComponent<engine::Image>().color = kDetailBacking;
    WindowSkin::Frame(detail, "frame", {0.0f, 0.0f}, kSize, true);
    engine::Text& detailText = WindowSkin::Label(detail, kDetailText, "", kDetailTextAt, kDetailTextSize);
    detailText.lineSpacing = kLineSpacing;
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
