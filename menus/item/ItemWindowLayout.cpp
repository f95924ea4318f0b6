// The item window's objects under the hub and their bindings: the list with its page row on
// the left, the detail with its prompt, the three actions, the memo line and the close button
// on the right.
#include "menus/item/ItemWindowLayout.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"
#include "menus/item/ItemRowTemplate.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowCore.h"
#include "menus/kit/WindowSkin.h"

namespace {

// The window stands at the hub's centre; its lower edge stays above the party panels.
constexpr glm::vec2 kSize = WindowSkin::kLargeWindow;

// Left half: the eight rows (centred at 170 - 40 i in WindowBag) and the page row under them.
constexpr float kListX = -235.0f;
constexpr glm::vec2 kRowsAt{kListX, -8.0f};
constexpr glm::vec2 kRowsSize{ItemRowTemplate::kWidth, 320.0f};
constexpr float kPageRowY = -163.0f;
constexpr glm::vec2 kPageButtonSize{60.0f, 40.0f};
constexpr glm::vec2 kCounterSize{130.0f, 36.0f};
// The blocker covers the rows and the page row.
constexpr glm::vec2 kJammerAt{kListX, -1.0f};
constexpr glm::vec2 kJammerSize{ItemRowTemplate::kWidth + 10.0f, 366.0f};
constexpr engine::Color kJammerColor{0.0f, 0.0f, 0.0f, 0.35f};

// Right half: the detail, the prompt over its foot, the action row and the bottom row.
constexpr float kSideX = 235.0f;
constexpr float kSideWidth = 440.0f;
constexpr glm::vec2 kDetailAt{kSideX, 55.0f};
constexpr glm::vec2 kDetailSize{kSideWidth, 250.0f};
constexpr glm::vec2 kPromptAt{kSideX, -40.0f};
constexpr glm::vec2 kPromptSize{kSideWidth, 84.0f};
constexpr float kActRowY = -112.0f;
constexpr glm::vec2 kActSize{140.0f, 48.0f};
constexpr float kActGap = 147.0f;
constexpr glm::vec2 kMemoAt{160.0f, kPageRowY};
constexpr glm::vec2 kMemoSize{290.0f, 44.0f};
constexpr glm::vec2 kCloseAt{kSideX + kActGap, kPageRowY};
constexpr glm::vec2 kCloseSize{140.0f, 44.0f};

// A dark box laid over the window with one centred text, the box's first.
engine::Text& Box(engine::SceneObject& parent, const char* name, glm::vec2 at, glm::vec2 size) {
    engine::SceneObject& box = WindowSkin::Frame(parent, name, at, size, true).Object();
    return WindowSkin::Label(box, "Text", "", {0.0f, 0.0f}, size - glm::vec2(20.0f, 8.0f), WindowSkin::kTextSize,
                             engine::TextAnchor::MiddleCenter);
}

}  // namespace

ItemWindowManager& ItemWindowLayout::Build(MenusManager& hub, const char* name) {
    engine::SceneObject& frame = WindowSkin::Frame(hub.Object(), name, WindowCore::kParked, kSize).Object();

    engine::SceneObject& rows = WindowSkin::Element(frame, kRows, kRowsAt, kRowsSize);
    Bt_default& prev = WindowSkin::Button(frame, kPagePrev, "＜", {kListX - 190.0f, kPageRowY}, kPageButtonSize);
    engine::Text& pageText = WindowSkin::Label(frame, kPageText, "", {kListX - 95.0f, kPageRowY}, kCounterSize,
                                               WindowSkin::kTextSize, engine::TextAnchor::MiddleCenter);
    Bt_default& next = WindowSkin::Button(frame, kPageNext, "＞", {kListX, kPageRowY}, kPageButtonSize);
    engine::Text& haveText = WindowSkin::Label(frame, kHaveText, "", {kListX + 130.0f, kPageRowY},
                                               {180.0f, kCounterSize.y}, WindowSkin::kTextSize,
                                               engine::TextAnchor::MiddleCenter);

    engine::SceneObject& jammer = WindowSkin::Element(frame, kJammer, kJammerAt, kJammerSize);
    jammer.AddComponent<engine::Image>().color = kJammerColor;
    jammer.SetActive(false);

    engine::Text& detail = WindowSkin::Label(frame, kDetail, "", kDetailAt, kDetailSize);
    std::array<Bt_default*, 3> acts{};
    for (int k = 0; k < 3; ++k)
        acts[static_cast<std::size_t>(k)] = &WindowSkin::Button(
            frame, kActs[k], "", {kSideX + kActGap * static_cast<float>(k - 1), kActRowY}, kActSize);
    engine::Text& prompt = Box(frame, kUseCheck, kPromptAt, kPromptSize);
    prompt.Object().Parent()->SetActive(false);
    engine::Text& memo = Box(frame, kMemo, kMemoAt, kMemoSize);
    Bt_default& close = WindowSkin::Button(frame, kClose, "閉じる", kCloseAt, kCloseSize);

    auto& window = frame.AddComponent<ItemWindowManager>();
    window.window_bag = &rows;
    window.text_page = &pageText;
    window.text_have = &haveText;
    window.jammer_window_bag = &jammer;
    window.text_detail = &detail;
    window.bt_acts = acts;
    window.bt_close = &close;
    window.go_window_useCheck = prompt.Object().Parent();
    window.text_useCheck = &prompt;
    window.window_setMemory = memo.Object().Parent();

    WindowSkin::Bind(*acts[0], window, [](ItemWindowManager& w) { w.ItemAct_Use(); });
    WindowSkin::Bind(*acts[1], window, [](ItemWindowManager& w) { w.ItemAct_Drop(); });
    WindowSkin::Bind(*acts[2], window, [](ItemWindowManager& w) { w.ItemAct_Custom(); });
    WindowSkin::Bind(prev, window, [](ItemWindowManager& w) { w.MinusPage(); });
    WindowSkin::Bind(next, window, [](ItemWindowManager& w) { w.PlusPage(); });
    WindowSkin::Bind(close, hub, [](MenusManager& m) { m.Close_ItemWindow(); });
    return window;
}
