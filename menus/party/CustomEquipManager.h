// The custom-equipment window: the memory slots of the equipment the hub keeps; a touched slot
// sends the player to the item window to set a memory into it.
#pragma once
#include <array>

#include "core/player/ItemInstance.h"
#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class CustomEquipManager : public engine::Component {
public:
    enum class CustomEquipWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
    };
    static constexpr int kSlots = ItemInstance::kMemorySlotLength;

    // The state, the hub, the window's rectangle and its hidden count.
    WindowCore core;
    // The equipment shown: the item itself, in the bag or in a member's equipment slot.
    ItemInstance* eitem = nullptr;
    engine::Text* text_main = nullptr;
    // One object per memory slot, and its label (the first text below it).
    std::array<engine::SceneObject*, kSlots> go_slots{};
    std::array<engine::Text*, kSlots> text_slots{};

    CustomEquipWindowState GetState() const { return static_cast<CustomEquipWindowState>(core.state); }
    // Shows the hub's `CustomEquipKeep`, with no memory slot picked yet.
    void SetAppear();
    // The title and one line per usable memory slot; the other slots switched off.
    void UpdateCustomView();
    // Slot k touched: the item window sets a memory into it.
    void SetSelNum(int k);
    void SetHide();
    // Bound to controls of the scene: WAIT, where it stands.
    void SetCloseWindow();
    void SetTransferWindow();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
