// The walking side of the dungeon scene's controller: input, quarter turns and steps, the
// arrival on a cell, the foot events, the encounter roll, map detection and the warps.
#include "dungeon/walking/SCmng_dungeon.h"

#include <stdexcept>

#include "core/data/MasterGameData.h"
#include "core/player/MasterPlayerData.h"
#include "core/player/PlayerState.h"
#include "core/services/StateLog.h"
#include "dungeon/map/MapManager.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "dungeon/treasure/TreasureBoxManager.h"
#include "dungeon/walking/EncounterRoll.h"
#include "dungeon/walking/FootQuestion.h"
#include "dungeon/walking/SceneSound.h"
#include "dungeon/walking/WalkGeometry.h"
#include "dungeon/walking/WarpTarget.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/Window_info.h"

namespace {

// The last value that still grows: it becomes 2147483646, one below the largest 32-bit int, and
// the count then stands still.
constexpr int kPlayTimeLastGrowth = 2147483645;
constexpr int kWalkTalkOdds = 40;
constexpr int kItemTalkOdds = 3;

}  // namespace

// ---------------------------------------------------------------- context

PlayerState& SCmng_dungeon::PlayerData() const {
    // Throws rather than returning nothing, so callers use the reference unchecked. Code that may
    // run before there is a state asks Ready first, as OnUpdate and UpdateTouchAreas do.
    PlayerState* state = MasterPlayerData::StateOr(player);
    if (!state) throw std::logic_error("SCmng_dungeon: there is no player state");
    return *state;
}

MasterDataTables& SCmng_dungeon::Data() const {
    if (data) return *data;
    return *MasterGameData::It();
}

// Answers without throwing. A state set on the controller is enough; otherwise the shared master
// must exist and hold one. Tables are needed as well, from either source.
bool SCmng_dungeon::Ready() const {
    if (!player) {
        MasterPlayerData* master = MasterPlayerData::Find();
        if (!master || !master->HasState()) return false;
    }
    return data || MasterGameData::Find();
}

RecordClass& SCmng_dungeon::Record() const { return record ? *record : PlayerData().record; }

// A positive frameSeconds replaces the real frame time and so fixes the pace of turns and steps.
float SCmng_dungeon::FrameSeconds() const { return frameSeconds > 0.0f ? frameSeconds : DeltaTime(); }

// Leaving MAIN drops the pending input, so that a press made while walking does not move the party
// when the scene comes back to MAIN. The check has to run while state still holds the old value.
void SCmng_dungeon::SetState(DungeonState next) {
    if (state == DungeonState::MAIN && next != DungeonState::MAIN) {
        inputLeft = false;
        inputRight = false;
        inputForward = false;
    }
    StateLog::Set("SCmng_dungeon", state, next);
}

bool SCmng_dungeon::AndroidWalkInput() const {
    return state == DungeonState::MAIN && !PlayerData().IsOnBattle() && engine::Platform::IsAndroid();
}

// ---------------------------------------------------------------- input

void SCmng_dungeon::SetInput_Front() { inputForward = true; }
void SCmng_dungeon::SetInput_RotationL() { inputLeft = true; }
void SCmng_dungeon::SetInput_RotationR() { inputRight = true; }
void SCmng_dungeon::StopFront() { inputForward = false; }

// Takes the presses of the on-screen buttons, where k is 0 for left, 1 for right and 2 for
// forward. In mode 1 the turns come from buttons but forward does not, so k 2 is ignored here and
// accepted by AndroidSetInput.
void SCmng_dungeon::AndroidBtInput(int k) {
    if (!AndroidWalkInput()) return;
    const int mode = PlayerData().mpd_systems.GetMoveControll();
    if (k == 0 && mode != 0) inputLeft = true;
    if (k == 1 && mode != 0) inputRight = true;
    if (k == 2 && mode >= 2) inputForward = true;
}

// The counterpart for the touch areas: for modes 0 to 3 each k is accepted by exactly one of the
// two methods. Their conditions must change together, and with the controls UpdateTouchAreas
// shows.
void SCmng_dungeon::AndroidSetInput(int k) {
    if (!AndroidWalkInput()) return;
    const int mode = PlayerData().mpd_systems.GetMoveControll();
    if (k == 0 && mode == 0) inputLeft = true;
    if (k == 1 && mode == 0) inputRight = true;
    if (k == 2 && (mode == 0 || mode == 1)) inputForward = true;
}

// Forward stays set while its control is held, so letting go has to clear it; turns need no such
// call.
void SCmng_dungeon::AndroidStopFront() {
    if (AndroidWalkInput()) inputForward = false;
}

void SCmng_dungeon::ActCheckFoot() {
    // Only while walking and standing still, so that no foot event runs twice or opens a
    // window over another.
    if (state != DungeonState::MAIN || !canAct) return;
    // On a bare cell the forced check has already shown its message, so just the sound is added.
    if (!CheckFoot(true)) SceneSound::SE("pi");
}

// Switches the six controls off before showing those of the current mode, so a change of mode
// leaves none of the former set behind. A mode outside 0 to 3 shows none.
void SCmng_dungeon::UpdateTouchAreas() {
    const std::array<engine::RectTransform*, 6> controls{rt_tFront, rt_tLeft, rt_tRight, btrt_Front, btrt_Left, btrt_Right};
    for (engine::RectTransform* control : controls)
        if (control) control->Object().SetActive(false);
    auto on = [](engine::RectTransform* control) {
        if (control) control->Object().SetActive(true);
    };
    auto place = [&on](engine::RectTransform* control, glm::vec2 at) {
        on(control);
        if (control) control->SetLocalPosition(at);
    };
    // Before there is a player state the setting cannot be read, and mode 0 stands in for it.
    switch (Ready() ? PlayerData().mpd_systems.GetMoveControll() : 0) {
        case 0:
            on(rt_tFront);
            on(rt_tLeft);
            on(rt_tRight);
            break;
        case 1:
            on(rt_tFront);
            place(btrt_Left, {-445.0f, -100.0f});
            place(btrt_Right, {445.0f, -100.0f});
            break;
        // Modes 2 and 3 show the same group of buttons on opposite sides: forward at x -390 or
        // 390, with the turns 55 to its left and right and 80 lower.
        case 2:
            place(btrt_Front, {-390.0f, -20.0f});
            place(btrt_Left, {-445.0f, -100.0f});
            place(btrt_Right, {-335.0f, -100.0f});
            break;
        case 3:
            place(btrt_Front, {390.0f, -20.0f});
            place(btrt_Left, {335.0f, -100.0f});
            place(btrt_Right, {445.0f, -100.0f});
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- the frame

void SCmng_dungeon::OnUpdate() {
    // Must come first, since PlayerData throws without a state.
    if (!Ready()) return;
    PlayerState& p = PlayerData();
    RecordClass& rec = Record();
    // Play time counts updates, not seconds, and goes on during battles and events.
    if (rec.PlayTime() <= kPlayTimeLastGrowth) rec.PlayTime(rec.PlayTime() + 1);
    // An event takes the whole frame: no walking and no notices until it leaves this state.
    if (state == DungeonState::EVENT) {
        AdvanceEvent();
        return;
    }
    const bool desktop = !engine::Platform::IsAndroid();
    if (!p.IsOnBattle()) {
        WalkFrame();
        ReadNotices();
    }
    // On desktop the key press sets forward once and this release clears it; in between the party
    // walks on from cell to cell.
    if (desktop && state == DungeonState::MAIN && inputForward && engine::Input::GetKeyUp(engine::Key::Up))
        inputForward = false;
    // A turn request lives for one frame. One press therefore gives one quarter turn, and a press
    // made during a step is lost instead of being carried out later.
    inputLeft = false;
    inputRight = false;
}

void SCmng_dungeon::WalkFrame() {
    PlayerState& p = PlayerData();
    DATA_PINDUNGEON& at = p.GetDataPD();
    // The facing is worked on in f and stored at the end of the frame. During a turn it already
    // holds the new direction while the rig is still swinging towards it.
    int f = at.GetDirection();
    if (!engine::Platform::IsAndroid() && state == DungeonState::MAIN) {
        // One key is taken per frame: right goes before left, and left before forward.
        if (engine::Input::GetKeyDown(engine::Key::Right)) inputRight = true;
        else if (engine::Input::GetKeyDown(engine::Key::Left)) inputLeft = true;
        else if (engine::Input::GetKeyDown(engine::Key::Up)) inputForward = true;
    }
    // canAct means the rig stands still. This branch may start a turn or a step; the other one
    // carries it on from the next frame until it is done.
    if (canAct) {
        if (engine::Platform::IsAndroid() && state == DungeonState::MAIN && engine::Input::BackPressed()) {
            SetState(DungeonState::ENDCHECK);
            if (window_info)
                window_info->Open_choose("ゲームを終了します。よろしいですか？\nデータが安全にセーブされます。", "はい",
                                         "いいえ", "");
            SceneSound::SE("pi");
        }
        // The menu buttons follow canAct, and the flag limits the calls to the frames in which it
        // has changed.
        if (!menuButtonsEnabled) SetMenuButtonsInteractable(true);
        // Walking input acts only while walking; leaving MAIN has dropped it already.
        if (state == DungeonState::MAIN) {
            // Turns go before steps. A held forward is not cleared here, so the party walks on in
            // the new direction once the turn is over.
            if (inputRight || inputLeft) {
                canAct = false;
                isTurning = true;
                arrowDirty = true;
                SceneSound::SE("turn");
                f = inputRight ? WalkGeometry::TurnRight(f) : WalkGeometry::TurnLeft(f);
            } else if (inputForward) {
                // When there is no cell to step to, nothing starts and the party stays free to
                // act.
                if (auto next = WalkGeometry::Ahead(p.GetMapdata(), at.GetPy(), at.GetPx(), f)) {
                    canAct = false;
                    isMoving = true;
                    // The stored position jumps to the new cell at once and the rig glides after
                    // it, so the map is already a cell ahead of the view during the step.
                    at.SetPx(next->col);
                    at.SetPy(next->row);
                    SceneSound::SE(engine::Random::Rules().Range(0, 2) == 1 ? "walkB" : "walk");
                    SetMapDetect(next->row, next->col);
                }
            }
        }
        moveWatchdog = 0;
    } else {
        if (menuButtonsEnabled) SetMenuButtonsInteractable(false);
        if (isTurning) {
            // Without a rig a turn or step ends on its first frame, so the rules run without a
            // view too.
            if (!Player || WalkGeometry::TurnFrame(Player->GetTransform(), f, FrameSeconds())) {
                canAct = true;
                isTurning = false;
            }
        } else if (isMoving) {
            // The target is worked out anew from the stored position each frame, which is why a
            // warp has to end the step first.
            const glm::vec3 target = WalkGeometry::CellPosition(at.GetPy(), at.GetPx());
            if (!Player || WalkGeometry::MoveFrame(Player->GetTransform(), target, FrameSeconds())) Arrive();
        }
        // Frees the controls when a motion lasts too many frames, so a turn or step that never
        // reports its end cannot lock the game. A step cut short here does not go through Arrive.
        if (++moveWatchdog > WalkGeometry::kWatchdogFrames) {
            moveWatchdog = 0;
            canAct = true;
            isTurning = false;
            isMoving = false;
        }
    }
    at.SetDirection(f);
    UpdateTexts();
}

void SCmng_dungeon::SetMenuButtonsInteractable(bool on) {
    for (Bt_default* button : bts_menu) {
        if (!button) continue;
        if (on) button->SetAvaialble_notDark();
        else button->SetDisabled_notDark();
    }
    menuButtonsEnabled = on;
}

// ---------------------------------------------------------------- arrival

void SCmng_dungeon::Arrive() {
    // The step is closed before anything else happens. Then the ailments tick, the cell underfoot
    // acts, and a cell without an event rolls for an encounter; a party member may talk only if
    // none starts.
    isMoving = false;
    canAct = true;
    PlayerState& p = PlayerData();
    for (int i = 0; i < PlayerState::kPartySize; ++i) {
        PartyMember& member = p.GetCd(i);
        if (!member.IsActive()) continue;
        member.ailments.TickStep();
        if (StatusVisualManager* panel = svm[static_cast<std::size_t>(i)]) panel->UpdateAll();
        // Read after the tick, so poison that has run out with this step costs nothing.
        if (member.ailments.GetCounts()[static_cast<std::size_t>(AilmentKind::POISON)] > 0) {
            member.DamageNonLethal(1);
            SceneSound::SE("poison");
        }
    }
    if (CheckFoot(false)) {
        // A foot event stops a held forward, except after an item was passed by. That exception
        // holds for one arrival and is then cleared.
        if (!keepWalking) inputForward = false;
        keepWalking = false;
    } else if (!EncountCalc() && !p.IsHome() && engine::Random::Rules().Range(0, kWalkTalkOdds) == 0) {
        // About one step in 40 gets here. The speaker is drawn from all the slots, so drawing an
        // inactive one means silence.
        const int h = engine::Random::Rules().Range(0, PlayerState::kPartySize);
        // With a maximum of 50, 20 HP gives WALK (100 against 100) and 19 HP gives WALK_PINCH (95
        // against 100).
        const PartyMember& member = p.GetCd(h);
        // At least 0.4 of the maximum, compared exactly.
        if (member.IsActive()) Talk(h, 5 * member.GetHp() >= 2 * member.GetMaxHp() ? TalkKind::WALK : TalkKind::WALK_PINCH);
    }
    RecordClass& rec = Record();
    rec.Count_Walk(rec.Count_Walk() + 1);
}

// A slot out of range or without a panel is passed over in silence.
void SCmng_dungeon::Talk(int slot, TalkKind kind) {
    if (slot < 0 || slot >= static_cast<int>(svm.size())) return;
    if (StatusVisualManager* panel = svm[static_cast<std::size_t>(slot)]) panel->ActTalk(kind);
}

void SCmng_dungeon::LeaderTalk(TalkKind kind) { Talk(PlayerData().GetLeader_num(), kind); }

// ---------------------------------------------------------------- foot events

bool SCmng_dungeon::CheckFoot(bool force) {
    // Returns true when the cell has something of its own, which makes Arrive stop the walk and
    // skip the encounter roll. With force, from the check button, an item is picked up even with
    // detection off and a bare cell says so.
    MapCell& cell = PlayerData().GetNowMapData();
    switch (cell.kind) {
        case CellKind::STEP:
        case CellKind::GOTODUNGEON:
        case CellKind::EXIT:
            // The result is used unchecked because Of answers exactly these three kinds; a kind
            // added here needs its question there.
            Ask(*FootQuestion::Of(cell.kind));
            return true;
        case CellKind::BOX:
            ArriveAtBox();
            return true;
        case CellKind::ITEM:
            PickUpItem(cell, force);
            return true;
        case CellKind::BANK:
            if (mem) mem->Open_Bank();
            return true;
        case CellKind::WAREHOUSE:
            if (mem) mem->Open_Warehouse();
            return true;
        case CellKind::MEMBERCHANGE:
            if (mem) mem->Open_MemberChange();
            return true;
        case CellKind::FORGE:
            if (mem) mem->Open_ForgeWindow();
            return true;
        case CellKind::SHOP:
            if (mem) mem->Open_ShopWindow();
            return true;
        case CellKind::VEKKEL:
            if (mem) mem->Open_Vekkel();
            return true;
        case CellKind::TELEPORTER:
            UseTeleporter();
            return true;
        case CellKind::BOSS:
            StartEncount(true);
            return true;
        default:
            if (force) Message("足元には何も見当たらない。", 2);
            return false;
    }
}

void SCmng_dungeon::Ask(const FootQuestion& question) {
    // Leaving MAIN keeps the party in place while the question is open.
    SetState(question.state);
    if (window_info) window_info->Open_choose(question.message, question.labels[0], question.labels[1], question.labels[2]);
    Hide_MenuBts();
    SceneSound::SE("spot");
}

// Does not change the state, so the party can walk on while the text is showing.
void SCmng_dungeon::Message(const std::string& text, int seconds) {
    if (window_info) window_info->Open_time(text, seconds);
}

void SCmng_dungeon::UseTeleporter() {
    PlayerState& p = PlayerData();
    if (!p.IsBossDefeat()) {
        Message("テレポーターがあるが、起動していない。\nどこかにいるボスを倒すと起動されるようだ。", 3);
        SceneSound::SE("boo");
        return;
    }
    // With a maximum of 10, floor 8 may go down (9 < 10) and floor 9 may not (10 < 10).
    Ask(FootQuestion::Teleporter(p.GetNowFloor() + 1 < MasterDataTables::GetMaxFloorOnCurrentVersion()));
}

void SCmng_dungeon::PickUpItem(MapCell& cell, bool force) {
    ItemInstance& item = cell.item;
    // Taken before the item is changed or cleared, as the messages below still need it.
    const std::string name = item.GetDisplayName(true, true, true);
    // With detection off the item stays on the cell, and keepWalking tells Arrive not to stop a
    // held forward.
    if (!itemDetectOn && !force) {
        Message(name + "をスルーした。", 1);
        keepWalking = true;
        SceneSound::SE("pi");
        return;
    }
    const int stack = item.GetStack();
    // The result is what did not fit: below zero nothing was taken, zero means the whole stack
    // was. With a stack of 5 and room for 3, the 2 left over stay on the cell with its sign.
    const int left = PlayerData().PlusItem(item, false);
    if (left < 0) {
        Message("持ち物がいっぱいで\n" + name + "は拾えなかった。", 2);
        SceneSound::SE("boo");
        return;
    }
    item.SetStack(stack);
    if (left > 0) {
        Message(name + "を持てる分だけ拾った。", 2);
        item.SetStack(left);
    } else {
        Message(name + "を拾った。", 2);
        cell.kind = CellKind::NONE;
        item.Clear();
        DestroySign(cell);
    }
    // The leader speaks two times out of three, as 0 is one of three equal draws.
    if (engine::Random::Rules().Range(0, kItemTalkOdds) != 0) LeaderTalk(TalkKind::ITEM);
    SceneSound::SE("itemget");
}

void SCmng_dungeon::ArriveAtBox() {
    PlayerState& p = PlayerData();
    MapCell& cell = p.GetNowMapData();
    // Checked before the box is opened, because OpenBox does not look at whether its item fitted.
    // The box stays for a later visit.
    if (p.IsFullBag()) {
        Message("宝箱があったが\n持ち物がいっぱいで開けられない。", 2);
        SceneSound::SE("boo");
        return;
    }
    // A locked box stays on the cell while the treasure window has its turn; the state keeps the
    // party from walking off.
    if (cell.isLocked) {
        SetState(DungeonState::TRESUREBOX);
        if (window_info) window_info->Open("鍵付きの宝箱を発見した。");
        if (tbm) tbm->SetAppear();
        Hide_MenuBts();
        SceneSound::SE("spot");
        return;
    }
    OpenBox(cell, "宝箱を開けた。\n");
}

void SCmng_dungeon::OpenBox(MapCell& cell, const std::string& headline) {
    PlayerState& p = PlayerData();
    // The content is drawn only now, from the rarity stored in the cell.
    ItemInstance found = p.ItemGetOnRare(cell.boxRarity);
    std::string message = headline;
    message += found.GetDisplayName(true, true, true);
    message += "を手に入れた。";
    p.PlusItem(found, false);
    Message(message, 2);
    RemoveBox(cell);
    if (engine::Random::Rules().Range(0, kItemTalkOdds) != 0) LeaderTalk(TalkKind::ITEM);
    RecordClass& rec = Record();
    rec.OpenBox(rec.OpenBox() + 1);
    SceneSound::SE("box");
}

void SCmng_dungeon::RemoveBox(MapCell& cell) {
    cell.kind = CellKind::NONE;
    DestroySign(cell);
}

void SCmng_dungeon::DestroySign(MapCell& cell) {
    // The sign may already be gone, so it is looked up first; the reference is then emptied so
    // that the cell no longer points to it.
    if (engine::SceneObject* sign = cell.GetSignObject().Get()) sign->Destroy();
    cell.SetSignObject({});
}

// ---------------------------------------------------------------- encounters and the map

bool SCmng_dungeon::EncountCalc() {
    PlayerState& p = PlayerData();
    // Steps at home return before the roll, so they use up no free steps and do not raise the
    // counter.
    if (p.IsHome()) return false;
    if (!EncounterRoll::Roll(p.GetWalkPoint(), engine::Random::Rules())) return false;
    StartEncount(false);
    // A held forward would otherwise carry the party on after the battle.
    inputForward = false;
    return true;
}

void SCmng_dungeon::SetMapDetect(int row, int column) {
    auto& grid = PlayerData().GetMapdata();
    // Gives null off the grid and measures each row by its own length, so callers need no bounds
    // checks.
    auto cellAt = [&grid](int r, int c) -> MapCell* {
        if (r < 0 || r >= static_cast<int>(grid.size())) return nullptr;
        auto& line = grid[static_cast<std::size_t>(r)];
        if (c < 0 || c >= static_cast<int>(line.size())) return nullptr;
        return &line[static_cast<std::size_t>(c)];
    };
    if (MapCell* cell = cellAt(row, column)) {
        cell->isRevealed = true;
        cell->isVisited = true;
    }
    // The four neighbours are revealed but not visited, and only if open. From cell 0, 0 the left
    // and upper ones fall off the grid, which leaves 0, 1 and 1, 0.
    const CellPos around[] = {{row, column - 1}, {row - 1, column}, {row, column + 1}, {row + 1, column}};
    for (const CellPos& pos : around)
        if (MapCell* next = cellAt(pos.row, pos.col); next && next->isOpen) next->isRevealed = true;
    if (mapManager) mapManager->UpdateMap();
}

// Moves the stored position, the rig and the map together and runs no foot event. Call EndMotion
// first, or a step under way would still arrive.
void SCmng_dungeon::PutRig(int row, int column) {
    DATA_PINDUNGEON& at = PlayerData().GetDataPD();
    at.SetPx(column);
    at.SetPy(row);
    if (Player) Player->GetTransform().SetLocalPosition(WalkGeometry::CellPosition(row, column));
    SetMapDetect(row, column);
}

void SCmng_dungeon::EndMotion() {
    // A warp lands at once: a step or turn under way would otherwise carry on to the new
    // cell and run its foot event.
    isMoving = false;
    // The new facing was stored when the turn began, so the rig is snapped to it; a broken-off
    // step needs no such care because PutRig places the rig.
    if (isTurning && Player)
        Player->GetTransform().SetLocalEulerAngles({WalkGeometry::FacingYaw(PlayerData().GetDataPD().GetDirection()), 0.0f, 0.0f});
    isTurning = false;
    canAct = true;
    moveWatchdog = 0;
}

void SCmng_dungeon::WarpToRandom() {
    const auto target = WarpTarget::RandomCell(PlayerData().GetMapdata(), engine::Random::Rules());
    // Without a target nothing changes, and a motion under way carries on.
    if (!target) return;
    EndMotion();
    PutRig(target->row, target->col);
}

void SCmng_dungeon::WarpToStair() {
    // The map manager's size is used when there is one, otherwise the grid's own; an empty grid
    // gives 0 columns without reading its first row.
    const int rows = mapManager ? mapManager->mapsize_y() : static_cast<int>(PlayerData().GetMapdata().size());
    const int columns = mapManager ? mapManager->mapsize_x()
                                   : (rows > 0 ? static_cast<int>(PlayerData().GetMapdata()[0].size()) : 0);
    const CellPos target = WarpTarget::StairCell(PlayerData().GetMapdata(), rows, columns);
    EndMotion();
    PutRig(target.row, target.col);
}
