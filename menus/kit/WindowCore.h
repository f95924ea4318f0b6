// The common shape of the menu and facility windows, held by each of them: the states WAIT,
// MAIN and HIDE (a window's own states follow from 3), the panel shown at (0, 0) and parked
// at (0, -600) in its parent's space, the switch-off of the window's object on its 61st
// hidden frame, and the hub found on the window's direct parent. A window in WAIT is never
// switched off.
#pragma once
#include <glm/vec2.hpp>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class Bt_default;
class MenusManager;

class WindowCore {
public:
    static constexpr int WAIT = 0;
    static constexpr int MAIN = 1;
    static constexpr int HIDE = 2;
    static constexpr glm::vec2 kShown{0.0f, 0.0f};
    static constexpr glm::vec2 kParked{0.0f, -600.0f};
    // Hidden frames a window stays switched on; it goes off on the next one.
    static constexpr int kHiddenFrames = 60;

    int state = HIDE;
    int delCount = 0;
    engine::RectTransform* rect = nullptr;
    MenusManager* menus = nullptr;

    // The creation step: HIDE, no hidden frames, the window's rectangle and the hub on its
    // direct parent (none when the parent has none). The window stays where it was placed.
    void Create(engine::Component& window);
    // The creation step without the hub lookup (`menus` stays none), for code not linked
    // with the hub, such as tests of the window shape.
    void CreateWithoutHub(engine::Component& window);
    // Object on, (0, 0), MAIN, the hidden count back to 0.
    void Appear();
    // HIDE at (0, -600); the object stays on until the switch-off.
    void Hide();
    // Steps aside for the item window: WAIT at (0, -600), switched on.
    void Escape();
    // Comes back after Escape: MAIN at (0, 0).
    void Call();
    // The per-frame step: in HIDE, counts the frame and switches the object off on the 61st.
    void Tick();

    bool Is(int s) const { return state == s; }

    // Moves a sheet of a window (none is left alone) to a local position, as the window itself
    // is moved between (0, 0) and (0, -600).
    static void PlaceSheet(engine::RectTransform* sheet, glm::vec2 at);
    // Writes a text of a window, and makes a button usable or greys it out (Bt_default's
    // SetUsable); a part the window was built without (none) is left alone.
    static void ShowText(engine::Text* text, const std::string& value);
    static void SetUsable(Bt_default* button, bool usable);

    // The component of that type on the object's direct parent; none when the parent has
    // none, whatever the object itself or objects further up hold.
    template <class Hub> static Hub* OnDirectParent(const engine::SceneObject& object) {
        engine::SceneObject* parent = object.Parent();
        return parent ? parent->GetComponent<Hub>() : nullptr;
    }

private:
    engine::SceneObject* object_ = nullptr;
    void Place(glm::vec2 at);
};
