// The how-to scene's first sheet: a button for each of the nine categories, which opens the
// category sheet on it, and the back button, which fades the scene out once and returns to
// the dungeon scene.
#pragma once
#include <string_view>
#include <vector>

#include "menus/kit/UISheetBaseClass.h"

class Bt_default;
class HowtoSceneManager;

enum class HowtoMainState { WAIT = 0, MAIN = 1, MOVE = 2 };

inline std::string_view StateName(HowtoMainState s) {
    switch (s) {
        case HowtoMainState::WAIT: return "WAIT";
        case HowtoMainState::MAIN: return "MAIN";
        case HowtoMainState::MOVE: return "MOVE";
    }
    return "?";
}

class HowtoMainSheet : public UISheetBaseClass {
public:
    static constexpr const char* kMusic = "event";
    static constexpr float kMusicFadeIn = 1.5f;
    static constexpr float kBackFadeSeconds = 0.5f;
    static constexpr float kMusicFadeOut = 0.6f;
    static constexpr const char* kBackScene = "DungeonScene";

    // Named apart from the base's own state, which says whether the sheet is shown.
    HowtoMainState mainState = HowtoMainState::WAIT;
    HowtoSceneManager* hsm = nullptr;
    std::vector<Bt_default*> bt_cts;

    // Category i chosen: this sheet closes and the category sheet opens on it.
    void ActBt_Category(int i);
    // Only in MAIN: the screen fades to black and the music out, then OnBackFadeDone.
    void ActBt_Back();
    // The dungeon scene through the loading scene; unused resources unloaded, the banner hidden.
    void OnBackFadeDone();

protected:
    void OnCall() override;
    void OnClose() override {}
    void Prepare() override;
    void UpdatePlus() override {}

private:
    void SetState(HowtoMainState next);
};
