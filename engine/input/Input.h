// The player's input as the game reads it during a frame: keys pressed, held and released
// in this frame, and the pointer (primary mouse button or a touch): whether a press began
// or ended in this frame, whether it is held, and where it is in canvas units (on the
// reference canvas, origin at the bottom-left). Back ends feed it; tests feed it the same way.
#pragma once
#include <array>

#include <glm/vec2.hpp>

namespace engine {

enum class Key { Up, Down, Left, Right, Escape, Return, Space, F11, Count };

class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // The back key of a phone is Escape on the desktop.
    static bool BackPressed() { return GetKeyDown(Key::Escape); }

    static bool PointerBegan();
    static bool PointerEnded();
    static bool PointerHeld();
    static glm::vec2 PointerPosition();

    // Feeding. A key or press that starts and ends in one frame counts as both.
    static void SetKey(Key key, bool down);
    static void SetPointer(bool down, glm::vec2 canvasPosition);
    static void MovePointer(glm::vec2 canvasPosition);
    // Ends the frame's edges (pressed and released this frame); held state stays.
    static void EndFrame();
    static void Reset();

private:
    struct State {
        std::array<bool, static_cast<int>(Key::Count)> held{}, down{}, up{};
        bool pointerHeld = false, pointerDown = false, pointerUp = false;
        glm::vec2 pointer{0.0f};
    };
    static State& S();
};

}  // namespace engine
