// The dungeon scene's controller, for the home base and the floors alike. Its per-frame
// routine is the game's main loop while no battle runs: it turns the first-person view in
// quarter turns and moves it one cell at a time, and on each arrival ticks the party's
// ailments, looks at the cell underfoot and otherwise rolls for an encounter. It also starts
// the scene, answers the questions of the message box, changes floors through the loading
// scene, hands over to the battle and back, reads the menu hub's notices, runs the story
// events and makes the full save.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/data/TalkKind.h"
#include "dungeon/walking/DungeonState.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine
class BattleManager;
class Bt_default;
class EncountManager;
class EventWindowClass;
class ItemWindowManager;
class MapCell;
class MapManager;
class MasterDataTables;
class MenusManager;
class PlayerState;
class RecordClass;
class ReviewWindowClass;
class StatusVisualManager;
class TreasureBoxManager;
class Window_info;
struct FootQuestion;

class SCmng_dungeon : public engine::Component {
public:
    DungeonState state = DungeonState::MAIN;

    // ---- set by the scene ----
    // The player state and tables the scene runs on; the game's own when left unset.
    PlayerState* player = nullptr;
    MasterDataTables* data = nullptr;
    engine::SceneObject* Player = nullptr;  // the first-person camera rig
    MapManager* mapManager = nullptr;
    MenusManager* mem = nullptr;
    Window_info* window_info = nullptr;
    std::array<StatusVisualManager*, 3> svm{};
    ItemWindowManager* iwm = nullptr;
    TreasureBoxManager* tbm = nullptr;
    BattleManager* btm = nullptr;
    EncountManager* ecm = nullptr;
    EventWindowClass* evwc = nullptr;
    ReviewWindowClass* rvwc = nullptr;
    engine::Image* panel_floor = nullptr;
    engine::Text* text_floor = nullptr;
    engine::Image* sp_farrow = nullptr;
    engine::Image* bt_itemdetect = nullptr;
    engine::Component* bt_checkfoot = nullptr;
    std::array<std::shared_ptr<engine::Sprite>, 2> sp_itemdetect{};
    engine::SceneObject* sheet_bts_menu = nullptr;
    engine::RectTransform* rt_sheet_bts_menu = nullptr;
    std::vector<Bt_default*> bts_menu;
    engine::Image* btarea = nullptr;
    engine::RectTransform* rt_sheet_toucharea = nullptr;
    // The walking controls: touch zones and buttons (front, left, right).
    engine::RectTransform* rt_tFront = nullptr;
    engine::RectTransform* rt_tLeft = nullptr;
    engine::RectTransform* rt_tRight = nullptr;
    engine::RectTransform* btrt_Front = nullptr;
    engine::RectTransform* btrt_Left = nullptr;
    engine::RectTransform* btrt_Right = nullptr;
    engine::Image* touchGuideA = nullptr;
    engine::Image* touchGuideB = nullptr;
    engine::SceneObject* DummyText = nullptr;

    // ---- walking ----
    bool canAct = true;
    bool isTurning = false;
    bool isMoving = false;
    int moveWatchdog = 0;
    bool itemDetectOn = true;
    bool keepWalking = false;
    bool arrowDirty = true;
    bool menuButtonsEnabled = true;
    bool inputLeft = false;
    bool inputRight = false;
    bool inputForward = false;
    RecordClass* record = nullptr;
    // Seconds one frame turns and moves the rig; 0 takes the engine's fixed step.
    float frameSeconds = 0.0f;

    // ---- flow ----
    bool isBossBattle = false;
    bool menuOpen = false;
    DungeonState stateBeforeEvent = DungeonState::MAIN;

    // Input entry points bound to the scene's controls.
    void SetInput_Front();
    void SetInput_RotationL();
    void SetInput_RotationR();
    void StopFront();
    void AndroidBtInput(int k);
    void AndroidSetInput(int k);
    void AndroidStopFront();
    void ActCheckFoot();

    void UpdateTouchAreas();
    bool CheckFoot(bool force);
    bool EncountCalc();
    void SetMapDetect(int row, int column);
    void WarpToRandom();
    void WarpToStair();
    // The box underfoot: refused on a full bag, the lock window for a locked one, else opened.
    void ArriveAtBox();
    // A box opened (the bag has room): one item of its rarity into the bag, the message
    // `headline` + its name + "を手に入れた。", the leader's word two times in three, the box
    // gone from the cell, counted, and "box".
    void OpenBox(MapCell& cell, const std::string& headline);
    // The box gone from the cell: the cell empty and its sign taken away.
    static void RemoveBox(MapCell& cell);

    void ChooseTouch(int n);
    void StartEncount(bool boss);
    void StartBattle();
    void EndBattle();
    void BackToHome(bool talk);
    void GotoMain();
    void Close_TreasureBox();
    void Close_Review();
    void OpenClose_menu();
    void Close_menu();
    void Call_MenuBts();
    void Hide_MenuBts();
    void StartEventTalk(const std::string& name);
    void ALLSAVE();
    void UpdateTexts();
    void TouchAreaVis();
    void ChangeItemDetect();
    void SelectCharaIcon(int i);
    MapManager* GetMapMng() const { return mapManager; }
    void End();

    // The player state and tables in use (the scene's, else the game's own).
    PlayerState& PlayerData() const;
    MasterDataTables& Data() const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    // Changes the state with its log line; leaving MAIN drops the walking input.
    void SetState(DungeonState next);
    bool Ready() const;
    RecordClass& Record() const;
    float FrameSeconds() const;
    bool AndroidWalkInput() const;

    // ---- walking ----
    void WalkFrame();
    void Arrive();
    void PickUpItem(MapCell& cell, bool force);
    void UseTeleporter();
    void Ask(const FootQuestion& question);
    void Message(const std::string& text, int seconds);
    void PutRig(int row, int column);
    void EndMotion();
    void SetMenuButtonsInteractable(bool on);
    void Talk(int slot, TalkKind kind);
    void LeaderTalk(TalkKind kind);
    static void DestroySign(MapCell& cell);

    // ---- flow ----
    void ReadNotices();
    void AdvanceEvent();
    void EventEnded();
    void GoDown();
    void SetOut();
    void SetOutTail(bool fadeMusic);
    void FadeThenGotoMain(float seconds);
    void Cancel();
    void ShowHud(bool shown);
    void PlaceRigAtStart();
    void WarmUpDamageText();
};
