/*
 * Builds the managers, the camera, the controller and the loading sheet. The controller is made
 * before the sheet, because BuildSheet writes the finished sheet into it. SheetPictures and
 * SheetTexts name what the sheet shows from the same constants the building uses, so a change to a
 * constant reaches both.
 */
#include "scenes/loading/LoadingScene.h"

#include "core/services/CameraAspect.h"
#include "core/services/LoadSceneMaster.h"
#include "scenes/loading/LoadingSheetRunner.h"
#include "core/data/MasterGameData.h"
#include "core/player/MasterPlayerData.h"
#include "core/services/SoundManager.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/res/Resources.h"
#include "engine/res/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
engine::RectTransform& FullScreen(engine::SceneObject& o) {
    auto& rect = o.AddComponent<engine::RectTransform>(glm::vec2{0.0f, 0.0f});
    rect.SetStretch(true);
    return rect;
}

// The data manager gets its five tables as loaded text, assigned after AddComponent returns, so
// they are not yet there while the component is being added.
void BuildManagers(engine::Scene& scene) {
    engine::Resources& res = engine::Resources::Current();
    auto& data = scene.CreateObject("MasterGameData").AddComponent<MasterGameData>();
    data.ta_sbd = res.LoadText(MasterDataTables::kMemoryTable);
    data.ta_ibd = res.LoadText(MasterDataTables::kItemTable);
    data.ta_eqbd = res.LoadText(MasterDataTables::kEquipmentTable);
    data.ta_ebd = res.LoadText(MasterDataTables::kEnemyTable);
    data.ta_dfd = res.LoadText(MasterDataTables::kFloorTable);
    scene.CreateObject("MasterPlayerData").AddComponent<MasterPlayerData>();
    scene.CreateObject("SoundManager").AddComponent<SoundManager>();
}

void BuildSheet(engine::Scene& scene, LoadSceneMaster& master) {
    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    // Named as the controller's field that holds it.
    engine::SceneObject& sheet = canvas.CreateChild("sheet");
    FullScreen(sheet);
    auto& back = sheet.AddComponent<engine::Image>();
    // The dark fill is what shows when no picture is found. With a picture the colour turns white,
    // so that the fill does not tint it.
    back.color = engine::Color{0.05f, 0.05f, 0.08f, 1.0f};
    if (engine::Resources::Current().Resolve(LoadingScene::kSheetPicture, {".png"})) {
        back.sprite = engine::Sprites::Load(LoadingScene::kSheetPicture);
        back.color = engine::Color::White();
    }

    engine::SceneObject& label = sheet.CreateChild("Text");
    auto& rect = label.AddComponent<engine::RectTransform>(glm::vec2{320.0f, 48.0f});
    // Anchor and pivot both sit at the lower right corner, so the position below is the distance
    // from that corner: 32 units in and 24 up.
    rect.SetAnchor({1.0f, 0.0f});
    rect.SetPivot({1.0f, 0.0f});
    label.GetTransform().SetLocalPosition({-32.0f, 24.0f, 0.0f});
    auto& text = label.AddComponent<engine::Text>(LoadingScene::kSheetText, LoadingScene::kSheetTextSize);
    text.alignment = engine::TextAnchor::MiddleRight;
    text.raycastTarget = false;

    engine::SceneObject& runner = sheet.CreateChild("Runner");
    auto& runnerRect = runner.AddComponent<engine::RectTransform>(glm::vec2{96.0f, 96.0f});
    runnerRect.SetAnchor({1.0f, 0.0f});
    runnerRect.SetPivot({1.0f, 0.0f});
    // The label starts 24 up and is 48 high, so 24 + 48 = 72 puts the runner directly on top of
    // it. Changing the label's height or offset means changing this too.
    runner.GetTransform().SetLocalPosition({-32.0f, 72.0f, 0.0f});
    // The runner component looks up this image on its own object in OnCreate, so the image is
    // added first.
    runner.AddComponent<engine::Image>().raycastTarget = false;
    runner.AddComponent<LoadingSheetRunner>();
    master.sheet = &sheet;
}
}  // namespace

std::vector<std::string> LoadingScene::SheetPictures() { return {kSheetPicture, LoadingSheetRunner::kSheet}; }

std::vector<std::pair<float, std::string>> LoadingScene::SheetTexts() { return {{kSheetTextSize, kSheetText}}; }

void LoadingScene::Build(engine::Scene& scene) {
    BuildManagers(scene);

    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<CameraAspect>();

    auto& master = scene.CreateObject("LoadSceneMaster").AddComponent<LoadSceneMaster>();
    BuildSheet(scene, master);
}
