// The forge: merges a material equipment into a base equipment of the same kind, both picked
// in the item window, for money or a forge ticket and half the money. Its main sheet shows the
// picks, the result's name, the cost and the controls; its help sheet explains the forge.
#pragma once
#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class Bt_default;
class ItemInstance;

class ForgeWindowManager : public engine::Component {
public:
    enum class ForgeWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
        INFO,
    };
    // Where the help sheet stands while shown.
    static constexpr glm::vec2 kInfoShown{0.0f, 60.0f};

    // The state, the hub, the window's rectangle and its hidden count.
    WindowCore core;
    engine::RectTransform* sheet_main = nullptr;
    engine::RectTransform* sheet_info = nullptr;
    engine::Text* text_base_name = nullptr;
    engine::Text* text_material_name = nullptr;
    engine::Text* text_result_name = nullptr;
    engine::Text* text_result_money = nullptr;
    Bt_default* bt_moneyStart = nullptr;
    Bt_default* bt_chicketStart = nullptr;
    Bt_default* bt_base_set = nullptr;
    Bt_default* bt_base_release = nullptr;
    Bt_default* bt_material_set = nullptr;
    Bt_default* bt_material_release = nullptr;
    // The picks: the bag's own items, not copies; none when unset.
    ItemInstance* baseItem = nullptr;
    ItemInstance* materialItem = nullptr;

    ForgeWindowState GetState() const { return static_cast<ForgeWindowState>(core.state); }
    // Opens on the main sheet with no picks.
    void SetAppear();
    // Drops the picks and every party panel's highlight.
    void SetHide();
    // Steps aside for the item window, keeping the picks.
    void SetEscape();
    // Back from the item window with the picks.
    void SetCall();
    // Bound to a control of the scene: WAIT, where it stands.
    void SetCloseWindow();

    // The item window's picks. A new base drops the material, which was picked to match the
    // base it replaces.
    void SetIdLink_base(ItemInstance* item);
    void SetIdLink_material(ItemInstance* item);
    ItemInstance* GetIdLink_base() const { return baseItem; }
    ItemInstance* GetIdLink_material() const { return materialItem; }

    // Writes the picks, the result, the cost line and which controls can be pressed.
    void DrawUpdate_Main();
    void ActRelease_Base();
    void ActRelease_Material();
    // The help sheet in front of the main sheet, and back.
    void ActInfo();
    void CloseInfo();
    // Forges the two picks, for money or (`useMoney` false) with a ticket and half the money,
    // and closes through the hub with the result's name.
    void ActForgeStart(bool useMoney);

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
