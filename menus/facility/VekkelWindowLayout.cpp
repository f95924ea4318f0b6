// The workshop's objects under the hub and their bindings: the main sheet with the title over
// two rows of three choices and the close button; the lottery and extension sheets with a
// heading, their text and a pair of buttons at the foot; the record sheet, taller, with its
// thirteen lines on the left and its back button in the lower right corner, centred on the
// screen.
#include "menus/facility/VekkelWindowLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/facility/VekkelConnectWindowManager.h"
#include "menus/hub/MenuWindows.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowCore.h"
#include "menus/kit/WindowSkin.h"

namespace {

// The main, lottery and extension sheets.
constexpr glm::vec2 kSheetSize{820.0f, 380.0f};
constexpr glm::vec2 kTitleAt{0.0f, 134.0f};
constexpr glm::vec2 kTitleSize{790.0f, 60.0f};
constexpr float kFootY = -142.0f;

// The main sheet's choices: two rows of three.
constexpr float kChoiceRowY[] = {44.0f, -40.0f};
constexpr float kChoiceGap = 250.0f;
constexpr glm::vec2 kChoiceSize{220.0f, 64.0f};

// The text of a lottery or extension sheet, under its heading.
constexpr glm::vec2 kBodyAt{0.0f, 0.0f};
constexpr glm::vec2 kBodySize{740.0f, 190.0f};
constexpr float kPairGap = 130.0f;

// The record sheet: as tall as the screen leaves room for. The hub stands above the screen's
// centre, so the sheet's frame and contents sit that much lower than the sheet itself, to be
// centred on the screen.
constexpr glm::vec2 kRecordSheetSize{820.0f, 500.0f};
constexpr float kRecordDrop = -MenuWindows::kRaise;
constexpr glm::vec2 kRecordTextAt{-70.0f, kRecordDrop};
constexpr glm::vec2 kRecordTextSize{620.0f, 464.0f};
constexpr glm::vec2 kRecordBackAt{300.0f, kRecordDrop - 206.0f};
constexpr glm::vec2 kRecordBackSize{160.0f, 56.0f};

engine::SceneObject& Sheet(engine::SceneObject& window, const char* name, glm::vec2 at, glm::vec2 size) {
    return WindowSkin::Frame(window, name, at, size).Object();
}

engine::Text& Heading(engine::SceneObject& sheet, const char* text) {
    return WindowSkin::Label(sheet, "Title", text, kTitleAt, kTitleSize, WindowSkin::kTitleSize,
                             engine::TextAnchor::MiddleCenter);
}

// A sheet with a heading, a body text and an action and a back button at the foot.
struct OfferSheet {
    engine::SceneObject* sheet;
    engine::Text* body;
    Bt_default* ok;
    Bt_default* back;
};

OfferSheet BuildOfferSheet(engine::SceneObject& window, const char* name, const char* heading, const char* body,
                           const char* ok, const char* okCaption, const char* back) {
    engine::SceneObject& sheet = Sheet(window, name, WindowCore::kParked, kSheetSize);
    Heading(sheet, heading);
    engine::Text& text = WindowSkin::Label(sheet, body, "", kBodyAt, kBodySize, WindowSkin::kTextSize,
                                           engine::TextAnchor::MiddleCenter);
    return {&sheet, &text, &WindowSkin::Button(sheet, ok, okCaption, {-kPairGap, kFootY}),
            &WindowSkin::Button(sheet, back, "戻る", {kPairGap, kFootY})};
}

}  // namespace

VekkelConnectWindowManager& VekkelWindowLayout::Build(MenusManager& hub, const char* name) {
    engine::SceneObject& window = WindowSkin::Element(hub.Object(), name, WindowCore::kParked, kRecordSheetSize);

    engine::SceneObject& main = Sheet(window, kSheetMain, WindowCore::kShown, kSheetSize);
    Heading(main, kTitle);
    struct Choice {
        const char* name;
        const char* caption;
    };
    const Choice choices[2][3] = {{{kKuji, "支給くじ"}, {kExtend, "倉庫拡張"}, {kRecord, "プレイ記録"}},
                                  {{kShare, "シェア"}, {kHowto, "遊び方"}, {kZukan, "図鑑"}}};
    Bt_default* buttons[2][3] = {};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            const Choice& c = choices[row][column];
            const glm::vec2 at{kChoiceGap * static_cast<float>(column - 1), kChoiceRowY[row]};
            buttons[row][column] = &WindowSkin::Button(main, c.name, c.caption, at, kChoiceSize);
        }
    Bt_default& close = WindowSkin::Button(main, kClose, "閉じる", {0.0f, kFootY});

    const OfferSheet kuji =
        BuildOfferSheet(window, kSheetKuji, "支給くじ", kKujiText, kKujiOk, "受け取る", kKujiBack);
    const OfferSheet extend =
        BuildOfferSheet(window, kSheetExtend, "倉庫拡張", kExtendText, kExtendOk, "拡張する", kExtendBack);

    engine::SceneObject& record = WindowSkin::Element(window, kSheetRecord, WindowCore::kParked, kRecordSheetSize);
    // Two frames, one over the other, so that the party panels it covers do not show through.
    WindowSkin::Frame(record, "Backing", {0.0f, kRecordDrop}, kRecordSheetSize, true);
    WindowSkin::Frame(record, "Frame", {0.0f, kRecordDrop}, kRecordSheetSize);
    engine::Text& recordText = WindowSkin::Label(record, kRecordText, "", kRecordTextAt, kRecordTextSize,
                                                 WindowSkin::kTextSize, engine::TextAnchor::MiddleLeft);
    Bt_default& recordBack = WindowSkin::Button(record, kRecordBack, "戻る", kRecordBackAt, kRecordBackSize);

    auto& vekkel = window.AddComponent<VekkelConnectWindowManager>();
    vekkel.sheet_main = main.GetComponent<engine::RectTransform>();
    vekkel.sheet_vekkelKuji = kuji.sheet->GetComponent<engine::RectTransform>();
    vekkel.sheet_wareExtend = extend.sheet->GetComponent<engine::RectTransform>();
    vekkel.sheet_Record = record.GetComponent<engine::RectTransform>();
    vekkel.text_vk_main = kuji.body;
    vekkel.bt_vk_ok = kuji.ok;
    vekkel.text_we_main = extend.body;
    vekkel.bt_we_ok = extend.ok;
    vekkel.text_record = &recordText;

    using V = VekkelConnectWindowManager;
    WindowSkin::Bind(*buttons[0][0], vekkel, [](V& v) { v.Open_Update_Vekkelkuji(); });
    WindowSkin::Bind(*buttons[0][1], vekkel, [](V& v) { v.Open_Update_WareExtend(); });
    WindowSkin::Bind(*buttons[0][2], vekkel, [](V& v) { v.Open_Update_Record(); });
    WindowSkin::Bind(*buttons[1][0], vekkel, [](V& v) { v.SendTweet(); });
    WindowSkin::Bind(*buttons[1][1], vekkel, [](V& v) { v.Open_Howto(); });
    WindowSkin::Bind(*buttons[1][2], vekkel, [](V& v) { v.Open_Zukan(); });
    WindowSkin::Bind(close, hub, [](MenusManager& m) { m.Close_Vekkel(""); });
    WindowSkin::Bind(*kuji.ok, vekkel, [](V& v) { v.ActVekkelKuji(); });
    WindowSkin::Bind(*kuji.back, vekkel, [](V& v) { v.Close_Vekkelkuji(); });
    WindowSkin::Bind(*extend.ok, vekkel, [](V& v) { v.ActWareHouseExtend(); });
    WindowSkin::Bind(*extend.back, vekkel, [](V& v) { v.Close_WareExtend(); });
    WindowSkin::Bind(recordBack, vekkel, [](V& v) { v.Close_Record(); });
    return vekkel;
}
