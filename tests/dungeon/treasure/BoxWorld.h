// The whole dungeon scene on the first floor, with the party on a small hand-drawn floor:
// standing at the west end of a corridor facing east, a locked box on the cell ahead with a
// sign of its own. Every effect a box can play can be heard; the rules' stream can be
// scripted (the draws after the script answer their lowest value: those of a random item that
// a test does not pin); talk lines draw from their own stream.
#pragma once
#include <memory>
#include <string>

#include "../walking/DungeonSceneWorld.h"
#include "coresupport/HandDrawnGrid.h"
#include "dungeon/map/FloorView.h"
#include "dungeon/treasure/TreasureBoxManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "support/ScriptedDraws.h"
#include "engine/ui/Text.h"
#include "menus/kit/Window_info.h"

class BoxWorld : public DungeonSceneWorld {
public:
    static constexpr const char* kWindow = "Canvas/TreasureBoxWindow/";

    BoxWorld()
        : DungeonSceneWorld({"pi", "cancel", "spot", "boo", "box", "trap", "walk", "walkB"},
                            [](PlayerState& game, MasterDataTables& tables) {
                                game.GetDataPD().SetNowFloor(0);
                                tables.DungeonCreateFlag = true;
                            }) {
        tbm = scm->tbm;
        state->SetMapData(HandDrawnGrid({"@B."}).grid);
        Stand(0, 0);
        MapCell& box = Box();
        box.isLocked = true;
        box.boxRarity = 1;
        box.unlockRate = 100;
        sign = &scm->Object().CreateChild("BoxSign");
        box.SetSignObject(sign);
        for (ItemInstance& item : state->GetBag()) item.Clear();
        state->GetWalkPoint().SetNoEnc(40);  // no encounter cuts into a walk
    }

    void Stand(int row, int column) {
        state->GetDataPD().SetPy(row);
        state->GetDataPD().SetPx(column);
        state->GetDataPD().SetDirection(2);
        FloorView::PlaceCamera(scm->Player->GetTransform(), row, column, 2);
    }
    MapCell& Box() { return state->GetMapdata()[0][1]; }
    // The party on the box, its window opened as the scene opens it.
    void OpenOnTheBox() {
        Stand(0, 1);
        scm->ArriveAtBox();
    }

    // From here on the rules' stream answers only the draws the script expects.
    ScriptedDraws::Lenient& Script() {
        if (!scoped_) scoped_ = std::make_unique<engine::ScopedRules>(static_cast<engine::Random&>(rules));
        return rules;
    }

    std::string Shown() const { return scm->window_info->text ? scm->window_info->text->text : std::string(); }
    bool WindowShown() const { return tbm->Object().ActiveInHierarchy(); }
    int ItemsInBag() const { return state->GetHaveItemsNum_Bag(); }

    TreasureBoxManager* tbm = nullptr;
    engine::Ref<engine::SceneObject> sign;
    ScriptedDraws::Lenient rules;

private:
    std::unique_ptr<engine::ScopedRules> scoped_;
};
