// The custom-equipment window's objects under the hub and their bindings: the title, the hint,
// three rows of three memory slots and the close button at the lower right.
#include "menus/party/CustomEquipLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowCore.h"
#include "menus/kit/WindowSkin.h"
#include "menus/party/CustomEquipManager.h"

namespace {

// 940 x 380, so the local edges lie at x ±470 and y ±190; the positions below are chosen to stay
// inside them.
constexpr glm::vec2 kSize = WindowSkin::kLargeWindow;
constexpr glm::vec2 kMainAt{0.0f, 150.0f};
constexpr glm::vec2 kMainSize{880.0f, 48.0f};
constexpr glm::vec2 kHintAt{0.0f, 108.0f};
constexpr glm::vec2 kHintSize{880.0f, 30.0f};

// Three rows of three slots.
constexpr float kSlotX[] = {-300.0f, 0.0f, 300.0f};
// A pitch of 72 for slots 64 high leaves gaps of 8. The last row ends at -121, above the close
// button's top edge at -138.
constexpr float kSlotY[] = {55.0f, -17.0f, -89.0f};
constexpr glm::vec2 kSlotSize{288.0f, 64.0f};
constexpr glm::vec2 kSlotTextSize{260.0f, 48.0f};

constexpr glm::vec2 kCloseAt{380.0f, -160.0f};
constexpr glm::vec2 kCloseSize = WindowSkin::kCompactButtonSize;

}  // namespace

CustomEquipManager& CustomEquipLayout::Build(MenusManager& hub, const char* name) {
    engine::SceneObject& window = WindowSkin::Frame(hub.Object(), name, WindowCore::kParked, kSize).Object();

    engine::Text& main = WindowSkin::Label(window, kMain, "", kMainAt, kMainSize, WindowSkin::kTitleSize,
                                           engine::TextAnchor::MiddleCenter);
    WindowSkin::Label(window, kHint, kHintText, kHintAt, kHintSize, WindowSkin::kTextSize,
                      engine::TextAnchor::MiddleCenter);
    engine::SceneObject* slots[CustomEquipManager::kSlots]{};
    // Slots fill row by row: i = 5 gives column 2 and row 1, at {300, -17}. The position tables
    // cover nine slots, so kSlots must not exceed that without a new row.
    for (int i = 0; i < CustomEquipManager::kSlots; ++i) {
        engine::SceneObject& slot =
            WindowSkin::Frame(window, Slot(i), {kSlotX[i % 3], kSlotY[i / 3]}, kSlotSize, true).Object();
        WindowSkin::Label(slot, "text", "", {0.0f, 0.0f}, kSlotTextSize, WindowSkin::kTextSize,
                          engine::TextAnchor::MiddleCenter);
        slots[i] = &slot;
    }
    Bt_default& close = WindowSkin::Button(window, kClose, "閉じる", kCloseAt, kCloseSize);

    auto& custom = window.AddComponent<CustomEquipManager>();
    custom.text_main = &main;
    for (int i = 0; i < CustomEquipManager::kSlots; ++i) {
        // The manager's OnCreate finds each slot's label through go_slots, so these pointers must
        // be filled in before it runs.
        custom.go_slots[static_cast<std::size_t>(i)] = slots[i];
        engine::Ref<CustomEquipManager> ref(custom);
        // A slot is a plain frame without a Bt_default, so Bind does not fit. This does the same
        // by hand: i is captured by value, and the Ref makes a click do nothing once the manager
        // is gone.
        WindowSkin::OnClick(*slots[i], [ref, i] {
            if (ref) ref->SetSelNum(i);
        });
    }
    // Closing goes to the hub, not to this window's manager.
    WindowSkin::Bind(close, hub, [](MenusManager& m) { m.Close_CustomEquipWindow(); });
    return custom;
}
