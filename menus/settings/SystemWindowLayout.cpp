// The settings window's objects under the hub and their bindings: the title at the top, the
// eight setting buttons in three columns, and the foot row of the form, the end of the game
// and the close button.
#include "menus/settings/SystemWindowLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenuWindows.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowCore.h"
#include "menus/kit/WindowSkin.h"
#include "menus/settings/SystemWindowManger.h"

namespace {

constexpr glm::vec2 kTitlePosition{0.0f, 170.0f};
constexpr glm::vec2 kTitleSize{300.0f, 48.0f};

// The setting buttons: three columns, their tops in line under the title. A button is as tall
// as its longest value text and a margin; the value lines stand a little closer than the
// font's own spacing, so that the four lines of the fastest battle speed fit.
constexpr float kColumnX[] = {-305.0f, 0.0f, 305.0f};
constexpr float kColumnWidth = 290.0f;
constexpr float kTop = 140.0f;
constexpr float kLineSpacing = 0.85f;
constexpr float kLine = 30.0f;  // a line of the text size at that spacing
constexpr float kMargin = 20.0f;
constexpr float kGap = 10.0f;

// The foot row.
constexpr float kFootY = -160.0f;
constexpr float kFootGap = 250.0f;
constexpr glm::vec2 kOpinionSize{230.0f, 56.0f};

struct SettingButton {
    const char* button;
    const char* text;
    engine::Text* SystemWindowManger::* field;
    void (SystemWindowManger::*change)();
    int column;
    int lines;  // of its longest value text
};

constexpr SettingButton kSettings[] = {
    {"bt_move", "text_move", &SystemWindowManger::text_move, &SystemWindowManger::ActChangeMove, 0, 3},
    {"bt_battlespeed", "text_battlespeed", &SystemWindowManger::text_battlespeed,
     &SystemWindowManger::ActChangeBattlespeed, 0, 4},
    {"bt_battleCommand", "text_battleCommand", &SystemWindowManger::text_battleCommand,
     &SystemWindowManger::ActChangeBattleCommand, 1, 2},
    {"bt_dmgtext", "text_dmgtext", &SystemWindowManger::text_dmgtext, &SystemWindowManger::ActChangeDmgText, 1, 2},
    {"bt_touchAreaVis", "text_touchAreaVis", &SystemWindowManger::text_touchAreaVis,
     &SystemWindowManger::ActChangeTouchAreaVIs, 1, 2},
    {"bt_voice", "text_voice", &SystemWindowManger::text_voice, &SystemWindowManger::ActChangeVoice, 2, 2},
    {"bt_sevol", "text_sevol", &SystemWindowManger::text_sevol, &SystemWindowManger::ActChangeSeVol, 2, 2},
    {"bt_bgmvol", "text_bgmvol", &SystemWindowManger::text_bgmvol, &SystemWindowManger::ActChangeBgmVol, 2, 2},
};

}  // namespace

SystemWindowManger& SystemWindowLayout::Build(MenusManager& hub, const char* name) {
    engine::SceneObject& frame = WindowSkin::Frame(hub.Object(), name, WindowCore::kParked, kSize).Object();
    WindowSkin::Label(frame, "Title", "設定", kTitlePosition, kTitleSize, WindowSkin::kTitleSize,
                      engine::TextAnchor::MiddleCenter);
    auto& window = frame.AddComponent<SystemWindowManger>();

    float top[std::size(kColumnX)] = {kTop, kTop, kTop};
    for (const SettingButton& s : kSettings) {
        const glm::vec2 size{kColumnWidth, kLine * static_cast<float>(s.lines) + kMargin};
        float& columnTop = top[s.column];
        Bt_default& button =
            WindowSkin::Button(frame, s.button, "", {kColumnX[s.column], columnTop - size.y / 2.0f}, size);
        columnTop -= size.y + kGap;
        // The caption is the value text, named for its field.
        engine::SceneObject* caption = button.Object().Find("Text");
        caption->SetName(s.text);
        engine::Text* text = caption->GetComponent<engine::Text>();
        text->lineSpacing = kLineSpacing;
        window.*s.field = text;
        WindowSkin::Bind(button, window, [change = s.change](SystemWindowManger& w) { (w.*change)(); });
    }

    WindowSkin::Bind(WindowSkin::Button(frame, kOpinionButton, "ご意見・ご要望", {-kFootGap, kFootY}, kOpinionSize),
                     window, [](SystemWindowManger& w) { w.ActOpnionPage(); });
    WindowSkin::Bind(WindowSkin::Button(frame, MenuWindows::kGameEndButton, "ゲーム終了", {0.0f, kFootY}), hub,
                     [](MenusManager& m) { m.Close_System_gameend(); });
    WindowSkin::Bind(WindowSkin::Button(frame, MenuWindows::kCloseButton, "閉じる", {kFootGap, kFootY}), hub,
                     [](MenusManager& m) { m.Close_System(); });
    return window;
}
