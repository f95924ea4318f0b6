// The opening story, played once per save on the first start of a game: the screen fades in,
// the "opening" event plays in the talk window, and when its last page is dismissed the screen
// fades out, the whole game is saved (the opening now counts as seen) and the dungeon scene
// follows.
#pragma once
#include <string_view>

#include "engine/core/Component.h"

class EventWindowClass;

enum class OpeningState : int { WAIT = 0, MAIN = 1, MOVE = 2 };

inline std::string_view StateName(OpeningState s) {
    switch (s) {
        case OpeningState::WAIT: return "WAIT";
        case OpeningState::MAIN: return "MAIN";
        case OpeningState::MOVE: return "MOVE";
    }
    return "?";
}

class OpeningSceneManager : public engine::Component {
public:
    static constexpr const char* kEventName = "opening";
    static constexpr float kFadeSeconds = 2.0f;
    static constexpr float kMusicFadeIn = 1.5f;
    static constexpr float kMusicFadeOut = 0.4f;

    OpeningState state = OpeningState::WAIT;
    EventWindowClass* evwc = nullptr;

    // End of the fade-in: the event starts, and the opening counts as seen (in memory only,
    // so that a run ended during it plays it again).
    void OnFadeInEnd();
    // End of the fade-out: the whole state stored and written, then the dungeon scene.
    void OnFadeOutEnd();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetState(OpeningState next);
};
