// The mechanic's workshop: from its main sheet, the supply lottery once per trip, the warehouse
// extension for money, the play record, the share post in the browser, and the way out to the
// how-to and the encyclopedia scenes through a fade after saving everything.
#pragma once
#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class Bt_default;

class VekkelConnectWindowManager : public engine::Component {
public:
    enum class VekkelConnectWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
        MOVE,  // leaving the scene
    };

    static constexpr const char* kHowtoScene = "HowtoScene";
    static constexpr const char* kZukanScene = "ZukanScene";
    static constexpr float kLeaveFadeSeconds = 0.5f;
    static constexpr float kLeaveMusicFade = 0.6f;

    // The state, the hub, the window's rectangle and its hidden count.
    WindowCore core;
    engine::RectTransform* sheet_main = nullptr;
    engine::RectTransform* sheet_wareExtend = nullptr;
    engine::RectTransform* sheet_vekkelKuji = nullptr;
    engine::RectTransform* sheet_Record = nullptr;
    engine::Text* text_we_main = nullptr;
    Bt_default* bt_we_ok = nullptr;
    engine::Text* text_vk_main = nullptr;
    Bt_default* bt_vk_ok = nullptr;
    engine::Text* text_record = nullptr;

    VekkelConnectWindowState GetState() const { return static_cast<VekkelConnectWindowState>(core.state); }
    // Opens on the main sheet, the other sheets put away.
    void SetAppear();
    void SetHide();
    // Bound to controls of the scene.
    void SetEscape();
    void SetCall();
    void SetCloseWindow();
    void DrawUpdate_Main() {}

    // The lottery sheet: its text and whether the draw can be pressed.
    void Open_Update_Vekkelkuji();
    // Draws a prize into the bag and closes the workshop with it.
    void ActVekkelKuji();
    void Close_Vekkelkuji();

    // The extension sheet: the offer and whether it can be paid.
    void Open_Update_WareExtend();
    // Pays for 8 more warehouse slots and closes the workshop.
    void ActWareHouseExtend();
    void Close_WareExtend();

    void Open_Update_Record();
    void Close_Record();

    // Opens the share post in the browser; the window stays open.
    void SendTweet();

    // Leaves for the how-to or the encyclopedia scene: only from MAIN, once.
    void Open_Howto();
    void Open_Zukan();
    // The end of the leaving fade: saves everything and loads that scene.
    void GoToHowtoScene();
    void GoToEncyclopediaScene();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // The main sheet away and that sheet shown, or the reverse.
    void ShowSheet(engine::RectTransform* sheet);
    void BackToMain(engine::RectTransform* sheet);
    void Leave(void (VekkelConnectWindowManager::*atEnd)());
    void GoToScene(const char* scene);
};
