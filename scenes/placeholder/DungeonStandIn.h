// The dungeon scene until its own controller stands: the floor of the player state with its
// minimap, the party panels, the scene's message box, the event window, the menu hub with its
// twelve windows and a few menu buttons that open them. On the first start of a game it plays
// the tutorial event. It walks nowhere; the floor, the panels and the windows are the real
// ones.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Scene;
}
class EventWindowClass;
class MapManager;
class MasterDataTables;
class PlayerState;

class DungeonStandIn : public engine::Component {
public:
    static constexpr const char* kName = "DungeonScene";

    MapManager* map = nullptr;
    EventWindowClass* evwc = nullptr;
    // The player state and tables shown; the game's own when left unset.
    PlayerState* player = nullptr;

    static void Build(engine::Scene& scene) { Build(scene, nullptr, nullptr); }
    static void Build(engine::Scene& scene, PlayerState* player, MasterDataTables* data);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    PlayerState* Player() const;
    bool talking_ = false;
};
