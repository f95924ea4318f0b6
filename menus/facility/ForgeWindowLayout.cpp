// The forge window's objects under the hub and their bindings: on the main sheet the title,
// three rows (base, material, result) of a label and a name box with the pick and drop
// buttons beside the first two, the cost line, and the bottom row of the two forge buttons,
// the help and the close button; the help sheet with its text and its back button.
#include "menus/facility/ForgeWindowLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/facility/ForgeWindowManager.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowCore.h"
#include "menus/kit/WindowSkin.h"

namespace {

// The main sheet stands at the hub's centre, as the item window does; its lower edge stays
// above the party panels.
constexpr glm::vec2 kMainSize = WindowSkin::kLargeWindow;
constexpr glm::vec2 kTitleAt{0.0f, 150.0f};
constexpr glm::vec2 kTitleSize{400.0f, 50.0f};

// The rows: the label on the left, the name box, then the pick and drop buttons.
constexpr float kBaseRowY = 90.0f;
constexpr float kMaterialRowY = 30.0f;
constexpr float kResultRowY = -30.0f;
constexpr float kLabelX = -380.0f;
constexpr glm::vec2 kLabelSize{130.0f, 48.0f};
constexpr float kBoxX = -50.0f;
constexpr glm::vec2 kBoxSize{520.0f, 48.0f};
constexpr glm::vec2 kBoxPadding{24.0f, 4.0f};
constexpr float kSetX = 292.0f;
constexpr glm::vec2 kSetSize{150.0f, 48.0f};
constexpr float kReleaseX = 415.0f;
constexpr glm::vec2 kReleaseSize{80.0f, 48.0f};

constexpr glm::vec2 kMoneyAt{0.0f, -88.0f};
constexpr glm::vec2 kMoneySize{880.0f, 40.0f};

// The bottom row: the two forge buttons on the left, help and close on the right.
constexpr float kBottomY = -150.0f;
constexpr glm::vec2 kMoneyStartAt{-300.0f, kBottomY};
constexpr glm::vec2 kMoneyStartSize{180.0f, 48.0f};
constexpr glm::vec2 kChicketStartAt{-95.0f, kBottomY};
constexpr glm::vec2 kChicketStartSize{210.0f, 48.0f};
constexpr glm::vec2 kInfoAt{225.0f, kBottomY};
constexpr glm::vec2 kInfoSize{120.0f, 48.0f};
constexpr glm::vec2 kCloseAt{380.0f, kBottomY};
constexpr glm::vec2 kCloseSize{140.0f, 48.0f};

// The help sheet, shown 60 above the window's centre, stays under the top of the screen.
constexpr glm::vec2 kInfoSheetSize{920.0f, 260.0f};
constexpr glm::vec2 kInfoTextAt{0.0f, 22.0f};
constexpr glm::vec2 kInfoTextSize{870.0f, 190.0f};
constexpr glm::vec2 kInfoCloseAt{370.0f, -92.0f};
constexpr glm::vec2 kInfoCloseSize{140.0f, 48.0f};

engine::Text& RowLabel(engine::SceneObject& sheet, const char* name, const char* text, float y) {
    return WindowSkin::Label(sheet, name, text, {kLabelX, y}, kLabelSize, WindowSkin::kTextSize,
                             engine::TextAnchor::MiddleLeft);
}

// A dark box with one name text in it, left-aligned.
engine::Text& NameBox(engine::SceneObject& sheet, const char* box, const char* text, float y) {
    engine::SceneObject& frame = WindowSkin::Frame(sheet, box, {kBoxX, y}, kBoxSize, true).Object();
    return WindowSkin::Label(frame, text, "", {0.0f, 0.0f}, kBoxSize - kBoxPadding, WindowSkin::kTextSize,
                             engine::TextAnchor::MiddleLeft);
}

}  // namespace

ForgeWindowManager& ForgeWindowLayout::Build(MenusManager& hub, const char* name) {
    engine::SceneObject& window = WindowSkin::Element(hub.Object(), name, WindowCore::kParked, kMainSize);

    engine::SceneObject& main = WindowSkin::Frame(window, kSheetMain, WindowCore::kShown, kMainSize).Object();
    WindowSkin::Label(main, "Title", "合成", kTitleAt, kTitleSize, WindowSkin::kTitleSize,
                      engine::TextAnchor::MiddleCenter);
    RowLabel(main, "label_base", "ベース", kBaseRowY);
    RowLabel(main, "label_material", "素材", kMaterialRowY);
    RowLabel(main, "label_result", "完成品", kResultRowY);
    engine::Text& baseName = NameBox(main, "box_base", kBaseName, kBaseRowY);
    engine::Text& materialName = NameBox(main, "box_material", kMaterialName, kMaterialRowY);
    engine::Text& resultName = NameBox(main, "box_result", kResultName, kResultRowY);
    Bt_default& baseSet = WindowSkin::Button(main, kBaseSet, "ベース選択", {kSetX, kBaseRowY}, kSetSize);
    Bt_default& baseRelease = WindowSkin::Button(main, kBaseRelease, "外す", {kReleaseX, kBaseRowY}, kReleaseSize);
    Bt_default& materialSet = WindowSkin::Button(main, kMaterialSet, "素材選択", {kSetX, kMaterialRowY}, kSetSize);
    Bt_default& materialRelease =
        WindowSkin::Button(main, kMaterialRelease, "外す", {kReleaseX, kMaterialRowY}, kReleaseSize);
    engine::Text& money = WindowSkin::Label(main, kResultMoney, "", kMoneyAt, kMoneySize, WindowSkin::kTextSize,
                                            engine::TextAnchor::MiddleCenter);
    Bt_default& moneyStart = WindowSkin::Button(main, kMoneyStart, "合成する", kMoneyStartAt, kMoneyStartSize);
    Bt_default& chicketStart =
        WindowSkin::Button(main, kChicketStart, "チケットで合成", kChicketStartAt, kChicketStartSize);
    Bt_default& info = WindowSkin::Button(main, kInfo, "説明", kInfoAt, kInfoSize);
    Bt_default& close = WindowSkin::Button(main, kClose, "閉じる", kCloseAt, kCloseSize);

    engine::SceneObject& help = WindowSkin::Frame(window, kSheetInfo, WindowCore::kParked, kInfoSheetSize).Object();
    WindowSkin::Label(help, kInfoText, kHelp, kInfoTextAt, kInfoTextSize);
    Bt_default& infoClose = WindowSkin::Button(help, kInfoClose, "戻る", kInfoCloseAt, kInfoCloseSize);

    auto& forge = window.AddComponent<ForgeWindowManager>();
    forge.sheet_main = main.GetComponent<engine::RectTransform>();
    forge.sheet_info = help.GetComponent<engine::RectTransform>();
    forge.text_base_name = &baseName;
    forge.text_material_name = &materialName;
    forge.text_result_name = &resultName;
    forge.text_result_money = &money;
    forge.bt_base_set = &baseSet;
    forge.bt_base_release = &baseRelease;
    forge.bt_material_set = &materialSet;
    forge.bt_material_release = &materialRelease;
    forge.bt_moneyStart = &moneyStart;
    forge.bt_chicketStart = &chicketStart;

    WindowSkin::Bind(baseSet, hub, [](MenusManager& m) { m.Open_ItemWindowToForge_Base(); });
    WindowSkin::Bind(materialSet, hub, [](MenusManager& m) { m.Open_ItemWindowToForge_Material(); });
    WindowSkin::Bind(baseRelease, forge, [](ForgeWindowManager& f) { f.ActRelease_Base(); });
    WindowSkin::Bind(materialRelease, forge, [](ForgeWindowManager& f) { f.ActRelease_Material(); });
    WindowSkin::Bind(moneyStart, forge, [](ForgeWindowManager& f) { f.ActForgeStart(true); });
    WindowSkin::Bind(chicketStart, forge, [](ForgeWindowManager& f) { f.ActForgeStart(false); });
    WindowSkin::Bind(info, forge, [](ForgeWindowManager& f) { f.ActInfo(); });
    WindowSkin::Bind(infoClose, forge, [](ForgeWindowManager& f) { f.CloseInfo(); });
    WindowSkin::Bind(close, hub, [](MenusManager& m) { m.Close_ForgeWindow(); });
    return forge;
}
