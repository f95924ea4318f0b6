// The flow side of the dungeon scene's controller: the scene start, the answers of the
// message box, floor changes through the loading scene, the battle hand-off, the menu hub's
// notices, the menu buttons, story events, the full save and the small HUD controls.
#include <string>

#include "core/data/MasterGameData.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveData.h"
#include "core/services/FadeController.h"
#include "dungeon/battle/BattleManager.h"
#include "dungeon/map/MapManager.h"
#include "dungeon/panels/DamageTextScript.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "dungeon/walking/DungeonScene.h"
#include "dungeon/walking/EncountManager.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "dungeon/walking/SceneSound.h"
#include "dungeon/walking/WalkGeometry.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/event/EventWindowClass.h"
#include "menus/hub/MenusManager.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/Window_info.h"
#include "menus/settings/ReviewWindowClass.h"

namespace {

// Going down a floor fades for 0.5 seconds, setting out and going home for 0.8. The review count
// is compared with a strict greater-than, so a count of 4 does not ask yet and 5 does.
constexpr float kStairFade = 0.5f;
constexpr float kLongFade = 0.8f;
constexpr int kReviewAfterReturns = 4;
constexpr float kHomeLabelSize = 30.0f;

// Switches the part's whole scene object and skips controls the scene left unset, so callers need
// no null checks of their own.
void Show(engine::Component* part, bool shown) {
    if (part) part->Object().SetActive(shown);
}

}  // namespace

// ---------------------------------------------------------------- scene start

void SCmng_dungeon::OnStart() {
    if (!Ready()) {
        engine::Log::Error("SCmng_dungeon: no player state or master data; the scene stays idle");
        return;
    }
    PlayerState& p = PlayerData();
    MasterDataTables& d = Data();
    DATA_PINDUNGEON& at = p.GetDataPD();
    // Floors count from zero and the limit from one: with a limit of 10, index 9 is kept and index
    // 10 becomes the home floor. This comes first because everything below reads the floor number.
    if (at.GetNowFloor() + 1 > MasterDataTables::GetMaxFloorOnCurrentVersion()) at.SetNowFloor(DATA_PINDUNGEON::kHomeFloor);
    if (mapManager) mapManager->Prapare();
    // Needs the prepared map, since a new floor brings its own start position and grid.
    PlaceRigAtStart();

    const bool home = p.IsHome();
    if (text_floor) {
        if (home) {
            text_floor->text = "HOME";
            text_floor->fontSize = kHomeLabelSize;
        } else {
            text_floor->text = std::to_string(at.GetNowFloor() + 1);
            text_floor->text += "F";
        }
    }
    UpdateTexts();
    for (StatusVisualManager* panel : svm)
        if (panel) panel->UpdateAll();
    // Starts at 1 because button 0 is the toggle that opens and closes the list; it has to stay
    // visible.
    for (std::size_t i = 1; i < bts_menu.size(); ++i)
        if (bts_menu[i]) bts_menu[i]->SetVisible(false);
    if (!rt_sheet_bts_menu && sheet_bts_menu) rt_sheet_bts_menu = sheet_bts_menu->GetComponent<engine::RectTransform>();

    if (home) {
        if (mapManager) mapManager->MiniMapOpen(true);
        for (int i = 0; i < PlayerState::kPartySize; ++i) {
            PartyMember& member = p.GetCd(i);
            if (!member.IsPresent()) continue;
            member.FullRecover();
            // The panels were refreshed above with the values from before the recovery, so each
            // healed member's panel is updated again.
            if (StatusVisualManager* panel = svm[static_cast<std::size_t>(i)]) panel->UpdateAll();
        }
        p.AllItemAnalyze();
        for (StatusVisualManager* panel : svm)
            if (panel) panel->Animation_stay();
        p.GetWalkPoint().Reset();
        SceneSound::Music("home");
    } else {
        SceneSound::Music("field");
    }
    UpdateTouchAreas();

    // The new floor's position and grid reach the file at once, with the rest of the state.
    ALLSAVE();

    record = &p.record;
    // The record counts from one like the floor label: index 4 is stored as 5. A shallower floor
    // leaves the record alone.
    if (record->ReachMaxFloor() < at.GetNowFloor() + 1) record->ReachMaxFloor(at.GetNowFloor() + 1);
    if (!p.evpr.f_tutorial) {
        p.evpr.f_tutorial = true;
        StartEventTalk("tutorial");
    }
    // BackToHome raises the count before the reload that leads here. The flag d.flag_zenmetsu
    // holds the request back for this one start; it is cleared further down, after this test has
    // read it.
    if (engine::Platform::IsAndroid() && home && p.etcdata.reviewCount > kReviewAfterReturns && !p.etcdata.reviewed &&
        !d.flag_zenmetsu) {
        SetState(DungeonState::REVIEW);
        Hide_MenuBts();
        if (rvwc) rvwc->Call();
    }
    // The flag lives in the master data, not in this component, so later scene starts on the same
    // tables skip the warm-up. It is set even when there is no dummy text to show.
    if (!home && !d.dmganmPreLoad) WarmUpDamageText();
    d.flag_zenmetsu = false;
    TouchAreaVis();
}

void SCmng_dungeon::PlaceRigAtStart() {
    const DATA_PINDUNGEON& at = PlayerData().GetDataPD();
    if (Player) {
        // Py is the row and Px the column, the order CellPosition expects.
        Player->GetTransform().SetLocalPosition(WalkGeometry::CellPosition(at.GetPy(), at.GetPx()));
        Player->GetTransform().SetLocalEulerAngles({WalkGeometry::FacingYaw(at.GetDirection()), 0.0f, 0.0f});
    }
    SetMapDetect(at.GetPy(), at.GetPx());
}

void SCmng_dungeon::WarmUpDamageText() {
    // The first floating number of a run builds its font pages; shown once off screen here,
    // the first hit of a battle does not stall.
    if (DummyText)
        if (auto* number = DummyText->GetComponent<DamageTextScript>())
            number->Set("50", {-738.0f, 540.0f}, engine::Color{1.0f, 0.0f, 0.0f, 1.0f}, false);
    Data().dmganmPreLoad = true;
}

// ---------------------------------------------------------------- answers

void SCmng_dungeon::Cancel() {
    SetState(DungeonState::MAIN);
    if (window_info) window_info->ForceClose();
    Call_MenuBts();
    SceneSound::SE("cancel");
}

// Button numbers carry no meaning of their own: the current state tells which question is being
// answered. An accepted answer moves the state on, so a second tap during the fade lands in the
// default case and does nothing. Numbers a question doesn't offer are ignored as well.
void SCmng_dungeon::ChooseTouch(int n) {
    switch (state) {
        case DungeonState::BATTLE:
            if (btm && n >= 0 && n <= 2) btm->ActChoose(n);
            return;
        case DungeonState::STEPCHECK:
            if (n == 0) GoDown();
            else if (n == 1) Cancel();
            return;
        case DungeonState::EXITCHECK:
            if (n == 0) {
                BackToHome(true);
                SceneSound::SE("return");
            } else if (n == 1) {
                Cancel();
            }
            return;
        case DungeonState::GOTODUNGEON:
            if (n == 0) SetOut();
            else if (n == 1) Cancel();
            return;
        case DungeonState::TELEPORTERCHECK:
            if (n == 0) {
                GoDown();
            } else if (n == 1) {
                BackToHome(true);
                if (window_info) window_info->ForceClose();
                SceneSound::SE("return");
            } else if (n == 2) {
                Cancel();
            }
            return;
        case DungeonState::ENDCHECK:
            if (n == 0) {
                SceneSound::SE("pi");
                // Cleared before the save so that the file written on the way out already holds
                // it.
                PlayerData().SetOnGame(false);
                ALLSAVE();
                engine::MainLoop::RequestQuit(0);
            } else if (n == 1) {
                Cancel();
            }
            return;
        default:
            return;
    }
}

// Shared by the stairs and the teleporter's first answer. Only the floor number changes here:
// index 2 becomes 3, shown as "4F" after the reload. A number past the last floor is turned into
// home by OnStart.
void SCmng_dungeon::GoDown() {
    SetState(DungeonState::MOVING);
    PlayerData().GetDataPD().AddNowFloor(1);
    if (window_info) window_info->ForceClose();
    FadeThenGotoMain(kStairFade);
    SceneSound::SE("stair");
}

void SCmng_dungeon::SetOut() {
    PlayerState& p = PlayerData();
    // Set before any event starts, because StartEventTalk remembers this state and EventEnded uses
    // it to finish the set-out.
    SetState(DungeonState::GOINGDUNGEON);
    p.SetNoIdfItems();
    p.AnalyzeHaving(false);
    p.SetVisitDungeon(true);
    p.GetWalkPoint().Reset();
    if (window_info) window_info->ForceClose();
    if (p.evpr.f_getreturncode) {
        SetOutTail(true);
        return;
    }
    // The first set-out hands over the way back; a full bag simply goes without it.
    p.evpr.f_getreturncode = true;
    ItemInstance gift("returncode", 0);
    p.PlusItem(gift, false);
    // SetOut stops here on the first trip. When the talk ends, EventEnded finds GOINGDUNGEON and
    // calls SetOutTail(false), which changes the floor and starts the fade; until then the party's
    // floor is still home.
    StartEventTalk("getreturncode");
}

void SCmng_dungeon::SetOutTail(bool fadeMusic) {
    PlayerState& p = PlayerData();
    // Index 0 is the first floor, labelled "1F". It must be set before the fade, whose end saves
    // the state and reloads the scene.
    p.GetDataPD().SetNowFloor(0);
    FadeThenGotoMain(kLongFade);
    LeaderTalk(TalkKind::LETSGO);
    RecordClass& rec = Record();
    rec.VisitDungeon(rec.VisitDungeon() + 1);
    if (fadeMusic) SceneSound::FadeOutMusic();
    SceneSound::SE("stair");
}

void SCmng_dungeon::FadeThenGotoMain(float seconds) {
    // The callback holds a bare this, so the component has to outlive the fade. Without a fade
    // controller the scene change runs inside this call, before the caller's remaining lines.
    if (FadeController* fade = FadeController::Find()) fade->SceneChangeFade([this] { GotoMain(); }, engine::Color::Black(), seconds);
    else GotoMain();
}

// ---------------------------------------------------------------- floor changes

void SCmng_dungeon::BackToHome(bool talk) {
    PlayerState& p = PlayerData();
    // Clears the battle flag too, so a return that starts from a battle isn't saved as one still
    // running.
    p.SetOnBattle(false);
    SetState(DungeonState::MOVING);
    p.GetDataPD().SetNowFloor(DATA_PINDUNGEON::kHomeFloor);
    p.boostflags.Reset();
    p.etcdata.reviewCount += 1;
    p.etcdata.intAdCount += 1;
    FadeThenGotoMain(kLongFade);
    if (talk) LeaderTalk(TalkKind::RETURNHOME);
    SceneSound::FadeOutMusic();
}

// The common end of going down, setting out and going home; the caller has already stored the new
// floor number. The order matters: the managers end first, then the flags change, then the save
// records them, and only then is the next scene loaded.
void SCmng_dungeon::GotoMain() {
    PlayerState& p = PlayerData();
    End();
    Data().DungeonCreateFlag = true;
    // EndBattle takes the boss off the cell when this is true, so a value left from the old floor
    // could remove the next boss after a battle that didn't defeat it.
    p.SetBossDefeat(false);
    for (PartyMember& member : p.GetCd()) member.ailments.ClearAll();
    // Should the run end during the reload, the resume makes the new floor instead of
    // rebuilding the old one under the new floor number.
    p.SetFreshFloorPending(true);
    ALLSAVE();
    if (MasterGameData* game = MasterGameData::Find()) game->LoadNextScene("DungeonScene", true);
    engine::Resources::Current().UnloadUnused();
}

void SCmng_dungeon::End() {
    if (btm) btm->End();
    // These are the menu hub's own panels, reached through mem, not the svm array of this class.
    if (mem)
        for (StatusVisualManager* panel : mem->svm)
            if (panel) panel->End();
    if (mapManager) mapManager->End();
    if (iwm) iwm->End();
}

// ---------------------------------------------------------------- battle hand-off

void SCmng_dungeon::StartEncount(bool boss) {
    if (PlayerData().IsHome()) return;
    // Kept until EndBattle: it chooses the battle music and decides whether a boss cell may be
    // emptied.
    isBossBattle = boss;
    SetState(DungeonState::ENCOUNTING);
    Hide_MenuBts();
    SceneSound::FadeOutMusic();
    SceneSound::SE(boss ? "bossencount" : "encount");
    if (ecm) ecm->SetAppear(boss);
    else StartBattle();  // no banner in this scene: straight to the battle
}

void SCmng_dungeon::StartBattle() {
    PlayerState& p = PlayerData();
    // BATTLE must be in place before the first-battle talk, so that the talk returns to it.
    SetState(DungeonState::BATTLE);
    p.SetOnBattle(true);
    if (window_info) window_info->ForceClose();
    ShowHud(false);
    Hide_MenuBts();
    if (mapManager) mapManager->minimap_OnOff(false);
    if (btm) btm->SetAppear();
    if (!p.evpr.f_firstbattle) {
        p.evpr.f_firstbattle = true;
        // Paired with EndEvent, which EventEnded calls once the state is back at BATTLE. With no
        // event window both happen before StartEventTalk returns.
        if (btm) btm->StartEvent();
        StartEventTalk("firstbattle");
    }
    SceneSound::Music(isBossBattle ? "boss" : "battle");
}

void SCmng_dungeon::EndBattle() {
    PlayerState& p = PlayerData();
    SetState(DungeonState::MAIN);
    p.SetOnBattle(false);
    ShowHud(true);
    Call_MenuBts();
    if (mapManager) mapManager->minimap_OnOff(true);
    if (mem) mem->DeleteHLsvm();
    // A boss battle that ends without a defeat leaves the cell as it was, so the boss stays on the
    // floor. The cell is taken by reference, so the change lands in the grid itself, and its kind
    // is checked before anything is removed.
    if (isBossBattle && p.IsBossDefeat()) {
        MapCell& cell = p.GetNowMapData();
        if (cell.kind == CellKind::BOSS) {
            cell.kind = CellKind::NONE;
            DestroySign(cell);
        }
    }
    isBossBattle = false;
    SceneSound::Music("field");
}

void SCmng_dungeon::ShowHud(bool shown) {
    Show(panel_floor, shown);
    Show(text_floor, shown);
    Show(sp_farrow, shown);
    Show(bt_itemdetect, shown);
    Show(bt_checkfoot, shown);
}

void SCmng_dungeon::Close_TreasureBox() {
    SetState(DungeonState::MAIN);
    Call_MenuBts();
}

void SCmng_dungeon::Close_Review() {
    SetState(DungeonState::MAIN);
    Call_MenuBts();
}

// ---------------------------------------------------------------- menu hub and buttons

void SCmng_dungeon::ReadNotices() {
    if (!mem) return;
    // Notices count only in the matching state: CLOSE and SHUTDOWN inside the menus, START while
    // walking. One that arrives in another state stays in place until its state comes round. START
    // and CLOSE are reset to NONE once taken, so the next call doesn't act on them again.
    if (state == DungeonState::INMENUS) {
        if (mem->notif == MenuNotice::CLOSE) {
            SetState(DungeonState::MAIN);
            mem->notif = MenuNotice::NONE;
            Call_MenuBts();
        } else if (mem->notif == MenuNotice::SHUTDOWN) {
            // The hub has asked the quit question already; its notice stays.
            SetState(DungeonState::ENDCHECK);
        }
    } else if (state == DungeonState::MAIN && mem->notif == MenuNotice::START) {
        SetState(DungeonState::INMENUS);
        mem->notif = MenuNotice::NONE;
        if (window_info) window_info->ForceClose();
        Hide_MenuBts();
    }
}

void SCmng_dungeon::OpenClose_menu() {
    if (state != DungeonState::MAIN) return;
    if (menuOpen) {
        Close_menu();
        return;
    }
    if (!bts_menu.empty() && bts_menu[0]) bts_menu[0]->SetText("閉じる");
    for (Bt_default* button : bts_menu)
        if (button) button->SetVisible(true);
    menuOpen = true;
    if (btarea)
        if (auto* rect = btarea->GetComponent<engine::RectTransform>()) {
            rect->SetLocalPosition(DungeonScene::kBackdropOpenAt);
            rect->SetSize(DungeonScene::kBackdropOpenSize);
        }
    SceneSound::SE("pi");
}

void SCmng_dungeon::Close_menu() {
    // A closed menu returns early, so no cancel sound plays. Unlike OpenClose_menu, this doesn't
    // ask for MAIN.
    if (!menuOpen) return;
    if (!bts_menu.empty() && bts_menu[0]) bts_menu[0]->SetText("メニュー");
    for (std::size_t i = 1; i < bts_menu.size(); ++i)
        if (bts_menu[i]) bts_menu[i]->SetVisible(false);
    menuOpen = false;
    if (btarea)
        if (auto* rect = btarea->GetComponent<engine::RectTransform>()) {
            rect->SetLocalPosition(DungeonScene::kBackdropClosedAt);
            rect->SetSize(DungeonScene::kBackdropClosedSize);
        }
    SceneSound::SE("cancel");
}

void SCmng_dungeon::Call_MenuBts() {
    if (rt_sheet_bts_menu) rt_sheet_bts_menu->SetLocalPosition({0.0f, 0.0f});
    if (rt_sheet_toucharea) rt_sheet_toucharea->SetLocalPosition({0.0f, 0.0f});
}

// Slides the sheets away instead of deactivating them; Call_MenuBts puts both back at the origin.
// The open or closed state of the list isn't touched, so an open list comes back open.
void SCmng_dungeon::Hide_MenuBts() {
    if (rt_sheet_bts_menu) rt_sheet_bts_menu->SetLocalPosition({150.0f, 0.0f});
    if (rt_sheet_toucharea) rt_sheet_toucharea->SetLocalPosition({0.0f, -960.0f});
}

void SCmng_dungeon::SelectCharaIcon(int i) {
    if (mem) mem->SetSelCharaNum(i);
}

// ---------------------------------------------------------------- story events

void SCmng_dungeon::StartEventTalk(const std::string& name) {
    // Must be read before SetState overwrites it. There is room for one earlier state only, so an
    // event must not start while another is running.
    stateBeforeEvent = state;
    SetState(DungeonState::EVENT);
    inputForward = false;
    if (stateBeforeEvent == DungeonState::MAIN) Hide_MenuBts();
    if (evwc) {
        evwc->Set(name);
    } else {
        engine::Log::Warning("SCmng_dungeon: no event window for the event \"" + name + "\"; it is skipped");
        EventEnded();
    }
}

void SCmng_dungeon::AdvanceEvent() {
    // A true result from PlusUpdate means the talk is over; a missing window counts as over too.
    if (!evwc || evwc->PlusUpdate()) EventEnded();
}

void SCmng_dungeon::EventEnded() {
    // The switch below looks at the restored state, so each case resumes what the event
    // interrupted.
    SetState(stateBeforeEvent);
    switch (state) {
        case DungeonState::GOINGDUNGEON:
            SetOutTail(false);
            break;
        case DungeonState::BATTLE:
            if (btm) btm->EndEvent();
            break;
        case DungeonState::MAIN:
            Call_MenuBts();
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- saving and small controls

void SCmng_dungeon::ALLSAVE() {
    // The whole state goes into the store in the full save's order, then to the file.
    PlayerData().StoreAll();
    SaveData::Save();
}

void SCmng_dungeon::UpdateTexts() {
    if (!arrowDirty) return;
    if (sp_farrow) {
        const float facing = static_cast<float>(PlayerData().GetDataPD().GetDirection());
        // West (0) gives 90 degrees, north (1) 0, east (2) -90 and south (3) -180. Code that
        // changes the facing has to set arrowDirty, or the early return above keeps the old angle.
        sp_farrow->Object().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f - 90.0f * facing});
    }
    arrowDirty = false;
}

void SCmng_dungeon::TouchAreaVis() {
    // Ready is tested first so that the player state is read only when there is one. Just the
    // alpha changes; the guide objects stay active.
    const float alpha = Ready() && PlayerData().mpd_systems.TouchAreaVisible() ? 1.0f : 0.0f;
    for (engine::Image* guide : {touchGuideA, touchGuideB})
        if (guide) guide->color.a = alpha;
}

void SCmng_dungeon::ChangeItemDetect() {
    if (state != DungeonState::MAIN || !canAct) return;
    itemDetectOn = !itemDetectOn;
    // Sprite 0 stands for detection on, sprite 1 for off.
    if (bt_itemdetect) bt_itemdetect->sprite = sp_itemdetect[itemDetectOn ? 0 : 1];
    SceneSound::SE("pi");
}
