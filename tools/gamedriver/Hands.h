// A player's hands for a tool that plays the game: presses of shown buttons at their centre,
// taps at canvas points and keys, fed through the engine's input as the back end feeds a
// player's, from the hook before a step (GameSession::BeforeEachStep).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Input.h"

namespace engine {
class Button;
class SceneManager;
}  // namespace engine

class Hands {
public:
    explicit Hands(engine::SceneManager& scenes) : scenes_(scenes) {}

    // Presses the topmost shown, enabled button whose object name or caption is `name`, if
    // a tap at its centre reaches it; false when there is none or it is covered.
    bool Press(std::string_view name);
    // Presses this button if a tap at its centre reaches it.
    bool Press(engine::Button& button);
    // A tap (down and up in this step) at a canvas point.
    static void Tap(glm::vec2 point);
    // A key pressed and released in this step.
    static void Key(engine::Key key);
    // A key held down from this step on, until Release.
    static void Hold(engine::Key key);
    static void Release(engine::Key key);

    // Every shown, enabled button a tap at its centre reaches, with that centre.
    struct Reachable {
        engine::Button* button = nullptr;
        std::string name;     // the object's name
        std::string caption;  // the text it shows, if any
        glm::vec2 centre{0.0f};
    };
    std::vector<Reachable> ReachableButtons() const;

private:
    engine::SceneManager& scenes_;
};
