// The status window: one party member's values and three equipment slots, the member the
// hub's `SelCharaNum` names. Each slot can show its set memories, be taken off into the bag or
// be opened for customising; the passive-skill and unique-skill windows open from here.
#pragma once
#include <array>

#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class Bt_default;
class PartyMember;

class StatusWindowManager : public engine::Component {
public:
    enum class StatusWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
        CHECK_USKILL,
        CHECK_PSKILL,
    };
    static constexpr int kSlots = 3;
    static constexpr int kReleaseSeconds = 3;

    // The state, the hub, the window's rectangle and its hidden count.
    WindowCore core;
    bool onBattle = false;
    // Shown outside battle only.
    engine::SceneObject* window_stinfo = nullptr;
    engine::Text* text_base = nullptr;
    // Per equipment slot: 0 weapon, 1 armour, 2 amulet.
    std::array<engine::Text*, kSlots> text_equip{};
    std::array<Bt_default*, kSlots> bt_eqdetail{};
    std::array<Bt_default*, kSlots> bt_eqrelease{};
    std::array<Bt_default*, kSlots> bt_eqcustom{};
    int selcnum = 0;
    engine::SceneObject* go_window_eqdetail = nullptr;
    engine::Text* text_eqdetail = nullptr;

    StatusWindowState GetState() const { return static_cast<StatusWindowState>(core.state); }
    // Shows the member in `SelCharaNum`, or the first slot holding one when that slot is empty.
    void SetAppear();
    void SetHide();
    // A party panel touched: shows that member, only in MAIN and outside battle.
    void SetSelCnum(int k);
    // Redraws the member in `SelCharaNum` and highlights its party panel only.
    void UpdateStatus();
    // The detail box of equipment slot i: its name and set memories.
    void OpenEquipDetail(int i);
    void CloseEquipDetail();
    // Takes equipment slot i off into the bag, or says why not, and closes the window.
    void ReleaseEquip(int i);
    // Opens equipment slot i in the custom-equipment window.
    void ActCustom(int i);
    // Rebuilds the shown member's passive skills from its memories.
    void UpdateOnesPSkill();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // The member in `selcnum`; none without a hub or when the slot holds no character.
    PartyMember* Shown() const;
};
