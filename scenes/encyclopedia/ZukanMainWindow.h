// The encyclopedia's first sheet: a button to the enemy list, one to the item list and the
// way back to the dungeon. Each time it is called (at the start and back from a list) it
// asks for the scene's music and shows the banner advertisement; leaving fades to black,
// hides the banner and loads the dungeon scene.
#pragma once
#include <string_view>

#include "menus/kit/UISheetBaseClass.h"

class ZukanSceneManager;

enum class ZukanMainWindowState : int { WAIT = 0, MAIN = 1, MOVE = 2 };

inline std::string_view StateName(ZukanMainWindowState s) {
    switch (s) {
        case ZukanMainWindowState::WAIT: return "WAIT";
        case ZukanMainWindowState::MAIN: return "MAIN";
        case ZukanMainWindowState::MOVE: return "MOVE";
    }
    return "?";
}

class ZukanMainWindow : public UISheetBaseClass {
public:
    static constexpr const char* kMusic = "event";
    static constexpr float kMusicFadeIn = 1.5f;
    static constexpr float kMusicFadeOut = 0.6f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr const char* kBackScene = "DungeonScene";

    ZukanMainWindowState mainState = ZukanMainWindowState::WAIT;
    ZukanSceneManager* zcm = nullptr;

    void ActBt_Zenemy();
    void ActBt_Zitem();
    // Only in MAIN: fades out and then leaves through BackToDungeon.
    void ActBt_Back();
    void BackToDungeon();

protected:
    void OnCall() override;
    void OnClose() override;
    void Prepare() override {}
    void UpdatePlus() override {}

private:
    void SetState(ZukanMainWindowState next);
    // Closes this sheet for a list sheet.
    void OpenList(UISheetBaseClass* list);
};
