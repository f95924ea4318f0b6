// The game's button: the caption (the first text on the button's object or below it), a
// visibility that shows or hides the image and caption but leaves the interactable flag
// alone, the enabled and disabled looks (animator boolean "Disabled", caption alpha 0.3) and
// the press animation (trigger "Pressed", fired on pointer-down only while interactable). The
// click itself is the button's own listener, bound by the scene.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

class Bt_default : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;
    engine::Text* caption = nullptr;

    void OnPointerDown();
    void SetText(const std::string& text);
    void SetVisible(bool visible);
    void SetDisabled();
    void SetAvaialble();
    // SetAvaialble when `usable`, SetDisabled otherwise. (Not SetEnabled, which would hide the
    // component's own switch.)
    void SetUsable(bool usable);
    void SetDisabled_notDark();
    void SetAvaialble_notDark();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // Finds the parts not found yet, so that a scene's builder may set the button up before
    // its creation step has run.
    void Wire();
};
