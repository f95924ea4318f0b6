/*
 * Runs the member change window as two sheets, one parked while the other is shown. A party panel
 * touch picks a slot in the MAIN state, the roster opens on it in SELECT, and joining or going
 * back returns to MAIN. The picked slot (-1 for none) and the roster page are shared by nearly
 * every step. Button looks are derived anew from the player and the roster at each redraw, and the
 * joining and releasing actions check the same rules again before they change anything.
 */
#include "menus/party/MemberChangeWindowManager.h"

#include "core/data/MasterDataTables.h"
#include "core/player/MasterPlayerData.h"
#include "core/player/PlayerState.h"
#include "core/services/SoundManager.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/party/MemberRoster.h"

namespace {

void Caption(Bt_default* button, const std::string& text) {
    if (button) button->SetText(text);
}

}  // namespace

void MemberChangeWindowManager::OnCreate() {
    core.Create(*this);
    selNum = -1;
}

void MemberChangeWindowManager::OnUpdate() { core.Tick(); }

// Can be null when there is no hub, so callers check the result before using it.
PlayerState* MemberChangeWindowManager::Player() const {
    return core.menus ? &core.menus->Player() : MasterPlayerData::StateOr(nullptr);
}

// The scene's tables, else the master game data's, else those installed for the lookups.
const MasterDataTables* MemberChangeWindowManager::Tables() const {
    return MenusManager::TablesFor(core.menus);
}

const std::vector<CharaDef>& MemberChangeWindowManager::Roster() const {
    // Static, so that the returned reference stays valid when there are no tables.
    static const std::vector<CharaDef> none;
    const MasterDataTables* tables = Tables();
    return tables ? tables->GetCbd() : none;
}

int MemberChangeWindowManager::RosterCount() const { return static_cast<int>(Roster().size()); }

MemberRoster::Row MemberChangeWindowManager::RowAt(const PlayerState& player, int k) const {
    if (k < 0 || k >= kRows) return {};
    // Turns a row on the current page into a roster index: with three rows, row 1 of page 2 is
    // index 2 * 3 + 1 = 7.
    return MemberRoster::RowOf(Roster(), page * kRows + k, player.GetCd(), selNum, MemberRoster::Progress::Of(player));
}

void MemberChangeWindowManager::SetAppear() {
    core.Appear();
    // Cleared before ShowMainButtons, which draws the buttons and the highlight from selNum. The
    // page is left alone, so the roster reopens where it was last turned to.
    selNum = -1;
    ShowMainButtons();
    WindowCore::PlaceSheet(sheet_main, WindowCore::kShown);
    WindowCore::PlaceSheet(sheet_select, WindowCore::kParked);
}

void MemberChangeWindowManager::ShowMainButtons() {
    core.state = WindowCore::MAIN;
    for (Bt_default* b : {bt_main_change, bt_main_cancel, bt_main_release})
        if (b) b->SetVisible(true);
    DrawUpdate_Main();
}

void MemberChangeWindowManager::SetHide() {
    core.Hide();
    if (core.menus) core.menus->DeleteHLsvm();
}

void MemberChangeWindowManager::SetEscape() {
    core.Escape();
    if (core.menus) core.menus->DeleteHLsvm();
}

// Returns to the roster, not the party sheet. selNum and page are untouched, so the same slot is
// still being filled and its panel is highlighted again.
void MemberChangeWindowManager::SetComeBack() {
    core.Call();
    core.state = static_cast<int>(MemberChangeState::SELECT);
    if (!core.menus) return;
    if (StatusVisualManager* panel = core.menus->PanelAt(selNum)) panel->SetHighLight(true);
}

// Drops the selection but neither redraws nor plays a sound; both callers do that afterwards. k is
// passed by value, so ActRelease can hand in selNum itself although it is reset here.
void MemberChangeWindowManager::RefuseCursed(int k) {
    if (StatusVisualManager* panel = core.menus ? core.menus->PanelAt(k) : nullptr) {
        panel->Animation_dmg();
        panel->ActTalk(TalkKind::CANTMCHANGE);
    }
    selNum = -1;
}

void MemberChangeWindowManager::SetTouchNum(int k) {
    // Panel touches count only on the party sheet. While the roster is open the slot must not
    // change, since ActDecideMemberChange writes into selNum.
    if (GetState() != MemberChangeState::MAIN) return;
    PlayerState* player = Player();
    if (!player || k < 0 || k >= PlayerState::kPartySize) return;
    if (MemberRoster::IsHeldByCurse(player->GetCd(k))) {
        RefuseCursed(k);
        SoundManager::Effect("boo");
    } else {
        selNum = k;
        SoundManager::Effect("cur");
    }
    DrawUpdate_Main();
}

void MemberChangeWindowManager::DrawUpdate_Main() {
    const PlayerState* player = Player();
    // Without a player the default button states are used, so the sheet can still be drawn.
    const MemberRoster::MainButtons b =
        player ? MemberRoster::MainSheet(player->GetCd(), selNum) : MemberRoster::MainButtons{};
    WindowCore::SetUsable(bt_main_change, b.change);
    Caption(bt_main_change, b.changeCaption);
    WindowCore::SetUsable(bt_main_release, b.release);
    if (core.menus) core.menus->HighlightOnly(selNum);
}

void MemberChangeWindowManager::ActChange() {
    if (GetState() != MemberChangeState::MAIN || selNum < 0) return;
    WindowCore::PlaceSheet(sheet_main, WindowCore::kParked);
    WindowCore::PlaceSheet(sheet_select, WindowCore::kShown);
    core.state = static_cast<int>(MemberChangeState::SELECT);
    DrawUpdate_select();
    SoundManager::Effect("pi");
}

// selNum is kept, so the party sheet comes back with the same slot picked. A finished join ends
// through here as well.
void MemberChangeWindowManager::ActMcsCancel() {
    WindowCore::PlaceSheet(sheet_main, WindowCore::kShown);
    WindowCore::PlaceSheet(sheet_select, WindowCore::kParked);
    core.state = WindowCore::MAIN;
    DrawUpdate_Main();
    SoundManager::Effect("cancel");
}

void MemberChangeWindowManager::DrawUpdate_select() {
    const PlayerState* player = Player();
    if (!player) return;
    for (int k = 0; k < kRows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const MemberRoster::Row row = RowAt(*player, k);
        if (cPanel[i]) cPanel[i]->SetActive(row.on);
        // An unused row is only switched off; its text and buttons keep their old values until a
        // page fills the row again.
        if (!row.on) continue;
        if (text_cdetail[i]) text_cdetail[i]->text = row.text;
        WindowCore::SetUsable(bt_skill[i], row.skill);
        WindowCore::SetUsable(bt_release[i], row.join);
        Caption(bt_release[i], row.joinCaption);
    }
    if (text_mcs_info) text_mcs_info->text = MemberRoster::PageLine(page, RosterCount());
}

void MemberChangeWindowManager::PlusPage() {
    // The last page is worked out from the roster's size at each press, so it follows whichever
    // tables are in use.
    page = PageCycle::Next(page, MemberRoster::LastPage(RosterCount()));
    DrawUpdate_select();
    SoundManager::Effect("cur");
}

void MemberChangeWindowManager::MinusPage() {
    page = PageCycle::Prev(page, MemberRoster::LastPage(RosterCount()));
    DrawUpdate_select();
    SoundManager::Effect("cur");
}

void MemberChangeWindowManager::ActDecideMemberChange(int k) {
    PlayerState* player = Player();
    if (GetState() != MemberChangeState::SELECT || !player || selNum < 0 || selNum >= PlayerState::kPartySize) return;
    // Builds the row again and trusts its join flag instead of the button's look, so a press on a
    // row that may not join changes nothing.
    if (!RowAt(*player, k).join) return;
    // The roster index is formed as in RowAt, so the member joining is the one the row shows: row
    // 2 of page 1 is index 5.
    MemberRoster::Join(player->GetCd(selNum), page * kRows + k);
    if (StatusVisualManager* panel = core.menus ? core.menus->PanelAt(selNum) : nullptr) {
        panel->UpdateFace();
        panel->ActTalk(TalkKind::SUBSC);
        panel->UpdateAll();
    }
    // Called after Join, so the party sheet's buttons are redrawn for the slot's new member.
    ActMcsCancel();
    SoundManager::Effect("achieve");
}

void MemberChangeWindowManager::ActRelease() {
    PlayerState* player = Player();
    if (GetState() != MemberChangeState::MAIN || !player) return;
    // This flag stands between an unpicked slot (selNum of -1) and the GetCd(selNum) below.
    if (!MemberRoster::MainSheet(player->GetCd(), selNum).release) return;
    PartyMember& member = player->GetCd(selNum);
    // SetTouchNum already refuses a cursed member; the check is repeated here at the moment of
    // release.
    if (MemberRoster::IsHeldByCurse(member)) {
        RefuseCursed(selNum);
        DrawUpdate_Main();
        SoundManager::Effect("boo");
        return;
    }
    const int slot = selNum;
    MemberRoster::Release(member);
    if (StatusVisualManager* panel = core.menus ? core.menus->PanelAt(slot) : nullptr) panel->UpdateFace();
    // The released slot does not stay picked; the player has to touch a panel again before the
    // next change.
    selNum = -1;
    DrawUpdate_Main();
    SoundManager::Effect("miss");
}

void MemberChangeWindowManager::ActUskillView(int k) {
    const PlayerState* player = Player();
    if (GetState() != MemberChangeState::SELECT || !player || !RowAt(*player, k).skill) return;
    // The hub receives the roster index, not the row number, as the row alone does not tell the
    // page.
    if (core.menus) core.menus->Open_UskillInMemberChange(page * kRows + k);
    SoundManager::Effect("pi");
}

// In WAIT the checks for MAIN and SELECT fail, so panel touches, joining, releasing and the skill
// view are ignored.
void MemberChangeWindowManager::SetCloseWindow() { core.state = WindowCore::WAIT; }
