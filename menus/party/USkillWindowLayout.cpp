// The unique-skill window's objects under the hub and their bindings: its frame, the heading
// on the left of the top row with the close button at its right end, then three columns of
// skill text, each with its use button below it.
#include "menus/party/USkillWindowLayout.h"

#include <array>
#include <cstddef>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowCore.h"
#include "menus/kit/WindowSkin.h"
#include "menus/party/USkillWindowManager.h"

namespace {

// The frame stands 8 above the hub's centre, a little taller than the item window, so that its
// lower edge stays above the party panels and its upper one under the top of the screen. The
// controls are placed from the window's centre.
constexpr float kLift = 8.0f;
constexpr glm::vec2 kSize{940.0f, 392.0f};

// The top row. The heading's rectangle spans the row (the close button is hidden while the
// longer instruction is shown); it takes no presses.
constexpr glm::vec2 kUpperAt{0.0f, 170.0f + kLift};
constexpr glm::vec2 kUpperSize{900.0f, 44.0f};
constexpr glm::vec2 kCloseAt{385.0f, 170.0f + kLift};
constexpr glm::vec2 kCloseSize{140.0f, 44.0f};

// The columns, one per skill, and the use buttons under them. A skill's text runs to nine
// lines: the lines are set closer than the font's own spacing to fit them.
constexpr float kColumnGap = 312.0f;
constexpr glm::vec2 kDetailAt{0.0f, 6.0f + kLift};
constexpr glm::vec2 kDetailSize{300.0f, 272.0f};
constexpr float kDetailLineSpacing = 0.8f;
constexpr float kUseY = -160.0f + kLift;
constexpr glm::vec2 kUseSize{160.0f, 44.0f};

}  // namespace

USkillWindowManager& USkillWindowLayout::Build(MenusManager& hub, const char* name) {
    engine::SceneObject& window = WindowSkin::Element(hub.Object(), name, WindowCore::kParked, kSize);
    WindowSkin::Frame(window, "frame", {0.0f, kLift}, kSize);
    engine::Text& upper = WindowSkin::Label(window, kUpper, "", kUpperAt, kUpperSize, WindowSkin::kTitleSize,
                                            engine::TextAnchor::MiddleLeft);
    Bt_default& close = WindowSkin::Button(window, kClose, "閉じる", kCloseAt, kCloseSize);
    std::array<engine::Text*, 3> details{};
    std::array<Bt_default*, 3> uses{};
    for (std::size_t i = 0; i < 3; ++i) {
        const float x = kColumnGap * (static_cast<float>(i) - 1.0f);
        details[i] = &WindowSkin::Label(window, kDetails[i], "", {x + kDetailAt.x, kDetailAt.y}, kDetailSize);
        details[i]->lineSpacing = kDetailLineSpacing;
        uses[i] = &WindowSkin::Button(window, kUses[i], USkillWindowManager::kUse, {x, kUseY}, kUseSize);
    }

    auto& skills = window.AddComponent<USkillWindowManager>();
    skills.text_upper = &upper;
    skills.text_uskill_detail = details;
    skills.bt_uskill_use = uses;
    skills.bt_close = &close;

    for (std::size_t i = 0; i < 3; ++i) {
        const int k = static_cast<int>(i);
        WindowSkin::Bind(*uses[i], skills, [k](USkillWindowManager& w) { w.SetSelNum(k); });
    }
    WindowSkin::Bind(close, hub, [](MenusManager& m) { m.Close_USkillWindow(); });
    return skills;
}
