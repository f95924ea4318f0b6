// The passive-skill window's objects under the hub and their bindings: the title lines, the
// list of six panels on the left with the page controls under it, the description box on the
// right and the close button under that.
#include "menus/party/PSkillWindowLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowCore.h"
#include "menus/kit/WindowSkin.h"
#include "menus/party/PSkillWindowManager.h"

namespace {

constexpr glm::vec2 kSize = WindowSkin::kLargeWindow;
// Two title lines a little closer than the font's own.
constexpr glm::vec2 kMainAt{0.0f, 150.0f};
constexpr glm::vec2 kMainSize{880.0f, 64.0f};
constexpr float kMainLineSpacing = 0.85f;

// The list: six rows of one skill name each.
constexpr glm::vec2 kListAt{-265.0f, -12.0f};
constexpr glm::vec2 kListSize{380.0f, 244.0f};
constexpr glm::vec2 kPanelSize{352.0f, 36.0f};
constexpr float kPanelTop = 100.0f;
constexpr float kPanelPitch = 40.0f;
constexpr glm::vec2 kPanelTextSize{328.0f, 30.0f};

// The page controls under the list.
constexpr float kPageY = -160.0f;
constexpr glm::vec2 kPagePrevAt{-400.0f, kPageY};
constexpr glm::vec2 kPageAt{-265.0f, kPageY};
constexpr glm::vec2 kPageNextAt{-130.0f, kPageY};
constexpr glm::vec2 kPageButtonSize{80.0f, 44.0f};
constexpr glm::vec2 kPageSize = WindowSkin::kCompactButtonSize;

// The description on the right, the close button under it.
constexpr glm::vec2 kDetailAt{200.0f, -12.0f};
constexpr glm::vec2 kDetailSize{520.0f, 244.0f};
constexpr glm::vec2 kDetailTextSize{488.0f, 216.0f};
constexpr glm::vec2 kCloseAt{380.0f, kPageY};
constexpr glm::vec2 kCloseSize = WindowSkin::kCompactButtonSize;

}  // namespace

PSkillWindowManager& PSkillWindowLayout::Build(MenusManager& hub, const char* name) {
    engine::SceneObject& window = WindowSkin::Frame(hub.Object(), name, WindowCore::kParked, kSize).Object();

    engine::Text& main = WindowSkin::Label(window, kMain, "", kMainAt, kMainSize, WindowSkin::kTextSize,
                                           engine::TextAnchor::MiddleCenter);
    main.lineSpacing = kMainLineSpacing;
    engine::SceneObject& list = WindowSkin::Frame(window, kList, kListAt, kListSize, true).Object();
    engine::Image* panels[PSkillWindowManager::kPanels]{};
    for (int i = 0; i < PSkillWindowManager::kPanels; ++i) {
        engine::SceneObject& panel =
            WindowSkin::Element(list, Panel(i), {0.0f, kPanelTop - kPanelPitch * static_cast<float>(i)}, kPanelSize);
        engine::Image& image = panel.AddComponent<engine::Image>();
        image.color = engine::Color::Clear();
        // A button without a listener, so that a script finds the panel by name; the touch
        // itself is the window's pointer-down entry.
        panel.AddComponent<engine::Button>();
        WindowSkin::Label(panel, "text", "", {0.0f, 0.0f}, kPanelTextSize, WindowSkin::kTextSize,
                          engine::TextAnchor::MiddleLeft);
        panels[i] = &image;
    }

    engine::SceneObject& detailBox = WindowSkin::Frame(window, kDetailBox, kDetailAt, kDetailSize, true).Object();
    engine::Text& detail = WindowSkin::Label(detailBox, kDetail, "", {0.0f, 0.0f}, kDetailTextSize);

    Bt_default& prev = WindowSkin::Button(window, kPagePrev, "＜", kPagePrevAt, kPageButtonSize);
    engine::Text& page = WindowSkin::Label(window, kPage, "", kPageAt, kPageSize, WindowSkin::kTextSize,
                                           engine::TextAnchor::MiddleCenter);
    Bt_default& next = WindowSkin::Button(window, kPageNext, "＞", kPageNextAt, kPageButtonSize);
    Bt_default& close = WindowSkin::Button(window, kClose, "閉じる", kCloseAt, kCloseSize);

    auto& pskill = window.AddComponent<PSkillWindowManager>();
    pskill.text_main = &main;
    pskill.text_page = &page;
    pskill.text_detail = &detail;
    for (int i = 0; i < PSkillWindowManager::kPanels; ++i) pskill.panel_pskill[static_cast<std::size_t>(i)] = panels[i];

    WindowSkin::Bind(prev, pskill, [](PSkillWindowManager& w) { w.MinusPage(); });
    WindowSkin::Bind(next, pskill, [](PSkillWindowManager& w) { w.PlusPage(); });
    WindowSkin::Bind(close, hub, [](MenusManager& m) { m.Close_PSkillWindow(); });
    return pskill;
}
