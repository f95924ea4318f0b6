// Per-frame input state.
#include "engine/input/Input.h"

namespace engine {

Input::State& Input::S() {
    // Built on the first call, and shared by the feeding and reading methods alike.
    static State state;
    return state;
}

bool Input::GetKey(Key k) { return S().held[static_cast<int>(k)]; }
bool Input::GetKeyDown(Key k) { return S().down[static_cast<int>(k)]; }
bool Input::GetKeyUp(Key k) { return S().up[static_cast<int>(k)]; }
bool Input::PointerBegan() { return S().pointerDown; }
bool Input::PointerEnded() { return S().pointerUp; }
bool Input::PointerHeld() { return S().pointerHeld; }
glm::vec2 Input::PointerPosition() { return S().pointer; }

void Input::SetKey(Key k, bool down) {
    const int i = static_cast<int>(k);
    if (i < 0 || i >= static_cast<int>(Key::Count)) return;
    auto& s = S();
    // An edge is raised only when the held state changes, so a repeated "down" for a held key adds
    // no second press. A press and release before EndFrame leave both edges set and held false.
    if (down && !s.held[i]) s.down[i] = true;
    if (!down && s.held[i]) s.up[i] = true;
    s.held[i] = down;
}

void Input::SetPointer(bool down, glm::vec2 pos) {
    auto& s = S();
    s.pointer = pos;
    if (down && !s.pointerHeld) s.pointerDown = true;
    if (!down && s.pointerHeld) s.pointerUp = true;
    s.pointerHeld = down;
}

void Input::MovePointer(glm::vec2 pos) { S().pointer = pos; }

void Input::EndFrame() {
    auto& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.pointerDown = s.pointerUp = false;
}

// Held keys and a held pointer are dropped without raising a release edge.
void Input::Reset() { S() = State{}; }

}  // namespace engine
