/*
 * Creates the scene's objects and wires them together. Build makes the three sheets first, then
 * the manager, and links them by pointers in both directions, so that a sheet can open another
 * through the manager. BuildMain and BuildList then fill the sheets with frames and buttons whose
 * actions call the sheet's own ActBt and paging methods. The enemy and item sheets share BuildList
 * and get their header and detail afterwards. Texts that depend on the player's progress start
 * empty and are filled when a sheet is called.
 */
#include "scenes/encyclopedia/ZukanScene.h"

#include <string>

#include "core/services/CameraAspect.h"
#include "core/services/FadeController.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowSkin.h"
#include "scenes/encyclopedia/ZukanMainWindow.h"
#include "scenes/encyclopedia/Zukan_EnemyWindow.h"
#include "scenes/encyclopedia/Zukan_ItemWindow.h"
#include "scenes/title/TitleScene.h"

namespace {

// Places are given on the canvas (origin bottom-left, y up); a sheet fills the canvas, so a
// child's local position is its place less the canvas's centre.
glm::vec2 At(float x, float y) { return {x - 480.0f, y - 270.0f}; }

// The list column on the left: its frame, the header, six rows, the page row and, under the
// frame, the back button.
constexpr float kListX = 195.0f;
// Centred on (195, 305), the frame covers x 10 to 380 and y 78 to 532. The back button, 48 high
// around y 40, ends at 64 and so stays clear of it.
constexpr glm::vec2 kListFrameSize{370.0f, 454.0f};
constexpr float kFramesY = 305.0f;
constexpr float kHeaderY = 492.0f;
constexpr glm::vec2 kHeaderSize{350.0f, 70.0f};
// Six rows at a pitch of 50 have their centres at 418, 368, 318, 268, 218 and 168. A row is 44
// high, which leaves 6 between rows; the last one ends at 146, above the page buttons, whose top
// is 134. More rows per page would run into them.
constexpr float kFirstRowY = 418.0f;
constexpr float kRowPitch = 50.0f;
constexpr float kPageRowY = 112.0f;
constexpr glm::vec2 kPageButtonSize{70.0f, 44.0f};
// The page buttons stand at x 55 and 335 and cover 20 to 90 and 300 to 370. The label between them
// covers 95 to 295, so widening either one by more than a few units makes them overlap.
constexpr float kPageButtonOffset = 140.0f;
constexpr glm::vec2 kPageLabelSize{200.0f, 40.0f};
constexpr float kBackY = 40.0f;
constexpr glm::vec2 kBackSize{200.0f, 48.0f};

// The detail column on the right; the enemy's picture stands above its text.
constexpr float kDetailX = 670.0f;
// Around x 670 this covers 390 to 950, which leaves 10 to the list frame and 10 to the canvas's
// right edge.
constexpr glm::vec2 kDetailFrameSize{560.0f, 454.0f};
// The picture box is 222 high and covers y 298 to 520, and the enemy text, 206 high around 193,
// covers 90 to 296. The two heights and centres have to change together, or picture and text
// overlap.
constexpr float kPictureY = 409.0f;
constexpr float kEnemyDetailY = 193.0f;
// Without a picture the text takes the whole frame: 430 high around 305 covers y 90 to 520, the
// same span as the enemy's picture and text together.
constexpr float kItemDetailY = 305.0f;

constexpr engine::Color kBackdropTint{0.35f, 0.35f, 0.45f, 1.0f};
constexpr engine::Color kBackdropPlain{0.06f, 0.06f, 0.1f, 1.0f};

template <class Sheet>
Sheet& MakeSheet(engine::SceneObject& canvas, const char* name) {
    // The size has to be the full canvas, because At takes 480 and 270 off each place: the canvas
    // centre becomes (0, 0) on the sheet. Children placed this way move along with the sheet when
    // it leaves its parked position.
    engine::SceneObject& o = WindowSkin::Element(canvas, name, UISheetBaseClass::kParked, {960.0f, 540.0f});
    return o.AddComponent<Sheet>();
}

// The action gets the target as its argument, so the lambdas passed in need no captured pointer to
// their sheet.
template <class Target, class Action>
Bt_default& BoundButton(engine::SceneObject& parent, const char* name, const char* caption, glm::vec2 at,
                        glm::vec2 size, Target& target, Action action) {
    Bt_default& button = WindowSkin::Button(parent, name, caption, at, size);
    WindowSkin::Bind(button, target, action);
    return button;
}

// The text starts empty; the sheet's DrawDetail writes it.
engine::Text& DetailText(engine::SceneObject& sheet, const char* name, glm::vec2 at, glm::vec2 size) {
    engine::Text& text = WindowSkin::Label(sheet, name, "", at, size);
    text.lineSpacing = ZukanScene::kDetailLineSpacing;
    return text;
}

void BuildMain(ZukanMainWindow& main) {
    engine::SceneObject& sheet = main.Object();
    using W = ZukanMainWindow;
    WindowSkin::Frame(sheet, "panel", At(480.0f, 300.0f), {520.0f, 380.0f});
    WindowSkin::Label(sheet, "text_title", "図鑑", At(480.0f, 440.0f), {480.0f, 56.0f}, WindowSkin::kTitleSize,
                      engine::TextAnchor::MiddleCenter);
    const glm::vec2 wide{300.0f, 60.0f};
    BoundButton(sheet, "bt_enemy", "エネミー図鑑", At(480.0f, 350.0f), wide, main, [](W& w) { w.ActBt_Zenemy(); });
    BoundButton(sheet, "bt_item", "アイテム図鑑", At(480.0f, 270.0f), wide, main, [](W& w) { w.ActBt_Zitem(); });
    BoundButton(sheet, "bt_back", "もどる", At(480.0f, 170.0f), WindowSkin::kButtonSize, main,
                [](W& w) { w.ActBt_Back(); });
}

// The frames, rows, page row and back button both lists have; the header and the detail
// are each list's own.
void BuildList(ZukanListSheet& list, ZukanSceneManager& manager) {
    engine::SceneObject& sheet = list.Object();
    using L = ZukanListSheet;
    // Both lists read their entries through this pointer; while it is null they count as empty.
    list.zcm = &manager;
    WindowSkin::Frame(sheet, "panel_list", At(kListX, kFramesY), kListFrameSize);
    WindowSkin::Frame(sheet, "panel_detail", At(kDetailX, kFramesY), kDetailFrameSize);
    for (int k = 0; k < L::B; ++k) {
        const std::string name = "bt_one" + std::to_string(k);
        // The caption stays empty here because DrawPage sets it, and the row's visibility, for
        // each page. Since y points up, a higher k moves the row down.
        Bt_default& row = WindowSkin::Button(sheet, name, "", At(kListX, kFirstRowY - kRowPitch * static_cast<float>(k)),
                                             ZukanScene::kRowSize);
        // k is captured by value, so each button keeps its own row number after the loop variable
        // has moved on.
        WindowSkin::Bind(row, list, [k](L& l) { l.ActBt_Ones(k); });
        // Captions read from the left, like a list.
        if (engine::Text* caption = row.Object().GetComponentInChildren<engine::Text>(true)) {
            caption->alignment = engine::TextAnchor::MiddleLeft;
            // The caption box is 356 - 2 * 10 = 336 wide, so text aligned to the left starts 10
            // inside the row rather than on its edge.
            caption->GetComponent<engine::RectTransform>()->SetSize(ZukanScene::kRowCaptionSize);
        }
        // DrawPage reaches the rows through this array, so the slot must match the k bound to the
        // button.
        list.bt_ones[static_cast<std::size_t>(k)] = &row;
    }
    BoundButton(sheet, "bt_prev", "＜", At(kListX - kPageButtonOffset, kPageRowY), kPageButtonSize, list,
                [](L& l) { l.MinusPage(); });
    list.text_page = &WindowSkin::Label(sheet, "text_page", "", At(kListX, kPageRowY), kPageLabelSize,
                                        WindowSkin::kTextSize, engine::TextAnchor::MiddleCenter);
    BoundButton(sheet, "bt_next", "＞", At(kListX + kPageButtonOffset, kPageRowY), kPageButtonSize, list,
                [](L& l) { l.PlusPage(); });
    BoundButton(sheet, "bt_back", "もどる", At(kListX, kBackY), kBackSize, list, [](L& l) { l.ActBt_back(); });
}

}  // namespace

void ZukanScene::Build(engine::Scene& scene, const ZukanSceneManager::Sources& sources) {
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>().background = engine::Color::Black();
    camera.AddComponent<CameraAspect>();

    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    TitleScene::Backdrop(canvas, kBackdropTint, kBackdropPlain);

    // Every sheet is on from the start, parked below the screen, so that each prepares
    // before the first call.
    ZukanMainWindow& main = MakeSheet<ZukanMainWindow>(canvas, kMainWindow);
    Zukan_EnemyWindow& enemies = MakeSheet<Zukan_EnemyWindow>(canvas, kEnemyWindow);
    Zukan_ItemWindow& items = MakeSheet<Zukan_ItemWindow>(canvas, kItemWindow);

    // The manager comes after the sheets, so that they have prepared when it calls the first.
    ZukanSceneManager& manager = scene.CreateObject("ZukanSceneManager").AddComponent<ZukanSceneManager>();
    // The sources must be in place before the manager's OnCreate runs, since that fills only the
    // unset ones and builds the entry lists from them. The sheet pointers are needed by OnStart,
    // which calls the main sheet.
    manager.sources = sources;
    manager.zmw = &main;
    manager.zew = &enemies;
    manager.ziw = &items;
    // The main sheet finds the two lists through the manager; without this its list buttons do
    // nothing. The lists get the same pointer in BuildList.
    main.zcm = &manager;

    BuildMain(main);

    BuildList(enemies, manager);
    WindowSkin::Label(enemies.Object(), "text_title", "エネミー図鑑", At(kListX, kHeaderY), kHeaderSize,
                      WindowSkin::kTitleSize, engine::TextAnchor::MiddleCenter);
    // This replaces the sheet's default of 240 by 240 with the size of the box made below, so that
    // ShowPicture scales to the space really reserved.
    enemies.pictureArea = kPictureArea;
    enemies.img_enemy = &WindowSkin::Picture(enemies.Object(), "img_enemy", At(kDetailX, kPictureY), kPictureArea,
                                             nullptr);
    // The image has no sprite yet, so it stays off until ShowPicture gives it one.
    enemies.img_enemy->Object().SetActive(false);
    enemies.text_enemyDetail = &DetailText(enemies.Object(), "text_enemyDetail", At(kDetailX, kEnemyDetailY),
                                           kEnemyDetailSize);

    BuildList(items, manager);
    // Unlike the enemy list's fixed title, this header holds a count and has two lines, so the
    // sheet keeps a pointer to it and rewrites it on each call; the smaller text size and the line
    // spacing go with that.
    items.text_main = &WindowSkin::Label(items.Object(), "text_main", "", At(kListX, kHeaderY), kHeaderSize,
                                         WindowSkin::kTextSize, engine::TextAnchor::MiddleCenter);
    items.text_main->lineSpacing = kDetailLineSpacing;
    items.text_ItemDetail = &DetailText(items.Object(), "text_ItemDetail", At(kDetailX, kItemDetailY),
                                        kItemDetailSize);

    FadeController::Build(canvas);
}
