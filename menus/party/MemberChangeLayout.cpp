// The member change window's objects under the hub and their bindings: the party sheet with
// its title, hint and three controls in a row; the roster sheet with three framed rows on the
// left (the text, and the skill and join buttons stacked at the right end) and the page
// controls and the back button in a column on the right.
#include "menus/party/MemberChangeLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowCore.h"
#include "menus/kit/WindowSkin.h"
#include "menus/party/MemberChangeWindowManager.h"

namespace {

// The window takes the item window's place at the hub's centre, above the party panels.
constexpr glm::vec2 kWindowSize = WindowSkin::kLargeWindow;

// The party sheet: smaller, so that the panels under it catch the eye.
constexpr glm::vec2 kMainSize{760.0f, 250.0f};
constexpr glm::vec2 kTitleAt{0.0f, 82.0f};
constexpr glm::vec2 kTitleSize{400.0f, 50.0f};
constexpr glm::vec2 kHintAt{0.0f, 18.0f};
constexpr glm::vec2 kHintSize{700.0f, 40.0f};
constexpr float kMainButtonY = -70.0f;
constexpr glm::vec2 kMainButtonSize{210.0f, 56.0f};
constexpr float kMainButtonGap = 240.0f;

// The roster sheet: rows of four lines (name, two of description, the unlock note) on the left.
constexpr glm::vec2 kSelectSize = WindowSkin::kLargeWindow;
constexpr glm::vec2 kRowSize{770.0f, 116.0f};
constexpr float kRowX = -77.0f;
constexpr float kRowPitch = 122.0f;
// Raised a little: with the narrowed line gap the glyphs sit low in their lines.
constexpr glm::vec2 kRowTextAt{-73.0f, 5.0f};
constexpr glm::vec2 kRowTextSize{600.0f, 108.0f};
// Four lines in a row's height: the pixel font's own line gap is wide.
constexpr float kRowLineSpacing = 0.75f;
constexpr float kRowButtonX = 307.0f;
constexpr float kRowButtonY = 28.0f;
constexpr glm::vec2 kRowButtonSize{140.0f, 48.0f};

// The column on the right: the page line, the two page buttons, the back button at the foot.
constexpr float kColumnX = 387.0f;
constexpr glm::vec2 kPageInfoAt{kColumnX, 150.0f};
constexpr glm::vec2 kPageInfoSize{150.0f, 40.0f};
constexpr float kPageButtonY = 92.0f;
constexpr float kPageButtonDx = 36.0f;
constexpr glm::vec2 kPageButtonSize{64.0f, 56.0f};
constexpr glm::vec2 kSelectCancelAt{kColumnX, -150.0f};
constexpr glm::vec2 kSelectCancelSize{150.0f, 56.0f};

std::string Numbered(const char* prefix, int k) {
    std::string name = prefix;
    name += std::to_string(k);
    return name;
}

}  // namespace

std::string MemberChangeLayout::Row(int k) { return Numbered("cPanel", k); }
std::string MemberChangeLayout::RowText(int k) { return Numbered("text_cdetail", k); }
std::string MemberChangeLayout::RowSkill(int k) { return Numbered("bt_skill", k); }
std::string MemberChangeLayout::RowJoin(int k) { return Numbered("bt_release", k); }

MemberChangeWindowManager& MemberChangeLayout::Build(MenusManager& hub, const char* name) {
    engine::SceneObject& window = WindowSkin::Element(hub.Object(), name, WindowCore::kParked, kWindowSize);

    engine::SceneObject& main = WindowSkin::Frame(window, kSheetMain, WindowCore::kShown, kMainSize).Object();
    WindowSkin::Label(main, "Title", "メンバー変更", kTitleAt, kTitleSize, WindowSkin::kTitleSize,
                      engine::TextAnchor::MiddleCenter);
    WindowSkin::Label(main, kHint, kHintText, kHintAt, kHintSize, WindowSkin::kTextSize,
                      engine::TextAnchor::MiddleCenter);
    Bt_default& change = WindowSkin::Button(main, kChange, "交代する", {-kMainButtonGap, kMainButtonY}, kMainButtonSize);
    Bt_default& release = WindowSkin::Button(main, kRelease, "外す", {0.0f, kMainButtonY}, kMainButtonSize);
    Bt_default& cancel = WindowSkin::Button(main, kCancel, "閉じる", {kMainButtonGap, kMainButtonY}, kMainButtonSize);

    engine::SceneObject& roster = WindowSkin::Frame(window, kSheetSelect, WindowCore::kParked, kSelectSize).Object();
    auto& mc = window.AddComponent<MemberChangeWindowManager>();
    for (int k = 0; k < MemberChangeWindowManager::kRows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        engine::SceneObject& row =
            WindowSkin::Frame(roster, Row(k), {kRowX, kRowPitch * static_cast<float>(1 - k)}, kRowSize, true).Object();
        engine::Text& text = WindowSkin::Label(row, RowText(k), "", kRowTextAt, kRowTextSize, WindowSkin::kTextSize,
                                               engine::TextAnchor::MiddleLeft);
        text.lineSpacing = kRowLineSpacing;
        Bt_default& skill = WindowSkin::Button(row, RowSkill(k), "スキル", {kRowButtonX, kRowButtonY}, kRowButtonSize);
        Bt_default& join = WindowSkin::Button(row, RowJoin(k), "加入", {kRowButtonX, -kRowButtonY}, kRowButtonSize);
        mc.cPanel[i] = &row;
        mc.text_cdetail[i] = &text;
        mc.bt_skill[i] = &skill;
        mc.bt_release[i] = &join;
        WindowSkin::Bind(skill, mc, [k](MemberChangeWindowManager& m) { m.ActUskillView(k); });
        WindowSkin::Bind(join, mc, [k](MemberChangeWindowManager& m) { m.ActDecideMemberChange(k); });
    }
    engine::Text& info = WindowSkin::Label(roster, kPageInfo, "", kPageInfoAt, kPageInfoSize, WindowSkin::kTextSize,
                                           engine::TextAnchor::MiddleCenter);
    Bt_default& prev =
        WindowSkin::Button(roster, kPagePrev, "＜", {kColumnX - kPageButtonDx, kPageButtonY}, kPageButtonSize);
    Bt_default& next =
        WindowSkin::Button(roster, kPageNext, "＞", {kColumnX + kPageButtonDx, kPageButtonY}, kPageButtonSize);
    Bt_default& back = WindowSkin::Button(roster, kSelectCancel, "戻る", kSelectCancelAt, kSelectCancelSize);

    mc.bt_main_change = &change;
    mc.bt_main_cancel = &cancel;
    mc.bt_main_release = &release;
    mc.sheet_main = main.GetComponent<engine::RectTransform>();
    mc.sheet_select = roster.GetComponent<engine::RectTransform>();
    mc.text_mcs_info = &info;

    WindowSkin::Bind(change, mc, [](MemberChangeWindowManager& m) { m.ActChange(); });
    WindowSkin::Bind(release, mc, [](MemberChangeWindowManager& m) { m.ActRelease(); });
    WindowSkin::Bind(cancel, hub, [](MenusManager& m) { m.Close_MemberChange(); });
    WindowSkin::Bind(prev, mc, [](MemberChangeWindowManager& m) { m.MinusPage(); });
    WindowSkin::Bind(next, mc, [](MemberChangeWindowManager& m) { m.PlusPage(); });
    WindowSkin::Bind(back, mc, [](MemberChangeWindowManager& m) { m.ActMcsCancel(); });
    return mc;
}
