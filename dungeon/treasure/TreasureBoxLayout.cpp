/*
 * Puts the window together from WindowSkin parts: the frame, the title and the chance label on the
 * top row, and four buttons below. The TreasureBoxManager is added to the frame itself and gets
 * pointers to the buttons and the chance label, through which it sets them later; each button is
 * then bound to one of its methods. Build switches the frame off before it returns, and the caller
 * still has to set the manager's `scm`.
 */
#include "dungeon/treasure/TreasureBoxLayout.h"

#include "dungeon/treasure/TreasureBoxManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowSkin.h"

namespace {

// The top row: the title at the left, the chance at the right.
constexpr float kTopRowY = 38.0f;
constexpr glm::vec2 kTitleAt{-225.0f, kTopRowY};
constexpr glm::vec2 kTitleSize{230.0f, 48.0f};
constexpr glm::vec2 kRateAt{115.0f, kTopRowY};
constexpr glm::vec2 kRateSize{430.0f, 40.0f};
// The bottom row: the four buttons.
constexpr float kButtonY = -34.0f;
constexpr float kButtonPitch = 166.0f;
constexpr glm::vec2 kButtonSize{150.0f, 56.0f};

}  // namespace

TreasureBoxManager& TreasureBoxLayout::Build(engine::SceneObject& canvas, const char* name) {
    engine::SceneObject& frame = WindowSkin::Frame(canvas, name, kAt, kSize).Object();
    WindowSkin::Label(frame, kTitle, kTitleText, kTitleAt, kTitleSize, WindowSkin::kTitleSize,
                      engine::TextAnchor::MiddleLeft);
    engine::Text& rate =
        WindowSkin::Label(frame, kRate, "", kRateAt, kRateSize, WindowSkin::kTextSize, engine::TextAnchor::MiddleRight);

    const char* names[] = {kOpen, kCode, kSkill, kCancel};
    const char* captions[] = {"開ける", "コード", "スキル", "あきらめる"};
    Bt_default* buttons[4] = {};
    for (int i = 0; i < 4; ++i) {
        // Centres the row on x 0: the indexes 0 to 3 give -249, -83, 83 and 249, so buttons 150
        // wide stand 16 apart.
        const float x = kButtonPitch * (static_cast<float>(i) - 1.5f);
        buttons[i] = &WindowSkin::Button(frame, names[i], captions[i], {x, kButtonY}, kButtonSize);
    }

    auto& window = frame.AddComponent<TreasureBoxManager>();
    // The indexes follow the order of `names`, so a new order there has to be carried over here.
    window.bt_open = buttons[0];
    window.bt_code = buttons[1];
    window.bt_skill = buttons[2];
    window.bt_cancel = buttons[3];
    window.text_tb_main = &rate;
    WindowSkin::Bind(*window.bt_open, window, [](TreasureBoxManager& w) { w.BTsel_open(); });
    WindowSkin::Bind(*window.bt_code, window, [](TreasureBoxManager& w) { w.Btsel_code(); });
    WindowSkin::Bind(*window.bt_skill, window, [](TreasureBoxManager& w) { w.Btsel_skill(); });
    WindowSkin::Bind(*window.bt_cancel, window, [](TreasureBoxManager& w) { w.Btsel_cancel(); });
    // Hidden until a locked box is found; its parts are made when it is first shown.
    frame.SetActive(false);
    return window;
}
