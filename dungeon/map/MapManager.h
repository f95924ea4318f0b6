// The floor of the dungeon scene. When the scene starts it prepares the grid (the home base
// from its plan, a new dungeon floor at random, or the stored floor rebuilt), then turns it
// into the 3D floor the party walks through, the signs over what lies on the cells and the
// minimap. The layout rules live in FloorGeneration; this component holds the wiring to the
// scene: the templates, materials and sprites, the blocks, signs and chips it built.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/player/MapCell.h"
#include "dungeon/map/FloorGeneration.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/res/Sprite.h"

class FloorDef;
class MasterDataTables;
class PlayerState;
namespace engine {
class Camera;
class Image;
class SceneObject;
}  // namespace engine

class MapManager : public engine::Component {
public:
    static constexpr float kHomeFogDensity = 0.3f;
    static constexpr float kHomeFarClip = 20.0f;
    // The home base is lamp-lit: its fog is a warm brown rather than the dungeon's dark.
    static constexpr engine::Color kHomeFogColor{0.22f, 0.17f, 0.12f, 1.0f};
    static constexpr float kChipPitch = 10.0f;
    static constexpr const char* kItemSignSheet = "image/sp_sign_items";

    // ---- generation ----
    // What the last dungeon generation made (room count, branches tried, fill flag, rooms in
    // corridor order); it lives until the next generation.
    FloorGeneration::Layout layout;
    int floorIndex = 0;
    // Rows and columns of the current grid (the player state's); 0 without one.
    int mapsize_y() const;
    int mapsize_x() const;

    // ---- view: set by the scene before the creation step ----
    engine::Ref<engine::SceneObject> MapSheet;
    std::string mapchip;
    std::string obj_sign;
    engine::Ref<engine::Camera> mainCamera;
    std::shared_ptr<engine::Material> mt_wall_home, mt_wall_stone, mt_floor_stone, mt_wall_second,
        mt_floor_second, mt_wall_third, mt_floor_third;
    std::shared_ptr<engine::Sprite> sp_sign_step, sp_sign_box, sp_sign_bank, sp_sign_warehouse, sp_sign_dungeon,
        sp_sign_forge, sp_sign_memberchange, sp_sign_shop, sp_sign_vekkel, sp_sign_teleporter, sp_sign_boss,
        sp_sign_exit;
    // Loaded by the creation step (template paths by wall shape, item signs by category) and
    // dropped by End.
    std::vector<std::string> blockTemplates;
    std::vector<std::shared_ptr<engine::Sprite>> itemSprites;
    // One chip per cell, [row][column].
    std::vector<std::vector<engine::Ref<engine::Image>>> img_minimaps;

    // The player state and master data the floor is made from; the game's own when left
    // unset at the creation step.
    PlayerState* player = nullptr;
    MasterDataTables* data = nullptr;

    // ---- preparation (once, when the dungeon scene starts) ----
    // Home: the home base, the party at its start. A new floor (the floor-change flag, or a
    // fresh floor still pending in the save): generated, the party on a random start cell,
    // the grid and the boosts it used up stored. Otherwise the stored grid is rebuilt as it
    // is. The floor-change flag is cleared in every case.
    void Prapare();
    void BuildHomeMap();
    void GenerateDungeonMap();
    void SetRoomShape();
    void SetFieldObject();
    // Up to count items on free cells; with show, each gets its sign at once.
    void ItemSetOnMap(int count, bool show);

    // ---- view ----
    // One floor block per open cell, its wall piece inside it, and the signs; the templates
    // first take the materials of the floor's depth band.
    void BuildWalls();
    // (Re)builds the sign of one cell; a cell with nothing on it keeps what it has.
    void SetObjectOne(MapCell& cell);
    void CreateMiniMap();
    // Recolours every chip from its cell (MiniMapChip::Look).
    void UpdateMap();
    // Reveals (or hides) every open cell; hiding also forgets the visits.
    void MiniMapOpen(bool on);
    void minimap_OnOff(bool on);
    void End();

    // The floor and wall materials of a floor's depth band (the home material for both at
    // home); none for a floor outside every band, whose templates are left as they are.
    std::pair<std::shared_ptr<engine::Material>, std::shared_ptr<engine::Material>> BandMaterials(int floor) const;
    // The sign picture of what lies on a cell; none for an empty cell, and none (logged) for
    // an item whose id names no item.
    std::shared_ptr<engine::Sprite> SignSprite(const MapCell& cell) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // The floor row of the current floor; none at home or past the table.
    const FloorDef* CurrentFloor() const;
    // A new dungeon floor: the grid generated, the party placed on it and the grid stored,
    // then its view built.
    void NewFloor();
    // The rules of GenerateDungeonMap without the view; false without a floor row.
    bool GenerateGrid();
    // The 3D floor with its signs, and the minimap.
    void BuildView();
    engine::SceneObject* FreshChild(engine::Ref<engine::SceneObject>& slot, const char* name);

    engine::Ref<engine::SceneObject> blocks_;
};
