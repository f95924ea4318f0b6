/*
 * Assembles the talk window and hands its parts to an EventWindowClass, which drives them from
 * then on. The constants derive from the frame's edges, so face, text and cursor follow when the
 * frame is moved or resized. Build wires the component last, once the parts exist, then parks the
 * window and switches it off; the caller gets the component and starts a talk through its Set.
 */
#include "menus/event/EventWindowLayout.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/res/Sprites.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/event/EventWindowClass.h"
#include "menus/kit/WindowCore.h"
#include "menus/kit/WindowSkin.h"

namespace {

// Local positions from the centre of the screen-sized window.
constexpr float kMargin = 10.0f;
constexpr float kPadding = 16.0f;
constexpr engine::Color kBackingColor{0.1f, 0.12f, 0.27f, 1.0f};
// The origin is the canvas centre, so minus half the height is the bottom edge; the frame's lower
// side ends kMargin above it.
constexpr glm::vec2 kFramePos{0.0f, -engine::Canvas::kHeight / 2 + kMargin + EventWindowLayout::kFrameSize.y / 2};
constexpr float kFrameLeft = -EventWindowLayout::kFrameSize.x / 2;
constexpr float kFrameRight = EventWindowLayout::kFrameSize.x / 2;
constexpr float kFrameTop = kFramePos.y + EventWindowLayout::kFrameSize.y / 2;
constexpr float kFrameBottom = kFramePos.y - EventWindowLayout::kFrameSize.y / 2;
// The face stands on the frame's inner bottom edge.
constexpr glm::vec2 kFacePos{kFrameLeft + kPadding + EventWindowLayout::kFaceSize.x / 2,
                             kFrameBottom + 8.0f + EventWindowLayout::kFaceSize.y / 2};
// With a frame 920 wide, its left edge is -460 and the text starts at -460 + 16 + 192 + 24 = -228.
constexpr float kTextLeft = kFrameLeft + kPadding + EventWindowLayout::kFaceSize.x + 24.0f;
// The text ends at 412, while the 24-wide cursor centred on 430 starts at 418, so the two do not
// overlap.
constexpr float kTextRight = kFrameRight - 48.0f;
constexpr float kTextTop = kFrameTop - 22.0f;
constexpr float kTextBottom = kFrameBottom + 30.0f;
constexpr glm::vec2 kCursorSize{24.0f, 20.0f};
constexpr glm::vec2 kCursorPos{kFrameRight - 30.0f, kFrameBottom + 24.0f};
constexpr float kBob = 5.0f;

// The cursor rises and sinks a little, over and over, to say a tap goes on.
std::shared_ptr<const engine::AnimationClip> BobClip() {
    // Built on the first call and shared by every window after that, which is why it is handed out
    // as const.
    static const auto clip = [] {
        auto c = std::make_shared<engine::AnimationClip>("Bob", 0.8f, true);
        // The keys are absolute heights, not offsets, so they start from kCursorPos.y; a cursor
        // placed elsewhere would be pulled back to that height. First and last key agree, so the
        // loop has no jump.
        c->Track(engine::AnimProperty::PositionY,
                 {{0.0f, kCursorPos.y}, {0.4f, kCursorPos.y + kBob}, {0.8f, kCursorPos.y}});
        return c;
    }();
    return clip;
}

}  // namespace

EventWindowClass& EventWindowLayout::Build(engine::SceneObject& canvas) {
    engine::SceneObject& window =
        WindowSkin::Element(canvas, kName, {0.0f, 0.0f}, {engine::Canvas::kWidth, engine::Canvas::kHeight});

    // Transparent, but it takes the presses meant for whatever lies under the window.
    engine::SceneObject& jammer = window.CreateChild("jammer");
    auto& cover = jammer.AddComponent<engine::RectTransform>(glm::vec2(0.0f, 0.0f));
    cover.SetStretch(true);
    // This image keeps its raycastTarget as created, while the window's other images switch theirs
    // off and leave the presses to it. Page taps do not depend on it: the talk reads the pointer
    // directly.
    jammer.AddComponent<engine::Image>().color = engine::Color::Clear();

    // An opaque backing inside the frame: the talk covers the party panels under it.
    auto& backing = WindowSkin::Element(window, "Backing", kFramePos, kFrameSize - glm::vec2(8.0f))
                        .AddComponent<engine::Image>();
    backing.color = kBackingColor;
    backing.raycastTarget = false;
    WindowSkin::Frame(window, "Frame", kFramePos, kFrameSize).raycastTarget = false;

    auto& face = WindowSkin::Element(window, "face", kFacePos, kFaceSize).AddComponent<engine::Image>();
    face.raycastTarget = false;

    // A label is placed by its centre and size, so both are worked out from the four edges: 640
    // wide and 210 - 22 - 30 = 158 high.
    auto& text = WindowSkin::Label(window, "text_talk", "", {(kTextLeft + kTextRight) / 2, (kTextTop + kTextBottom) / 2},
                                   {kTextRight - kTextLeft, kTextTop - kTextBottom});
    // Typing counts every character of the page, so markup would be cut in the middle of a tag;
    // the text is shown literally.
    text.richText = false;

    engine::SceneObject& cursor = WindowSkin::Element(window, "cur", kCursorPos, kCursorSize);
    auto& cur = cursor.AddComponent<engine::Image>();
    cur.sprite = engine::Sprites::Load(WindowSkin::kCursor);
    cur.raycastTarget = false;
    cursor.AddComponent<engine::Animator>().AddState("Bob", BobClip());
    // PlusUpdate switches the cursor on once a page is typed out.
    cursor.SetActive(false);

    auto& talk = window.AddComponent<EventWindowClass>();
    // These are plain pointers to parts of this same window; the face sprites below are shared.
    talk.text_talk = &text;
    talk.cur = &cur;
    talk.face = &face;
    talk.face_Lume = engine::Sprites::Load(kFaceLume);
    talk.face_vekkel = engine::Sprites::Load(kFaceVekkel);
    face.sprite = talk.face_Lume;

    window.GetComponent<engine::RectTransform>()->SetLocalPosition(WindowCore::kParked);
    window.SetActive(false);
    return talk;
}
