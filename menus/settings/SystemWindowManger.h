// The settings window: steps through the player's eight settings, each shown as a heading and
// its value, offers the feedback form, and saves the game when it closes.
#pragma once
#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"
#include "menus/settings/SystemSettingsText.h"

namespace engine {
class Text;
}

class SystemWindowManger : public engine::Component {
public:
    enum class SystemWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
    };

    // The setting of the build that holds the address of the feedback form.
    static constexpr const char* kFeedbackSetting = "feedbackPageAddress";

    WindowCore core;
    engine::Text* text_move = nullptr;
    engine::Text* text_battlespeed = nullptr;
    engine::Text* text_battleCommand = nullptr;
    engine::Text* text_voice = nullptr;
    engine::Text* text_sevol = nullptr;
    engine::Text* text_bgmvol = nullptr;
    engine::Text* text_dmgtext = nullptr;
    engine::Text* text_touchAreaVis = nullptr;

    SystemWindowState GetState() const { return static_cast<SystemWindowState>(core.state); }
    // Shows the window with the settings as they stand, and the advertising banner.
    void SetAppear();
    // Hides the window and the banner, re-places the scene's touch areas for the movement
    // setting, and writes the save file with the settings.
    void SetHide();
    void SetEscape();
    void SetCall();
    // Bound to a control of the scene: WAIT, where it stands.
    void SetCloseWindow();
    // The eight value texts from the player's settings.
    void DrawUpdate_Main();

    // Each steps its setting, redraws the texts and clicks; nothing is saved until the
    // window hides.
    void ActChangeMove();
    void ActChangeBattlespeed();
    void ActChangeBattleCommand();
    void ActChangeVoice();
    // The volumes apply at once, so that the click already sounds at the new volume.
    void ActChangeSeVol();
    void ActChangeBgmVol();
    void ActChangeDmgText();
    // The scene's touch-area guides show or hide at once.
    void ActChangeTouchAreaVIs();
    // Opens the feedback form in the browser.
    void ActOpnionPage();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // Steps the setting and redraws; false when there is no hub to reach the player through.
    bool Change(SystemSettingsText::Setting setting);
    void ApplyVolumes();
};
