/*
 * Assembles the scene objects that the dungeon view needs and hands them to a MapManager. Build
 * makes the camera, then the minimap sheet, then the manager, because the manager keeps references
 * to the first two; AssignAssets then fills in template paths, materials and sign sprites. No
 * floor is made here: the blocks, signs and chips come later from MapManager, which finds their
 * templates by path, so RegisterTemplates has to run before that.
 */
#include "dungeon/map/FloorView.h"

#include <memory>
#include <string>

#include "dungeon/map/BlockTemplates.h"
#include "dungeon/map/DungeonMaterials.h"
#include "dungeon/map/MapChipTemplate.h"
#include "dungeon/map/MapManager.h"
#include "dungeon/map/SignTemplate.h"
#include "dungeon/walking/WalkGeometry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/res/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

std::shared_ptr<engine::Sprite> Sign(const char* kind) {
    return engine::Sprites::Load(std::string("image/sign/sp_sign_") + kind);
}

}  // namespace

void FloorView::AssignAssets(MapManager& m) {
    // Only the paths of these two templates are stored; MapManager instantiates them cell by cell.
    m.mapchip = MapChipTemplate::kPath;
    m.obj_sign = SignTemplate::kPath;
    m.mt_wall_home = DungeonMaterials::Get("mt_wall_home");
    m.mt_wall_stone = DungeonMaterials::Get("mt_wall_stone");
    m.mt_floor_stone = DungeonMaterials::Get("mt_floor_stone");
    m.mt_wall_second = DungeonMaterials::Get("mt_wall_second");
    m.mt_floor_second = DungeonMaterials::Get("mt_floor_second");
    m.mt_wall_third = DungeonMaterials::Get("mt_wall_third");
    m.mt_floor_third = DungeonMaterials::Get("mt_floor_third");
    m.sp_sign_step = Sign("step");
    m.sp_sign_box = Sign("box");
    m.sp_sign_bank = Sign("bank");
    m.sp_sign_warehouse = Sign("warehouse");
    m.sp_sign_dungeon = Sign("dungeon");
    m.sp_sign_forge = Sign("forge");
    m.sp_sign_memberchange = Sign("memberchange");
    m.sp_sign_shop = Sign("shop");
    m.sp_sign_vekkel = Sign("vekkel");
    m.sp_sign_teleporter = Sign("teleporter");
    m.sp_sign_boss = Sign("boss");
    m.sp_sign_exit = Sign("exit");
}

void FloorView::RegisterTemplates(engine::Templates& templates) {
    BlockTemplates::Register(templates);
    SignTemplate::Register(templates);
    MapChipTemplate::Register(templates);
}

MapManager& FloorView::Build(engine::Scene& scene, PlayerState* player, MasterDataTables* data) {
    engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fog = true;
    camera.fogDensity = kFogDensity;
    camera.fogColor = kFogColor;
    camera.background = kFogColor;
    camera.farClip = kFarClip;
    PlaceCamera(cameraObject.GetTransform(), 0, 0, 1);

    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& sheet = canvas.CreateChild("MapSheet");
    // The size is zero for now: MapManager::CreateMiniMap sets it once the grid's rows and columns
    // are known. With anchor and pivot both at the top-right corner, the sheet then grows left and
    // down and the margin stays the same.
    auto& rect = sheet.AddComponent<engine::RectTransform>(glm::vec2(0.0f));
    rect.SetAnchor({1.0f, 1.0f});
    rect.SetPivot({1.0f, 1.0f});
    rect.SetLocalPosition({-kMiniMapMargin, -kMiniMapMargin});
    auto& back = sheet.AddComponent<engine::Image>();
    back.color = kMiniMapBack;
    back.raycastTarget = false;

    engine::SceneObject& object = scene.CreateObject("MapManager");
    MapManager& manager = object.AddComponent<MapManager>();
    // These fields must be set before the manager's creation step, where OnCreate fills in a null
    // player or data itself.
    manager.player = player;
    manager.data = data;
    manager.MapSheet = &sheet;
    manager.mainCamera = &camera;
    AssignAssets(manager);
    return manager;
}

void FloorView::PlaceCamera(engine::Transform& camera, int row, int column, int facing) {
    camera.SetPosition(WalkGeometry::CellPosition(row, column));
    // The yaw goes in the first angle; the other two stay 0, so the view is level.
    camera.SetEulerAngles({WalkGeometry::FacingYaw(facing), 0.0f, 0.0f});
}
