#include "scenes/howto/HowtoScene.h"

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
#include "scenes/howto/HowtoCategory.h"
#include "scenes/howto/HowtoMainSheet.h"
#include "scenes/howto/HowtoSceneManager.h"
#include "scenes/title/TitleScene.h"

namespace {

constexpr glm::vec2 kSheetSize{engine::Canvas::kWidth, engine::Canvas::kHeight};

// The main sheet: a frame with the title and a line of help, the categories in three rows
// of three, the back button below.
constexpr glm::vec2 kMenuFrameSize{900.0f, 480.0f};
constexpr float kCategoryPitchX = 290.0f;
constexpr float kCategoryPitchY = 86.0f;
constexpr float kCategoryTopY = 70.0f;
constexpr glm::vec2 kCategoryButtonSize{260.0f, 64.0f};
constexpr float kMainBackY = -190.0f;

// The category sheet: the back button and the heading along the top, the list of titles
// on the left between its scroll buttons, the entry text in its frame on the right.
constexpr float kTopBandY = 237.0f;
constexpr glm::vec2 kTopBackAt{-385.0f, kTopBandY};
constexpr glm::vec2 kHeadingSize{560.0f, 48.0f};
constexpr glm::vec2 kListFrameAt{-318.0f, -31.0f};
constexpr glm::vec2 kListFrameSize{300.0f, 470.0f};
constexpr glm::vec2 kScrollButtonSize{260.0f, 36.0f};
constexpr float kScrollUpY = 178.0f;
constexpr float kScrollDownY = -234.0f;
constexpr glm::vec2 kRowSize{270.0f, 44.0f};
constexpr float kFirstRowY = 134.0f;
constexpr float kRowPitch = 46.0f;
constexpr float kRowCaptionRaise = 1.5f;

std::string Numbered(const char* name, int i) {
    std::string text = name;
    text += std::to_string(i);
    return text;
}

HowtoMainSheet& BuildMainSheet(engine::SceneObject& canvas) {
    engine::SceneObject& sheet = WindowSkin::Element(canvas, HowtoScene::kMainSheet, UISheetBaseClass::kParked, kSheetSize);
    WindowSkin::Frame(sheet, "Frame", {0.0f, 0.0f}, kMenuFrameSize);
    WindowSkin::Label(sheet, "text_title", "遊び方", {0.0f, 190.0f}, {600.0f, 48.0f}, WindowSkin::kTitleSize,
                      engine::TextAnchor::MiddleCenter);
    WindowSkin::Label(sheet, "text_lead", "知りたいことを選んでください。", {0.0f, 140.0f}, {600.0f, 32.0f},
                      WindowSkin::kTextSize, engine::TextAnchor::MiddleCenter);
    auto& main = sheet.AddComponent<HowtoMainSheet>();
    for (int i = 0; i < static_cast<int>(HowtoSceneManager::kCategoryCount); ++i) {
        const glm::vec2 at{kCategoryPitchX * static_cast<float>(i % 3 - 1),
                           kCategoryTopY - kCategoryPitchY * static_cast<float>(i / 3)};
        Bt_default& button = WindowSkin::Button(sheet, Numbered(HowtoScene::kCategoryButton, i),
                                                HowtoSceneManager::kCategories[static_cast<std::size_t>(i)].caption,
                                                at, kCategoryButtonSize);
        WindowSkin::Bind(button, main, [i](HowtoMainSheet& s) { s.ActBt_Category(i); });
        main.bt_cts.push_back(&button);
    }
    WindowSkin::Bind(WindowSkin::Button(sheet, HowtoScene::kBackButton, "もどる", {0.0f, kMainBackY}), main,
                     [](HowtoMainSheet& s) { s.ActBt_Back(); });
    return main;
}

HowtoCategory& BuildCategorySheet(engine::SceneObject& canvas) {
    engine::SceneObject& sheet =
        WindowSkin::Element(canvas, HowtoScene::kCategorySheet, UISheetBaseClass::kParked, kSheetSize);
    auto& category = sheet.AddComponent<HowtoCategory>();

    WindowSkin::Frame(sheet, "HeadFrame", {0.0f, kTopBandY}, {kHeadingSize.x + 40.0f, kHeadingSize.y + 12.0f});
    category.text_category = &WindowSkin::Label(sheet, HowtoScene::kHeading, "", {0.0f, kTopBandY}, kHeadingSize,
                                                WindowSkin::kTitleSize, engine::TextAnchor::MiddleCenter);
    WindowSkin::Bind(WindowSkin::Button(sheet, HowtoScene::kBackButton, "もどる", kTopBackAt,
                                        WindowSkin::kCompactButtonSize),
                     category, [](HowtoCategory& s) { s.ActBt_Back(); });

    WindowSkin::Frame(sheet, "ListFrame", kListFrameAt, kListFrameSize);
    category.cur_u = &WindowSkin::Button(sheet, HowtoScene::kScrollUp, "▲", {kListFrameAt.x, kScrollUpY},
                                         kScrollButtonSize);
    WindowSkin::Bind(*category.cur_u, category, [](HowtoCategory& s) { s.ScrUP(); });
    for (int k = 0; k < HowtoCategory::kRows; ++k) {
        Bt_default& row = WindowSkin::Button(sheet, Numbered(HowtoScene::kRowButton, k), "",
                                             {kListFrameAt.x, kFirstRowY - kRowPitch * static_cast<float>(k)}, kRowSize);
        WindowSkin::Bind(row, category, [k](HowtoCategory& s) { s.ActBt_Ones(k); });
        // The caption a little up: the button's lit top edge takes room in a row this low.
        if (auto* caption = row.Object().Find("Text"))
            caption->GetComponent<engine::RectTransform>()->SetLocalPosition({0.0f, kRowCaptionRaise});
        category.bts.push_back(&row);
    }
    category.cur_d = &WindowSkin::Button(sheet, HowtoScene::kScrollDown, "▼", {kListFrameAt.x, kScrollDownY},
                                         kScrollButtonSize);
    WindowSkin::Bind(*category.cur_d, category, [](HowtoCategory& s) { s.ScrDown(); });

    engine::SceneObject& detail =
        WindowSkin::Frame(sheet, HowtoScene::kDetailFrame, HowtoScene::kDetailFrameAt, HowtoScene::kDetailFrameSize)
            .Object();
    category.text_detail = &WindowSkin::Label(detail, HowtoScene::kDetail, "", {0.0f, 0.0f},
                                              HowtoScene::kDetailTextSize, WindowSkin::kTextSize,
                                              engine::TextAnchor::UpperLeft);
    // The pages are the game's own text: brackets stay brackets.
    category.text_detail->richText = false;
    return category;
}

}  // namespace

void HowtoScene::Build(engine::Scene& scene) {
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>().background = engine::Color::Black();
    camera.AddComponent<CameraAspect>();

    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    // The title's backdrop, dimmed, so that the manual reads as a page of its own.
    TitleScene::Backdrop(canvas, engine::Color{0.35f, 0.35f, 0.45f, 1.0f}, engine::Color{0.06f, 0.06f, 0.1f, 1.0f});

    // Both sheets are active from the start and made before the manager, so that each has
    // prepared itself when the manager's start calls the main sheet.
    HowtoCategory& category = BuildCategorySheet(canvas);
    HowtoMainSheet& main = BuildMainSheet(canvas);
    auto& manager = scene.CreateObject("HowtoSceneManager").AddComponent<HowtoSceneManager>();
    manager.hms = &main;
    manager.hct = &category;
    main.hsm = &manager;
    category.hsm = &manager;
    FadeController::Build(canvas);
}
