// The dungeon scene until its own controller stands: the floor of the player state with its
// minimap, the party panels, the scene's message box (the battle will share it), the event
// window, the menu hub with its twelve windows and three menu buttons that open some of them.
// A tap on a panel goes to the hub, as in the dungeon. On the first start of a game it plays
// the tutorial event. It walks nowhere; the floor, the panels and the windows are the real
// ones.
#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Scene;
}
class Bt_default;
class EventWindowClass;
class HPTexManager;
class MapManager;
class MasterDataTables;
class MenusManager;
class PlayerState;
class StatusVisualManager;
class Window_info;

enum class StandInState { MAIN, INMENUS, ENDCHECK, EVENT };

class DungeonStandIn : public engine::Component {
public:
    static constexpr const char* kName = "DungeonScene";
    static constexpr const char* kMenuButtons = "MenuButtons";

    MapManager* map = nullptr;
    EventWindowClass* evwc = nullptr;
    MenusManager* mem = nullptr;
    Window_info* window_info = nullptr;
    std::array<StatusVisualManager*, 3> svm{};
    HPTexManager* hptm = nullptr;
    engine::SceneObject* menuButtons = nullptr;
    // The player state and tables shown; the game's own when left unset.
    PlayerState* player = nullptr;

    static void Build(engine::Scene& scene) { Build(scene, nullptr, nullptr); }
    static void Build(engine::Scene& scene, PlayerState* player, MasterDataTables* data);

    // Plays an event; the menu buttons hide until it ends.
    void StartEventTalk(const std::string& name);
    // The answers of the message box: only the quit question asks one here.
    void ChooseTouch(int answer);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    PlayerState* Player() const;
    void Enter(StandInState next);
    StandInState state_ = StandInState::MAIN;
};
