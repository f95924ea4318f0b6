// The look of the game's windows, built by code from the generated interface pictures: the
// nine-sliced frames, the button with its three looks, labels in the pixel font, and the
// message box. Positions are local, in canvas units (y up), from the parent's centre.
#pragma once
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class Bt_default;
class Window_info;

class WindowSkin {
public:
    static constexpr const char* kWindow = "image/ui/window";
    static constexpr const char* kWindowDark = "image/ui/window_dark";
    static constexpr const char* kButtonNormal = "image/ui/button_normal";
    static constexpr const char* kButtonPressed = "image/ui/button_pressed";
    static constexpr const char* kButtonDisabled = "image/ui/button_disabled";
    static constexpr const char* kCursor = "image/ui/cursor";
    // Text sizes in canvas units. The pixel font is drawn at whole multiples of its design
    // size, and 24 is one (32 or 48 device pixels) at both 1280 x 720 and 1920 x 1080.
    static constexpr float kTextSize = 24.0f;
    static constexpr float kTitleSize = 36.0f;
    static constexpr glm::vec2 kButtonSize{200.0f, 56.0f};
    // The smaller buttons of the crowded party windows (close, back, page).
    static constexpr glm::vec2 kCompactButtonSize{150.0f, 44.0f};
    // The size of the large windows (the item window, the forge, the party windows): at the
    // hub's centre, it stays above the party panels.
    static constexpr glm::vec2 kLargeWindow{940.0f, 380.0f};

    // An empty interface element: a rectangle of that size at that local position.
    static engine::SceneObject& Element(engine::SceneObject& parent, const std::string& name, glm::vec2 position,
                                        glm::vec2 size);
    // A window frame (the dark one for boxes laid over other windows).
    static engine::Image& Frame(engine::SceneObject& parent, const std::string& name, glm::vec2 position,
                                glm::vec2 size, bool dark = false);
    // A text that takes no presses.
    static engine::Text& Label(engine::SceneObject& parent, const std::string& name, const std::string& text,
                               glm::vec2 position, glm::vec2 size, float fontSize = kTextSize,
                               engine::TextAnchor alignment = engine::TextAnchor::UpperLeft);
    // A button of the game: image, caption, its Bt_default, and the looks: the normal
    // picture, the pressed one for a moment after each press, the disabled one while its
    // "Disabled" is set.
    // The scene binds its click with the engine button's listener.
    static Bt_default& Button(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                              glm::vec2 position, glm::vec2 size = kButtonSize);
    // The scene's message box, "Window_info" under the parent: the box with its message text
    // first among its children, then the answer buttons "bt_yes", "bt_no" and "bt_three".
    static Window_info& MessageBox(engine::SceneObject& parent);
    // A picture that takes no presses of its own (they reach what lies under it); the sprite
    // of that path, or none.
    static engine::Image& Picture(engine::SceneObject& parent, const std::string& name, glm::vec2 position,
                                  glm::vec2 size, const char* sprite);

    // Calls `call` at each click of the object (an engine button is added when it has none).
    static void OnClick(engine::SceneObject& object, std::function<void()> call);
    // Calls `action` on the target at each click of the button, for as long as the target lives.
    template <class Target, class Action>
    static void Bind(Bt_default& button, Target& target, Action action) {
        engine::Ref<Target> ref(target);
        OnClick(ButtonObject(button), [ref, action] {
            if (ref) action(*ref);
        });
    }

private:
    static engine::SceneObject& ButtonObject(Bt_default& button);
};
