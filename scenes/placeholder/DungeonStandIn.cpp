#include "scenes/placeholder/DungeonStandIn.h"

#include "core/player/MasterPlayerData.h"
#include "core/services/CameraAspect.h"
#include "core/services/FadeController.h"
#include "dungeon/map/FloorView.h"
#include "dungeon/map/MapManager.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/kit/WindowSkin.h"

void DungeonStandIn::Build(engine::Scene& scene) {
    MapManager& map = FloorView::Build(scene);
    engine::SceneObject* camera = scene.Find("Main Camera");
    camera->AddComponent<CameraAspect>();
    engine::SceneObject& canvas = *scene.Find("Canvas");

    WindowSkin::MessageBox(canvas);

    engine::SceneObject& fade = canvas.CreateChild("image");
    fade.AddComponent<engine::RectTransform>(glm::vec2{0.0f, 0.0f}).SetStretch(true);
    auto& cover = fade.AddComponent<engine::Image>();
    cover.color = engine::Color::Black().WithAlpha(0.0f);
    cover.SetEnabled(false);
    fade.AddComponent<FadeController>();

    auto& standIn = scene.CreateObject("SCmng_dungeon").AddComponent<DungeonStandIn>();
    standIn.map = &map;
}

void DungeonStandIn::OnStart() {
    MasterPlayerData* master = MasterPlayerData::It();
    if (!map || !master || !master->HasState()) return;
    PlayerState& player = master->State();
    map->Prapare();
    map->MiniMapOpen(true);
    const DATA_PINDUNGEON& at = player.GetDataPD();
    if (auto* camera = Scenes().FindObjectOfType<engine::Camera>())
        FloorView::PlaceCamera(camera->GetTransform(), at.GetPy(), at.GetPx(), at.GetDirection());
}

void DungeonStandIn::OnUpdate() {}
