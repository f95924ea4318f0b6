// The member change window of the home base: the main sheet works on the party slot picked on
// the party panels (change, join, release), the roster sheet lists every character three a
// page, to view its unique skills or to put it into the picked slot.
#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"
#include "menus/party/MemberRoster.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine
class Bt_default;
class CharaDef;
class MasterDataTables;

class MemberChangeWindowManager : public engine::Component {
public:
    enum class MemberChangeState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
        SELECT,
    };
    static constexpr int kRows = MemberRoster::kRows;

    // The state, the hub, the window's rectangle and its hidden count.
    WindowCore core;
    Bt_default* bt_main_change = nullptr;
    Bt_default* bt_main_cancel = nullptr;
    Bt_default* bt_main_release = nullptr;
    engine::RectTransform* sheet_main = nullptr;
    engine::RectTransform* sheet_select = nullptr;
    engine::Text* text_mcs_info = nullptr;
    // The roster page shown; kept when the window closes.
    int page = 0;
    std::array<engine::SceneObject*, kRows> cPanel{};
    std::array<engine::Text*, kRows> text_cdetail{};
    std::array<Bt_default*, kRows> bt_skill{};
    std::array<Bt_default*, kRows> bt_release{};
    // The party slot picked, -1 none.
    int selNum = -1;

    MemberChangeState GetState() const { return static_cast<MemberChangeState>(core.state); }
    // The main sheet with no slot picked; the roster page stays where it was.
    void SetAppear();
    void SetHide();
    // Steps aside for the unique-skill window: WAIT, parked, no highlights.
    void SetEscape();
    // Back from the unique-skill window to the roster, the picked slot highlighted.
    void SetComeBack();
    // A party panel touched (an empty slot too), in MAIN only: picks that slot, unless its
    // member is active in cursed equipment.
    void SetTouchNum(int k);
    void ShowMainButtons();
    // The main sheet's controls and the party highlights for the picked slot.
    void DrawUpdate_Main();
    // The roster sheet in front.
    void ActChange();
    // The main sheet in front again.
    void ActMcsCancel();
    // The roster rows of the page and the page line.
    void DrawUpdate_select();
    void PlusPage();
    void MinusPage();
    // Roster row k joins the picked slot.
    void ActDecideMemberChange(int k);
    // Empties the picked slot.
    void ActRelease();
    // The unique skills of roster row k, in the unique-skill window.
    void ActUskillView(int k);
    // Bound to a control of the scene: WAIT, where it stands.
    void SetCloseWindow();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    PlayerState* Player() const;
    const MasterDataTables* Tables() const;
    // The roster; empty without tables.
    const std::vector<CharaDef>& Roster() const;
    int RosterCount() const;
    // Roster row k (0..2) of the page shown, as the roster sheet draws it; off for any other k.
    MemberRoster::Row RowAt(const PlayerState& player, int k) const;
    // Shakes the panel of slot k and has its member refuse: the slot is unpicked.
    void RefuseCursed(int k);
};
