// The floor-view part of the dungeon scene: the main camera with the dungeon's fog and far
// clip, the map manager with the floor's templates, materials and sign pictures, and the
// minimap sheet on the interface canvas. The dungeon scene builds these first and adds its
// own controls around them.
//
// The fog suits the signs, which show within 5 units: a sign that comes into range keeps
// about a third of its colour, the corridor beyond fades out within five or six cells, and
// the far clip sits where the fog has left about one part in a hundred, so nothing visible
// is cut and nothing invisible is drawn. The home base sets its own, lighter, values.
#pragma once
#include "engine/render/Color.h"

class MapManager;
class MasterDataTables;
class PlayerState;
namespace engine {
class Scene;
class Templates;
class Transform;
}  // namespace engine

class FloorView {
public:
    static constexpr float kFogDensity = 0.22f;
    static constexpr float kFarClip = 21.0f;
    static constexpr engine::Color kFogColor{0.02f, 0.02f, 0.035f, 1.0f};
    // The camera's height above the floor: halfway up the 2-unit walls.
    static constexpr float kEyeHeight = 1.0f;
    // Gap between the minimap and the canvas's top-right corner, in canvas units.
    static constexpr float kMiniMapMargin = 12.0f;
    static constexpr engine::Color kMiniMapBack{0.0f, 0.0f, 0.0f, 0.35f};

    // Builds "Main Camera", "MapManager" and "Canvas/MapSheet" into the scene and returns the
    // map manager. Its player state and master data are the game's own unless given here.
    static MapManager& Build(engine::Scene& scene, PlayerState* player = nullptr, MasterDataTables* data = nullptr);
    // Registers the templates the floor view instantiates: blocks, signs, minimap chips.
    static void RegisterTemplates(engine::Templates& templates);
    // Gives a map manager the scene's assets: templates, the seven materials, the twelve
    // sign pictures.
    static void AssignAssets(MapManager& manager);
    // Puts a camera in a cell at eye height, looking along a facing (0 west, 1 north, 2 east,
    // 3 south).
    static void PlaceCamera(engine::Transform& camera, int row, int column, int facing);
};
