/*
 * Wires the dungeon scene's objects together and steers them with four states. Build creates the
 * objects and leaves raw pointers to them in the component; OnStart then shows the floor and
 * panels and may begin the tutorial event. After that OnUpdate polls either the event window or
 * the hub's notice, while button listeners call the hub or ChooseTouch directly. State changes go
 * through Enter, since the visibility of the menu buttons depends on it.
 */
#include "scenes/placeholder/DungeonStandIn.h"

#include "core/player/MasterPlayerData.h"
#include "core/save/SaveData.h"
#include "core/services/CameraAspect.h"
#include "core/services/FadeController.h"
#include "dungeon/map/FloorView.h"
#include "dungeon/map/MapManager.h"
#include "dungeon/panels/PartyPanels.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/event/EventWindowClass.h"
#include "menus/event/EventWindowLayout.h"
#include "menus/hub/MenuWindows.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowSkin.h"
#include "menus/kit/Window_info.h"

namespace {

// The component is dereferenced without a test, so the button must already carry an
// engine::Button.
void OnClick(Bt_default& button, std::function<void()> call) {
    button.GetComponent<engine::Button>()->AddListener(std::move(call));
}

}  // namespace

void DungeonStandIn::Build(engine::Scene& scene, PlayerState* player, MasterDataTables* data) {
    // The floor comes first: "Main Camera" and "Canvas" are looked up next and dereferenced
    // untested, so both must exist by then.
    MapManager& map = FloorView::Build(scene, player, data);
    scene.Find("Main Camera")->AddComponent<CameraAspect>();
    engine::SceneObject& canvas = *scene.Find("Canvas");
    auto& standIn = scene.CreateObject("SCmng_dungeon").AddComponent<DungeonStandIn>();
    standIn.map = &map;
    // May be null; Player() then looks for the game's own state at each call.
    standIn.player = player;

    // Drawn in this order: the panels, the menu buttons, the windows, the message box, the
    // event window and the fade cover on top.
    const PartyPanels::Built panels = PartyPanels::Build(canvas, player);
    standIn.svm = panels.svm;
    standIn.hptm = panels.hpTex;
    engine::SceneObject& buttons = WindowSkin::Element(canvas, kMenuButtons, {380.0f, -180.0f}, {180.0f, 180.0f});
    standIn.menuButtons = &buttons;
    Bt_default& item = WindowSkin::Button(buttons, "bt_item", "アイテム", {0.0f, 58.0f}, {172.0f, 52.0f});
    Bt_default& status = WindowSkin::Button(buttons, "bt_status", "ステータス", {0.0f, 0.0f}, {172.0f, 52.0f});
    Bt_default& system = WindowSkin::Button(buttons, "bt_system", "設定", {0.0f, -58.0f}, {172.0f, 52.0f});

    Window_info& info = WindowSkin::MessageBox(canvas);
    standIn.window_info = &info;
    MenusManager& hub = MenuWindows::Build(canvas, player, &info);
    // The windows stand above the panels, whose taps they take while open.
    hub.GetComponent<engine::RectTransform>()->SetLocalPosition({0.0f, 60.0f});
    // The hub gets the same panel pointers as this component, so both work on one set of panels.
    hub.svm = panels.svm;
    standIn.mem = &hub;
    // The message box stays in front of the windows, whose closers leave their messages in it.
    info.Object().SetAsLastSibling();
    standIn.evwc = &EventWindowLayout::Build(canvas);

    FadeController::Build(canvas);

    // The listeners hold references to the hub and to this component, so both must live as long as
    // the buttons can be tapped.
    OnClick(item, [&hub] { hub.Open_ItemWindow_BAG(); });
    OnClick(status, [&hub] {
        // Resets the selection, so a panel tapped earlier does not decide whose status opens.
        hub.SelCharaNum = 0;
        hub.Open_StatusWindow();
    });
    OnClick(system, [&hub] { hub.Open_System(); });
    for (int slot = 0; slot < PartyPanels::kPanels; ++slot)
        if (StatusVisualManager* panel = panels.svm[static_cast<std::size_t>(slot)])
            panel->GetComponent<engine::Button>()->AddListener([&hub, slot] { hub.SetSelCharaNum(slot); });
    // The position in this array is the number ChooseTouch receives: bt_yes gives 0, bt_no 1 and
    // bt_three 2.
    const std::array<Bt_default*, 3> answers{info.bt_yes, info.bt_no, info.bt_three};
    for (int n = 0; n < 3; ++n)
        OnClick(*answers[static_cast<std::size_t>(n)], [&standIn, n] { standIn.ChooseTouch(n); });
}

// A state given to Build wins over the game's own. The result is null when there is neither, so
// callers test it.
PlayerState* DungeonStandIn::Player() const {
    if (player) return player;
    MasterPlayerData* master = MasterPlayerData::It();
    return master && master->HasState() ? &master->State() : nullptr;
}

void DungeonStandIn::OnStart() {
    PlayerState* state = Player();
    // Without a floor or a state nothing is shown and no event starts; the state stays MAIN.
    if (!map || !state) return;
    map->Prapare();
    map->MiniMapOpen(true);
    const DATA_PINDUNGEON& at = state->GetDataPD();
    if (auto* camera = Scenes().FindObjectOfType<engine::Camera>())
        FloorView::PlaceCamera(camera->GetTransform(), at.GetPy(), at.GetPx(), at.GetDirection());
    for (StatusVisualManager* panel : svm) {
        if (!panel) continue;
        panel->UpdateAll();
        panel->Animation_stay();
    }
    // The flag is set when the event ends, not here, so a tutorial cut short is not marked as
    // seen.
    if (!state->evpr.f_tutorial) StartEventTalk("tutorial");
}

// Without an event window the state is left alone; entering EVENT would hide the menu buttons with
// nothing to end it.
void DungeonStandIn::StartEventTalk(const std::string& name) {
    if (!evwc) return;
    evwc->Set(name);
    Enter(StandInState::EVENT);
}

void DungeonStandIn::OnUpdate() {
    switch (state_) {
        case StandInState::EVENT:
            // PlusUpdate is called once a frame while the event runs, and its true result ends the
            // event.
            if (!evwc || !evwc->PlusUpdate()) return;
            if (PlayerState* state = Player()) state->evpr.f_tutorial = true;
            Enter(StandInState::MAIN);
            return;
        // The hub's notices, read as the dungeon reads them: a window in front hides the
        // menu buttons, the last one closed brings them back, and the quit question waits
        // for its answer with its notice left in place.
        case StandInState::MAIN:
            // The notice is set back to NONE as it is read, so one opening is handled once.
            if (mem && mem->notif == MenuNotice::START) {
                mem->notif = MenuNotice::NONE;
                if (window_info) window_info->ForceClose();
                Enter(StandInState::INMENUS);
            }
            return;
        case StandInState::INMENUS:
            if (mem && mem->notif == MenuNotice::CLOSE) {
                mem->notif = MenuNotice::NONE;
                Enter(StandInState::MAIN);
            } else if (mem && mem->notif == MenuNotice::SHUTDOWN) {
                Enter(StandInState::ENDCHECK);
            }
            return;
        case StandInState::ENDCHECK:
            return;
    }
}

void DungeonStandIn::Enter(StandInState next) {
    state_ = next;
    if (menuButtons) menuButtons->SetActive(next == StandInState::MAIN);
}

void DungeonStandIn::ChooseTouch(int answer) {
    // The message box also shows the hub's messages, so a tap outside the quit question is
    // ignored.
    if (state_ != StandInState::ENDCHECK) return;
    if (window_info) window_info->ForceClose();
    if (answer == 0) {
        // The game ends with everything saved, as the question promises.
        if (PlayerState* state = Player()) {
            // StoreAll must precede Save, or the file would miss the latest state. With no state
            // the game quits without writing.
            state->StoreAll();
            SaveData::Save();
        }
        engine::MainLoop::RequestQuit(0);
        return;
    }
    // Answers 1 and 2 both cancel. The SHUTDOWN notice still standing does nothing in MAIN, which
    // reacts to START alone.
    Enter(StandInState::MAIN);
}
