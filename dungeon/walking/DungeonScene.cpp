/*
 * Assembles the dungeon scene: the floor view and its map first, then the scene controller, then
 * the canvas parts from back to front. Each part is created under the canvas and its pointer
 * stored in the controller, which the parts in turn reach through a back pointer or a checked
 * reference held by their listeners. Creation order matters twice over: later siblings stand in
 * front of earlier ones, and the battle and the hub are handed panels and a message box that must
 * already exist. RegisterTemplates has to run before Build, which creates a floating number from a
 * registered template.
 */
#include "dungeon/walking/DungeonScene.h"

#include <array>
#include <string>

#include "core/services/CameraAspect.h"
#include "core/services/FadeController.h"
#include "dungeon/battle/BattleManager.h"
#include "dungeon/battle/BattleWindowLayout.h"
#include "dungeon/map/FloorView.h"
#include "dungeon/map/MapManager.h"
#include "dungeon/panels/DamageTextScript.h"
#include "dungeon/panels/DamageTextTemplate.h"
#include "dungeon/panels/HPTexManager.h"
#include "dungeon/panels/PartyPanels.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "dungeon/treasure/TreasureBoxLayout.h"
#include "dungeon/treasure/TreasureBoxManager.h"
#include "dungeon/walking/EncountBanner.h"
#include "dungeon/walking/EncountManager.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/res/Sprites.h"
#include "engine/res/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/event/EventWindowLayout.h"
#include "menus/hub/MenuWindows.h"
#include "menus/hub/MenusManager.h"
#include "menus/item/ItemRowTemplate.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowSkin.h"
#include "menus/kit/Window_info.h"
#include "menus/settings/ReviewWindowClass.h"
#include "menus/settings/ReviewWindowLayout.h"

namespace {

using Controller = engine::Ref<SCmng_dungeon>;

// The HUD, the touch sheet and the menu sheet are all this size at offset zero, so parts of the
// first two are placed from the canvas centre.
constexpr glm::vec2 kCanvasSize{engine::Canvas::kWidth, engine::Canvas::kHeight};

// The HUD along the top left (the minimap holds the top right).
constexpr glm::vec2 kFloorPanelAt{-370.0f, 232.0f};
// From left to right the four HUD parts span x -470 to -270, -262 to -166, -156 to -108 and -96 to
// 0. Widening one means moving its neighbours, as the gaps are only 8, 10 and 12.
constexpr glm::vec2 kFloorPanelSize{200.0f, 52.0f};
constexpr glm::vec2 kCompassAt{-214.0f, 214.0f};
constexpr glm::vec2 kCompassSize{96.0f, 96.0f};
constexpr glm::vec2 kItemDetectAt{-132.0f, 232.0f};
constexpr glm::vec2 kItemDetectSize{48.0f, 48.0f};
constexpr glm::vec2 kCheckFootAt{-48.0f, 232.0f};
constexpr glm::vec2 kCheckFootSize{96.0f, 48.0f};

// The walking controls: the side zones carry the touch guides, the middle zone is clear.
// The buttons are placed by the controller for the movement mode.
constexpr glm::vec2 kSideZoneSize{200.0f, 300.0f};
constexpr float kSideZoneX = 380.0f;
// With a height of 300 the zones reach from y -130 to 170, so they end where the party panels
// begin and leave the taps on the panels alone.
constexpr float kZoneY = 20.0f;
// The middle zone covers x -280 to 280 and the side zones go on from there to 480 on either side,
// so the three meet without overlapping. The two widths and kSideZoneX have to change together.
constexpr glm::vec2 kFrontZoneSize{560.0f, 300.0f};
constexpr glm::vec2 kWalkButtonSize{80.0f, 80.0f};

constexpr float kMenuButtonPitch = 58.0f;
// The buttons stand a little left of the backdrop's centre, so that the wider ones stay
// on the canvas.
constexpr float kMenuButtonShift = -2.0f;

constexpr glm::vec3 kDummyTextParked{0.0f, 600.0f, 0.0f};

// A picture that takes presses (the walking controls).
engine::Image& Picture(engine::SceneObject& parent, const std::string& name, const char* path, glm::vec2 at,
                       glm::vec2 size) {
    auto& image = WindowSkin::Element(parent, name, at, size).AddComponent<engine::Image>();
    image.sprite = engine::Sprites::Load(path);
    return image;
}

// A walking control: pressed, it asks the controller to walk; released, forward stops.
engine::RectTransform& WalkControl(engine::Image& image, const Controller& scm, void (SCmng_dungeon::*press)(int),
                                   int k) {
    auto& trigger = image.Object().AddComponent<engine::EventTrigger>();
    // The handler holds its own copies of the reference, the method pointer and `k`, since it runs
    // long after this call has returned. The reference is tested at each press, so a press without
    // a controller does nothing.
    trigger.AddPointerDown([scm, press, k](const engine::PointerEvent&) {
        if (scm) ((*scm).*press)(k);
    });
    // Releasing a side control calls this as well, not just releasing the forward one.
    trigger.AddPointerUp([scm](const engine::PointerEvent&) {
        if (scm) scm->AndroidStopFront();
    });
    return *image.Object().GetComponent<engine::RectTransform>();
}

// Builds the top row and stores each part in the controller, which changes the floor text, the
// compass and the detector picture through these pointers.
void BuildHud(engine::SceneObject& canvas, SCmng_dungeon& scm) {
    engine::SceneObject& hud = WindowSkin::Element(canvas, DungeonScene::kHud, {0.0f, 0.0f}, kCanvasSize);
    engine::Image& floor =
        WindowSkin::Picture(hud, DungeonScene::kFloorPanel, kFloorPanelAt, kFloorPanelSize, "image/dungeon/panel_floor");
    scm.panel_floor = &floor;
    scm.text_floor = &WindowSkin::Label(floor.Object(), "Text", "", {0.0f, 0.0f}, kFloorPanelSize,
                                        WindowSkin::kTextSize, engine::TextAnchor::MiddleCenter);
    engine::Image& compass =
        WindowSkin::Picture(hud, DungeonScene::kCompass, kCompassAt, kCompassSize, "image/dungeon/sp_farrow");
    scm.sp_farrow = &compass;

    const auto detector = engine::Sprites::LoadAll("image/dungeon/sp_itemdetect");
    // Bounded by both sizes: with fewer pictures than places the remaining places stay as they
    // were, and surplus pictures are left out.
    for (std::size_t i = 0; i < scm.sp_itemdetect.size() && i < detector.size(); ++i) scm.sp_itemdetect[i] = detector[i];
    auto& detect = WindowSkin::Element(hud, DungeonScene::kItemDetect, kItemDetectAt, kItemDetectSize)
                       .AddComponent<engine::Image>();
    detect.sprite = scm.sp_itemdetect[0];
    // The listeners outlive this call, so they capture this testable reference by value instead of
    // the parameter.
    const Controller ref(scm);
    detect.Object().AddComponent<engine::Button>().AddListener([ref] {
        if (ref) ref->ChangeItemDetect();
    });
    scm.bt_itemdetect = &detect;

    // Looks at the cell underfoot again: a closed facility opens, a box left shut is tried.
    Bt_default& foot = WindowSkin::Button(hud, DungeonScene::kCheckFoot, DungeonScene::kCheckFootCaption,
                                          kCheckFootAt, kCheckFootSize);
    foot.GetComponent<engine::Button>()->AddListener([ref] {
        if (ref) ref->ActCheckFoot();
    });
    scm.bt_checkfoot = &foot;
}

// Builds three touch zones and three buttons that share one numbering: 0 is left, 1 is right and 2
// is forward. The zones report through AndroidSetInput and the buttons through AndroidBtInput, so
// the controller can tell the two kinds apart.
void BuildWalkingControls(engine::SceneObject& canvas, SCmng_dungeon& scm) {
    engine::SceneObject& sheet = WindowSkin::Element(canvas, DungeonScene::kTouchSheet, {0.0f, 0.0f}, kCanvasSize);
    scm.rt_sheet_toucharea = sheet.GetComponent<engine::RectTransform>();
    const Controller ref(scm);

    auto& front = WindowSkin::Element(sheet, DungeonScene::kTouchFront, {0.0f, kZoneY}, kFrontZoneSize)
                      .AddComponent<engine::Image>();
    front.color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};  // clear, but it takes presses
    scm.rt_tFront = &WalkControl(front, ref, &SCmng_dungeon::AndroidSetInput, 2);
    engine::Image& left = Picture(sheet, DungeonScene::kTouchLeft, "image/dungeon/touchGuideA", {-kSideZoneX, kZoneY},
                                  kSideZoneSize);
    scm.rt_tLeft = &WalkControl(left, ref, &SCmng_dungeon::AndroidSetInput, 0);
    scm.touchGuideA = &left;
    engine::Image& right = Picture(sheet, DungeonScene::kTouchRight, "image/dungeon/touchGuideB", {kSideZoneX, kZoneY},
                                   kSideZoneSize);
    scm.rt_tRight = &WalkControl(right, ref, &SCmng_dungeon::AndroidSetInput, 1);
    scm.touchGuideB = &right;

    // The buttons are made after the zones and so stand in front where they overlap. The left and
    // forward buttons lie partly or wholly over the left zone, the right one over the right zone.
    scm.btrt_Front = &WalkControl(Picture(sheet, DungeonScene::kButtonFront, "image/dungeon/bt_front", {-390.0f, -20.0f},
                                          kWalkButtonSize),
                                  ref, &SCmng_dungeon::AndroidBtInput, 2);
    scm.btrt_Left = &WalkControl(Picture(sheet, DungeonScene::kButtonLeft, "image/dungeon/bt_left", {-445.0f, -100.0f},
                                         kWalkButtonSize),
                                 ref, &SCmng_dungeon::AndroidBtInput, 0);
    scm.btrt_Right = &WalkControl(Picture(sheet, DungeonScene::kButtonRight, "image/dungeon/bt_right", {445.0f, -100.0f},
                                          kWalkButtonSize),
                                  ref, &SCmng_dungeon::AndroidBtInput, 1);
}

// Builds the four menu buttons over their backdrop, in the closed arrangement. The sheet and the
// backdrop are stored too, so that the controller can move and resize them.
void BuildMenuButtons(engine::SceneObject& canvas, SCmng_dungeon& scm) {
    engine::SceneObject& sheet = WindowSkin::Element(canvas, DungeonScene::kMenuSheet, {0.0f, 0.0f}, kCanvasSize);
    auto& rect = *sheet.GetComponent<engine::RectTransform>();
    // Ties the sheet to the middle of the canvas's bottom edge instead of its centre.
    rect.SetAnchor({0.5f, 0.0f});
    scm.sheet_bts_menu = &sheet;
    scm.rt_sheet_bts_menu = &rect;

    engine::Image& backdrop = WindowSkin::Picture(sheet, DungeonScene::kMenuBackdrop, DungeonScene::kBackdropClosedAt,
                                                  DungeonScene::kBackdropClosedSize, "image/dungeon/btarea");
    scm.btarea = &backdrop;

    const char* captions[] = {"メニュー", "アイテム", "ステータス", "設定"};
    for (std::size_t i = 0; i < std::size(captions); ++i) {
        // The buttons run downwards from the backdrop's centre at offsets 0, -58, -116 and -174,
        // so the first one lies on the closed backdrop and the others below it.
        const glm::vec2 at =
            DungeonScene::kBackdropClosedAt + glm::vec2(kMenuButtonShift, -kMenuButtonPitch * static_cast<float>(i));
        // The order of `captions` fixes the indexes in bts_menu that the click handlers below rely
        // on, and kMenuButtons must hold a name for each caption.
        scm.bts_menu.push_back(
            &WindowSkin::Button(sheet, DungeonScene::kMenuButtons[i], captions[i], at, DungeonScene::kMenuButtonSize));
    }
    const Controller ref(scm);
    WindowSkin::OnClick(scm.bts_menu[0]->Object(), [ref] {
        if (ref) ref->OpenClose_menu();
    });
    WindowSkin::OnClick(scm.bts_menu[1]->Object(), [ref] {
        if (ref && ref->mem) ref->mem->Open_ItemWindow_BAG();
    });
    WindowSkin::OnClick(scm.bts_menu[2]->Object(), [ref] {
        if (!ref || !ref->mem) return;
        // Reset before the window opens, so that Open_StatusWindow finds 0 here and not a number
        // left from an earlier choice.
        ref->mem->SelCharaNum = 0;
        ref->mem->Open_StatusWindow();
    });
    WindowSkin::OnClick(scm.bts_menu[3]->Object(), [ref] {
        if (ref && ref->mem) ref->mem->Open_System();
    });
}

}  // namespace

// Registers the templates the scene's parts are created from. Build itself asks for
// DamageTextTemplate::kPath among the current templates, so this must have been called on those
// beforehand.
void DungeonScene::RegisterTemplates(engine::Templates& templates) {
    FloorView::RegisterTemplates(templates);
    DamageTextTemplate::Register(templates);
    ItemRowTemplate::Register(templates);
}

void DungeonScene::Build(engine::Scene& scene, PlayerState* player, MasterDataTables* data) {
    MapManager& map = FloorView::Build(scene, player, data);
    // The camera and the canvas must be in the scene by the time FloorView::Build returns: both
    // results of Find are dereferenced without a test.
    engine::SceneObject& camera = *scene.Find("Main Camera");
    camera.AddComponent<CameraAspect>();
    engine::SceneObject& canvas = *scene.Find("Canvas");

    auto& scm = scene.CreateObject("SCmng_dungeon").AddComponent<SCmng_dungeon>();
    scm.player = player;
    scm.data = data;
    // `Player` is the camera's object, which stands for the party in the maze; `player` is the
    // party's data.
    scm.Player = &camera;
    scm.mapManager = &map;
    const Controller ref(scm);

    BuildHud(canvas, scm);

    // The panels come before the battle and the hub, because both are given the same panel
    // pointers as the controller.
    const PartyPanels::Built panels = PartyPanels::Build(canvas, player);
    scm.svm = panels.svm;
    for (int slot = 0; slot < PartyPanels::kPanels; ++slot)
        if (StatusVisualManager* panel = panels.svm[static_cast<std::size_t>(slot)])
            panel->GetComponent<engine::Button>()->AddListener([ref, slot] {
                // `slot` is captured by value, so each panel keeps its own number after the loop
                // has moved on.
                if (ref) ref->SelectCharaIcon(slot);
            });
    // One floating number of its own, shown once on a floor so that the first real one
    // does not wait for its pictures.
    scm.DummyText =
        engine::Templates::Current().InstantiateLocal(DamageTextTemplate::kPath, canvas, kDummyTextParked);
    if (scm.DummyText) {
        scm.DummyText->SetName(kDummyText);
        // The script is added only when the template did not bring one, so the number does not end
        // up with two.
        if (!scm.DummyText->GetComponent<DamageTextScript>()) scm.DummyText->AddComponent<DamageTextScript>();
    }

    BuildWalkingControls(canvas, scm);
    BuildMenuButtons(canvas, scm);

    // The message box is made first so that the hub can leave its messages in it, and
    // moved in front of the windows afterwards.
    Window_info& info = WindowSkin::MessageBox(canvas);
    scm.window_info = &info;
    // The battle stands over the panels and under the windows it opens.
    scm.btm = &BattleWindowLayout::Build(canvas, {&scm, panels.svm, panels.hpTex, &info});
    // The floating numbers rise over the enemies too.
    if (panels.hpTex) panels.hpTex->Object().SetAsLastSibling();
    MenusManager& hub = MenuWindows::Build(canvas, player, &info);
    // The windows stand above the panels, whose taps they take while open.
    hub.GetComponent<engine::RectTransform>()->SetLocalPosition({0.0f, MenuWindows::kRaise});
    // The hub and the controller point at each other: the menu buttons reach the hub through
    // `mem`, and the hub gets back through `scm`.
    hub.scm = &scm;
    hub.svm = panels.svm;
    scm.mem = &hub;
    // The item window is looked up inside the hub. `iwm` keeps its former value when there is no
    // such child, hence the test before it is used.
    if (engine::SceneObject* items = hub.Object().Find(MenuWindows::kItem))
        scm.iwm = items->GetComponent<ItemWindowManager>();
    if (scm.iwm) {
        scm.iwm->mm = &map;             // a dropped item's sign is redrawn on the floor
        scm.iwm->hpTex = panels.hpTex;  // the floating numbers of eaten food
    }

    scm.tbm = &TreasureBoxLayout::Build(canvas, kTreasureWindow);
    // Without this pointer SetAppear logs an error and leaves the window hidden, so it has to be
    // set before the first locked box is met.
    scm.tbm->scm = &scm;
    scm.rvwc = &ReviewWindowLayout::Build(canvas);
    scm.rvwc->scm = &scm;

    // Brings the message box in front of the hub, the treasure window and the review window, so
    // their messages and questions stay visible. The parts built after this line still come out in
    // front of it.
    info.Object().SetAsLastSibling();
    // The position in this array is the number ChooseTouch receives: 0 for bt_yes, 1 for bt_no and
    // 2 for bt_three.
    const std::array<Bt_default*, 3> answers{info.bt_yes, info.bt_no, info.bt_three};
    for (int n = 0; n < 3; ++n)
        WindowSkin::OnClick(answers[static_cast<std::size_t>(n)]->Object(), [ref, n] {
            if (ref) ref->ChooseTouch(n);
        });

    scm.evwc = &EventWindowLayout::Build(canvas);
    scm.ecm = &EncountBanner::Build(canvas);
    scm.ecm->scm = &scm;
    // Built last, so that the fade lies over everything else on the canvas, the message box and
    // the event window included.
    FadeController::Build(canvas);
}
