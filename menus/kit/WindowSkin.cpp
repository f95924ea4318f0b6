/*
 * Builds the standard parts of the menus in code. Element makes a child with a rectangle, and the
 * other builders put pictures, texts and behaviour on it, ending with the message box, which is
 * assembled from a label and three buttons. Positions are local to the parent passed in. The
 * builders return references, so a caller can go on adjusting what it got.
 */
#include "menus/kit/WindowSkin.h"

#include "engine/core/SceneObject.h"
#include "engine/res/Sprites.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/Window_info.h"

namespace {

// How long a press shows the pressed picture.
constexpr float kPressSeconds = 0.12f;

// A look that shows one picture on the button's own image for as long as it plays.
std::shared_ptr<const engine::AnimationClip> LookClip(const char* name, const char* picture, float length = 0.0f) {
    // The single key at time 0 holds the picture for the whole clip. The still looks keep length
    // 0; the pressed look gets a real length, because its way back to Normal waits for the clip's
    // end.
    auto c = std::make_shared<engine::AnimationClip>(name, length);
    c->SpriteTrack({{0.0f, engine::Sprites::Load(picture)}});
    return c;
}

}  // namespace

engine::SceneObject& WindowSkin::Element(engine::SceneObject& parent, const std::string& name, glm::vec2 position,
                                         glm::vec2 size) {
    engine::SceneObject& o = parent.CreateChild(name);
    o.AddComponent<engine::RectTransform>(size).SetLocalPosition(position);
    return o;
}

engine::Image& WindowSkin::Frame(engine::SceneObject& parent, const std::string& name, glm::vec2 position,
                                 glm::vec2 size, bool dark) {
    auto& image = Element(parent, name, position, size).AddComponent<engine::Image>();
    image.sprite = engine::Sprites::Load(dark ? kWindowDark : kWindow);
    return image;
}

engine::Text& WindowSkin::Label(engine::SceneObject& parent, const std::string& name, const std::string& text,
                                glm::vec2 position, glm::vec2 size, float fontSize, engine::TextAnchor alignment) {
    auto& label = Element(parent, name, position, size).AddComponent<engine::Text>(text, fontSize);
    label.alignment = alignment;
    // A caption covers the whole face of its button, so it must let the pointer through to the
    // image behind it.
    label.raycastTarget = false;
    return label;
}

Bt_default& WindowSkin::Button(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                               glm::vec2 position, glm::vec2 size) {
    engine::SceneObject& o = Element(parent, name, position, size);
    // Gives the button its normal picture from the start, before the animator has played a look.
    o.AddComponent<engine::Image>().sprite = engine::Sprites::Load(kButtonNormal);
    o.AddComponent<engine::Button>();
    auto& animator = o.AddComponent<engine::Animator>();
    animator.AddState("Normal", LookClip("Normal", kButtonNormal))
        .AddState("Pressed", LookClip("Pressed", kButtonPressed, kPressSeconds))
        .AddState("Disabled", LookClip("Disabled", kButtonDisabled));
    // The trigger and boolean names must match the strings Bt_default sets. A press shows for 0.12
    // seconds and then falls back to Normal by itself.
    animator.OnTrigger("Pressed", "Pressed", "Normal")
        .AfterEnd("Pressed", "Normal")
        .OnBool("Disabled", true, "Disabled")
        .OnBool("Disabled", false, "Normal", "Disabled");
    Label(o, "Text", caption, {0.0f, 0.0f}, size, kTextSize, engine::TextAnchor::MiddleCenter);
    // Added last, when the image, button, animator and caption that its Wire looks for are in
    // place.
    return o.AddComponent<Bt_default>();
}

Window_info& WindowSkin::MessageBox(engine::SceneObject& parent) {
    engine::SceneObject& box = Element(parent, "Window_info", {0.0f, 130.0f}, {680.0f, 150.0f});
    box.AddComponent<engine::Image>().sprite = engine::Sprites::Load(kWindowDark);
    Label(box, "Text", "", {0.0f, 0.0f}, {640.0f, 120.0f}, kTextSize, engine::TextAnchor::MiddleCenter);
    auto& info = box.AddComponent<Window_info>();
    // Measured from the box, not from its parent: with the box at 130, the buttons stand at 130 -
    // 110 = 20 in the parent's space.
    const float y = -110.0f;
    info.bt_yes = &Button(box, "bt_yes", "", {-220.0f, y});
    info.bt_no = &Button(box, "bt_no", "", {0.0f, y});
    info.bt_three = &Button(box, "bt_three", "", {220.0f, y});
    return info;
}

engine::Image& WindowSkin::Picture(engine::SceneObject& parent, const std::string& name, glm::vec2 position,
                                   glm::vec2 size, const char* sprite) {
    auto& image = Element(parent, name, position, size).AddComponent<engine::Image>();
    // A null name leaves the image without a picture, for the caller to set later.
    if (sprite) image.sprite = engine::Sprites::Load(sprite);
    image.raycastTarget = false;
    return image;
}

// Makes an object without a button clickable by adding one. On an object that has a button the
// listener is added to it, so calling this twice for the same action binds it twice.
void WindowSkin::OnClick(engine::SceneObject& object, std::function<void()> call) {
    auto* button = object.GetComponent<engine::Button>();
    if (!button) button = &object.AddComponent<engine::Button>();
    button->AddListener(std::move(call));
}

engine::SceneObject& WindowSkin::ButtonObject(Bt_default& button) { return button.Object(); }
