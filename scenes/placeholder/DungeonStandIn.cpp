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
#include "menus/event/EventWindowClass.h"
#include "menus/event/EventWindowLayout.h"
#include "menus/kit/WindowSkin.h"

void DungeonStandIn::Build(engine::Scene& scene, PlayerState* player, MasterDataTables* data) {
    MapManager& map = FloorView::Build(scene, player, data);
    engine::SceneObject* camera = scene.Find("Main Camera");
    camera->AddComponent<CameraAspect>();
    engine::SceneObject& canvas = *scene.Find("Canvas");

    WindowSkin::MessageBox(canvas);
    EventWindowClass& events = EventWindowLayout::Build(canvas);

    engine::SceneObject& fade = canvas.CreateChild("image");
    fade.AddComponent<engine::RectTransform>(glm::vec2{0.0f, 0.0f}).SetStretch(true);
    auto& cover = fade.AddComponent<engine::Image>();
    cover.color = engine::Color::Black().WithAlpha(0.0f);
    cover.SetEnabled(false);
    fade.AddComponent<FadeController>();

    auto& standIn = scene.CreateObject("SCmng_dungeon").AddComponent<DungeonStandIn>();
    standIn.map = &map;
    standIn.evwc = &events;
    standIn.player = player;
}

PlayerState* DungeonStandIn::Player() const {
    if (player) return player;
    MasterPlayerData* master = MasterPlayerData::It();
    return master && master->HasState() ? &master->State() : nullptr;
}

void DungeonStandIn::OnStart() {
    PlayerState* state = Player();
    if (!map || !state) return;
    map->Prapare();
    map->MiniMapOpen(true);
    const DATA_PINDUNGEON& at = state->GetDataPD();
    if (auto* camera = Scenes().FindObjectOfType<engine::Camera>())
        FloorView::PlaceCamera(camera->GetTransform(), at.GetPy(), at.GetPx(), at.GetDirection());
    if (evwc && !state->evpr.f_tutorial) {
        evwc->Set("tutorial");
        talking_ = true;
    }
}

void DungeonStandIn::OnUpdate() {
    if (!talking_ || !evwc || !evwc->PlusUpdate()) return;
    talking_ = false;
    if (PlayerState* state = Player()) state->evpr.f_tutorial = true;
}
