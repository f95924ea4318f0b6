// Routes pointer presses to the interface: a press goes to the topmost element under it
// that takes presses, then up its parents to the first object with a pointer-down entry or
// a button. A blocker image without handlers therefore swallows the press. When the press
// ends, the pointer-up entries of the object it began on are called wherever it ends, and
// a click is reported to the button when it ends on the button it began on.
#pragma once
#include <glm/vec2.hpp>

namespace engine {

class Button;
class SceneManager;
class SceneObject;

class UiEvents {
public:
    static void PointerDown(const SceneManager& scenes, glm::vec2 point);
    static void PointerUp(const SceneManager& scenes, glm::vec2 point);
    // A press that begins and ends at the point (what a tap does).
    static void Tap(const SceneManager& scenes, glm::vec2 point);
    // Routes this frame's pointer edges of Input.
    static void Process(const SceneManager& scenes);

    // The object a press landing on `hit` is delivered to: the first of it and its parents
    // with a pointer-down entry or a button; nullptr when there is none.
    static const SceneObject* HandlerOf(const SceneObject& hit);
    // The button a press landing on `hit` clicks: the first on it or its parents, or nullptr.
    static Button* ButtonOf(const SceneObject& hit);
};

}  // namespace engine
