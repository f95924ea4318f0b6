#include "scenes/title/TitleScene.h"

#include "core/services/CameraAspect.h"
#include "core/services/FadeController.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/res/Resources.h"
#include "engine/res/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowSkin.h"

namespace {

using Manager = TitleSceneManager;

// The logo's size: a whole multiple of the pixel font's design size at 1280 x 720 and
// 1920 x 1080 alike, so its dots stay square.
constexpr float kLogoSize = 96.0f;
constexpr glm::vec2 kLogoAt{-190.0f, 180.0f};
constexpr glm::vec2 kLogoBox{560.0f, 120.0f};
constexpr engine::Color kLogoFill{1.0f, 0.87f, 0.42f, 1.0f};
constexpr engine::Color kLogoBevel{0.93f, 0.5f, 0.16f, 1.0f};
constexpr engine::Color kLogoEdge{0.2f, 0.05f, 0.12f, 1.0f};
constexpr engine::Color kLogoShadow{0.04f, 0.01f, 0.06f, 0.75f};
constexpr engine::Color kLatinFill{0.9f, 0.84f, 1.0f, 1.0f};
// The information panel and the warning, under the note of a kept-aside save.
constexpr glm::vec2 kPanelAt{0.0f, -30.0f};
constexpr glm::vec2 kPanelSize{620.0f, 300.0f};
constexpr engine::Color kNoteColour{1.0f, 0.9f, 0.6f, 1.0f};

engine::Text& LogoLayer(engine::SceneObject& logo, const char* name, const char* text, glm::vec2 offset, float size,
                        engine::Color colour) {
    engine::Text& t = WindowSkin::Label(logo, name, text, offset, kLogoBox, size, engine::TextAnchor::MiddleCenter);
    t.color = colour;
    t.richText = false;
    return t;
}

// The game's name in large dots, made bold by a second fill a little to the right: a soft
// shadow, a dark outline all round, an orange lower edge, then the gold fill; the name in
// latin letters beneath. Offsets are whole device pixels at 1280 x 720 and 1920 x 1080.
void Logo(engine::SceneObject& canvas) {
    engine::SceneObject& logo = WindowSkin::Element(canvas, "Logo", kLogoAt, {kLogoBox.x, kLogoBox.y + 60.0f});
    const glm::vec2 at{0.0f, 24.0f};
    const glm::vec2 bold{1.5f, 0.0f};
    const char* name = TitleScene::kLogoText;
    LogoLayer(logo, "Shadow", name, at + glm::vec2{9.0f, -9.0f}, kLogoSize, kLogoShadow);
    const float e = 4.5f;
    const glm::vec2 ring[] = {{-e, 0}, {e, 0}, {0, -e}, {0, e}, {-e, -e}, {e, -e}, {-e, e}, {e, e}};
    for (const glm::vec2& d : ring) LogoLayer(logo, "Edge", name, at + bold * 0.5f + d, kLogoSize, kLogoEdge);
    for (const glm::vec2& b : {glm::vec2{0.0f}, bold})
        LogoLayer(logo, "Bevel", name, at + b + glm::vec2{0.0f, -3.0f}, kLogoSize, kLogoBevel);
    for (const glm::vec2& b : {glm::vec2{0.0f}, bold}) LogoLayer(logo, "Fill", name, at + b, kLogoSize, kLogoFill);
    LogoLayer(logo, "Latin", TitleScene::kLatinName, {1.5f, -47.5f}, WindowSkin::kTextSize, kLogoEdge);
    LogoLayer(logo, "LatinFill", TitleScene::kLatinName, {0.0f, -46.0f}, WindowSkin::kTextSize, kLatinFill);
}

template <class Action>
Bt_default& BoundButton(engine::SceneObject& parent, const char* name, const char* caption, glm::vec2 at,
                        Manager& manager, Action action, glm::vec2 size = WindowSkin::kButtonSize) {
    Bt_default& button = WindowSkin::Button(parent, name, caption, at, size);
    WindowSkin::Bind(button, manager, action);
    return button;
}

}  // namespace

void TitleScene::Backdrop(engine::SceneObject& canvas, engine::Color tint, engine::Color plain) {
    engine::SceneObject& back = canvas.CreateChild("Backdrop");
    back.AddComponent<engine::RectTransform>(glm::vec2{0.0f, 0.0f}).SetStretch(true);
    auto& image = back.AddComponent<engine::Image>();
    image.raycastTarget = false;
    image.color = plain;
    if (engine::Resources::Current().Resolve(kBackdrop, {".png"})) {
        image.sprite = engine::Sprites::Load(kBackdrop);
        image.color = tint;
    }
}

std::vector<std::pair<float, std::string>> TitleScene::FirstFrameTexts() {
    const float text = WindowSkin::kTextSize;
    return {{kLogoSize, kLogoText}, {text, kLatinName}, {text, kExOptionCaption}, {text, Manager::kConnectingText}};
}

void TitleScene::Build(engine::Scene& scene) { Build(scene, TitleSceneManager::Requests::FromSettings()); }

void TitleScene::Build(engine::Scene& scene, const TitleSceneManager::Requests& requests) {
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>().background = engine::Color::Black();
    camera.AddComponent<CameraAspect>();

    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    Manager& m = scene.CreateObject("TitleSceneManager").AddComponent<Manager>();
    m.requests = requests;

    Backdrop(canvas, engine::Color::White(), engine::Color{0.1f, 0.08f, 0.2f, 1.0f});
    Logo(canvas);
    m.text_version = &WindowSkin::Label(canvas, "text_version", "", {370.0f, -250.0f}, {200.0f, 30.0f},
                                        WindowSkin::kTextSize, engine::TextAnchor::MiddleRight);

    m.bt_start = &BoundButton(canvas, "bt_start", kStartCaption, {0.0f, -212.0f}, m,
                              [](Manager& t) { t.BTAct_Start(); }, {240.0f, 56.0f});

    // The extra-options button in the bottom-left corner of a sheet as large as the screen.
    m.sheet_ExSystem = &WindowSkin::Element(canvas, "sheet_ExSystem", {0.0f, -600.0f}, {960.0f, 540.0f});
    BoundButton(*m.sheet_ExSystem, "bt_exoption", kExOptionCaption, {-385.0f, -237.0f}, m,
                [](Manager& t) { t.Open_ExOption(); }, {150.0f, 48.0f});

    // The information panel: "通信中", then the gate's verdict or the information text.
    engine::SceneObject& info = WindowSkin::Frame(canvas, "sheet_info", kPanelAt, kPanelSize).Object();
    m.sheet_info = &info;
    m.text_info = &WindowSkin::Label(info, "text_info", "", {0.0f, 35.0f}, {570.0f, 210.0f}, WindowSkin::kTextSize,
                                     engine::TextAnchor::MiddleCenter);
    // A server's text is shown as it is written, tags and all.
    m.text_info->richText = false;
    m.bt_info = &BoundButton(info, "bt_info", "OK", {0.0f, -105.0f}, m, [](Manager& t) { t.BtAct_info(); });
    // The first frame already looks as the start leaves it: only "通信中" on the panel.
    m.text_info->text = TitleSceneManager::kConnectingText;
    m.bt_info->SetVisible(false);
    m.bt_start->SetVisible(false);

    // Told once when a save that could not be read was kept aside.
    engine::SceneObject& notice =
        WindowSkin::Frame(canvas, "sheet_notice", {0.0f, 195.0f}, {920.0f, 150.0f}, true).Object();
    m.sheet_notice = &notice;
    m.text_notice = &WindowSkin::Label(notice, "text_notice", "", {0.0f, 0.0f}, {880.0f, 136.0f},
                                       WindowSkin::kTextSize, engine::TextAnchor::MiddleLeft);
    m.text_notice->color = kNoteColour;
    m.text_notice->richText = false;
    notice.SetActive(false);

    // The warning before the start.
    engine::SceneObject& warn = WindowSkin::Frame(canvas, "sheet_warn", kPanelAt, kPanelSize).Object();
    m.sheet_warn = &warn;
    WindowSkin::Label(warn, "text_title", "はじめる前に", {0.0f, 100.0f}, {570.0f, 48.0f}, WindowSkin::kTitleSize,
                      engine::TextAnchor::MiddleCenter);
    WindowSkin::Label(warn, "text_warn", kWarnText, {0.0f, 10.0f}, {570.0f, 130.0f}, WindowSkin::kTextSize,
                      engine::TextAnchor::MiddleCenter);
    BoundButton(warn, "bt_warn", "OK", {0.0f, -105.0f}, m, [](Manager& t) { t.BTAct_warn(); });
    warn.SetActive(false);

    // The extra options: the audio fix, low enough to leave the logo's Latin name clear.
    engine::SceneObject& option =
        WindowSkin::Frame(canvas, "sheet_ExOption", {0.0f, -600.0f}, {620.0f, 226.0f}).Object();
    m.sheet_ExOption = &option;
    WindowSkin::Label(option, "text_title", "その他", {0.0f, 72.0f}, {570.0f, 48.0f}, WindowSkin::kTitleSize,
                      engine::TextAnchor::MiddleCenter);
    WindowSkin::Label(option, "text_latency", "音が遅れて聞こえるときは\n音の出し方を直せます。", {0.0f, 8.0f},
                      {570.0f, 80.0f}, WindowSkin::kTextSize, engine::TextAnchor::MiddleCenter);
    BoundButton(option, "bt_latency", "音の遅延を直す", {-135.0f, -70.0f}, m,
                [](Manager& t) { t.ActLatencyCorrect(); }, {250.0f, 56.0f});
    BoundButton(option, "bt_excancel", "もどる", {150.0f, -70.0f}, m, [](Manager& t) { t.ActExOptionCancel(); });
    option.SetActive(false);

    FadeController::Build(canvas);
    // Above the fader's cover: the note of a failed save on the black screen.
    m.text_savefail = &WindowSkin::Label(canvas, "text_savefail", "", {0.0f, 0.0f}, {800.0f, 200.0f},
                                         WindowSkin::kTextSize, engine::TextAnchor::MiddleCenter);
    m.text_savefail->Object().SetActive(false);
}
