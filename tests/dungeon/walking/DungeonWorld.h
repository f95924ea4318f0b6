// A headless dungeon scene around the scene controller: the shipped tables, a new game's
// player state on the save store of the driver's folder (with a test cipher, so the file is
// written), the floor view, the party panels, the message box, the menu hub with its
// windows and the event window, and a sound manager whose effect clips are short silent
// recordings, so that the effects played can be heard. No fader and no banner: floor
// changes run at once and an encounter goes straight to the battle's state.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/services/SoundManager.h"
#include "dungeon/map/BlockTemplates.h"
#include "dungeon/map/FloorView.h"
#include "dungeon/map/MapManager.h"
#include "dungeon/panels/PartyPanels.h"
#include "dungeon/walking/DungeonScene.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/platform/Settings.h"
#include "engine/res/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/event/EventWindowLayout.h"
#include "menus/hub/MenuWindows.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/Window_info.h"
#include "menus/kit/WindowSkin.h"
#include "support/HeadlessDriver.h"
#include "coresupport/GameServicesFixture.h"
#include "coresupport/HandDrawnGrid.h"

class DungeonWorld {
public:
    struct Options {
        int floor = DATA_PINDUNGEON::kHomeFloor;
        bool tutorialSeen = true;
        bool android = false;
    };

    DungeonWorld() : DungeonWorld(Options{}) {}
    explicit DungeonWorld(const Options& options) {
        engine::Settings::Current().Set("platform", options.android ? "android" : "desktop");
        DungeonScene::RegisterTemplates(engine::Templates::Current());

        state->evpr.f_tutorial = options.tutorialSeen;
        state->GetDataPD().SetNowFloor(options.floor);
        if (options.floor != DATA_PINDUNGEON::kHomeFloor) data.DungeonCreateFlag = true;
    }
    ~DungeonWorld() {
        BlockTemplates::SetMaterials(nullptr, nullptr);
        engine::Settings::Current().Set("platform", "");
    }

    // Builds the scene and runs its first frame (the scene start).
    void Open() {
        driver.OpenBuilt("DungeonScene", [this](engine::Scene& scene) {
            scene.CreateObject("SoundManager").AddComponent<SoundManager>();
            map = &FloorView::Build(scene, state.get(), &data);
            engine::SceneObject& canvas = *scene.Find("Canvas");
            const PartyPanels::Built panels = PartyPanels::Build(canvas, state.get());
            engine::SceneObject& sheet = WindowSkin::Element(canvas, "MenuSheet", {380.0f, -180.0f}, {180.0f, 180.0f});
            std::vector<Bt_default*> buttons{&WindowSkin::Button(sheet, "bt_menu", "メニュー", {0.0f, 58.0f}, {172.0f, 52.0f}),
                                             &WindowSkin::Button(sheet, "bt_item", "アイテム", {0.0f, 0.0f}, {172.0f, 52.0f})};
            engine::Text& floorLabel = WindowSkin::Label(canvas, "text_floor", "", {-400.0f, 240.0f}, {120.0f, 40.0f});
            wim = &WindowSkin::MessageBox(canvas);
            hub = &MenuWindows::Build(canvas, state.get(), wim);
            hub->svm = panels.svm;
            wim->Object().SetAsLastSibling();
            auto& event = EventWindowLayout::Build(canvas);

            ctl = &scene.CreateObject("SCmng_dungeon").AddComponent<SCmng_dungeon>();
            ctl->player = state.get();
            ctl->data = &data;
            ctl->Player = scene.Find("Main Camera");
            ctl->mapManager = map;
            ctl->mem = hub;
            ctl->window_info = wim;
            ctl->svm = panels.svm;
            ctl->evwc = &event;
            ctl->sheet_bts_menu = &sheet;
            ctl->bts_menu = buttons;
            ctl->text_floor = &floorLabel;
            hub->scm = ctl;
        });
        driver.RunFrames(1);
        sound = SoundManager::It();
        Heard();
    }

    // Runs one frame and returns the effects started since the last look, in order.
    std::vector<std::string> Heard() { return services.Heard(); }

    // Puts the party on floor `floor` with a grid drawn by hand (HandDrawnGrid), standing on
    // its '@' facing east.
    void UseGrid(int floor, const std::vector<std::string>& rows, const std::string& itemId = "cookie") {
        state->GetDataPD().SetNowFloor(floor);
        HandDrawnGrid drawn(rows, itemId);
        state->SetMapData(std::move(drawn.grid));
        if (drawn.party) Stand(drawn.party->first, drawn.party->second, 2);
    }
    void Stand(int row, int column, int facing) {
        state->GetDataPD().SetPy(row);
        state->GetDataPD().SetPx(column);
        state->GetDataPD().SetDirection(facing);
        if (ctl && ctl->Player) FloorView::PlaceCamera(ctl->Player->GetTransform(), row, column, facing);
    }
    MapCell& Cell(int row, int column) {
        return state->GetMapdata()[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    std::string Shown() const { return wim->text ? wim->text->text : std::string(); }
    std::vector<std::string> Answers() const {
        std::vector<std::string> labels;
        for (Bt_default* button : {wim->bt_yes, wim->bt_no, wim->bt_three})
            labels.push_back(button->image && button->image->IsEnabled() && button->caption ? button->caption->text
                                                                                          : std::string());
        return labels;
    }

    HeadlessDriver driver;
    GameServicesFixture services{driver, {"turn", "walk", "walkB", "poison", "pi", "spot", "boo", "itemget", "box",
                                          "cancel", "stair", "return", "encount", "bossencount"}};
    MasterDataTables& data = services.data;
    std::unique_ptr<PlayerState>& state = services.state;
    MapManager* map = nullptr;
    Window_info* wim = nullptr;
    MenusManager* hub = nullptr;
    SCmng_dungeon* ctl = nullptr;
    SoundManager* sound = nullptr;
};
