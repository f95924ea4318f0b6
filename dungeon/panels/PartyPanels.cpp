/*
 * Builds the panels' object trees, hands their parts to each StatusVisualManager and defines the
 * clips and transitions that animate them. Build makes the three panels and then the number pool
 * inside one creation batch; BuildPanel makes one panel and returns its manager. A panel's
 * animator sits on the root, but its clips address Body and Face by path, so the root's place
 * stays fixed. The manager's triggers and down flag drive that animator, and the order in which
 * PanelController adds transitions decides which one wins.
 */
#include "dungeon/panels/PartyPanels.h"

#include <functional>
#include <vector>

#include "core/player/AilmentTable.h"
#include "dungeon/panels/HPTexManager.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/res/Sprites.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/kit/WindowSkin.h"

using engine::AnimationClip;
using engine::AnimKey;
using engine::AnimProperty;

namespace {

using Svm = StatusVisualManager;
using Condition = engine::Animator::Condition;

constexpr const char* kBody = "Body";
constexpr const char* kFace = "Body/Face";

// Layout inside a panel, from its centre (the face on the left, the icons, HP text and bar
// on its right, as on the battle-screen mock-up).
constexpr float kBottomRowY = -194.0f;
// Centres 250 apart, so panels 240 wide leave gaps of 10; the row as a whole sits 88 left of the
// canvas centre.
constexpr float kPanelX[PartyPanels::kPanels] = {-338.0f, -88.0f, 162.0f};
constexpr glm::vec2 kFacePos{-60.0f, 0.0f};
constexpr float kFaceSize = 96.0f;
constexpr float kIconSize = 32.0f;
constexpr float kIconFirstX = 8.0f;
// One less than the icon size, so neighbours overlap by a pixel: four icons centre on 8, 39, 70
// and 101, and the last ends at 117, inside the panel's half width of 120.
constexpr float kIconPitch = 31.0f;
constexpr float kIconY = 28.0f;
constexpr glm::vec2 kHpTextPos{54.0f, -4.0f};
constexpr glm::vec2 kHpTextSize{112.0f, 28.0f};
constexpr glm::vec2 kBarPos{54.0f, -28.0f};
constexpr glm::vec2 kBarBackSize{112.0f, 16.0f};
constexpr glm::vec2 kBarFillSize{108.0f, 12.0f};  // inside the back's 2-pixel rim
// Two pixels beyond the panel on each side.
constexpr glm::vec2 kHighlightSize{244.0f, 132.0f};
// The balloon stands on the panel's top edge; its tail (the bottom 16 pixels) points down
// at the face, and its text sits in the box above the tail.
constexpr float kBalloonY = 108.0f;
// In the balloon's own 96-pixel height, from -48 to 48, the text box spans -28 to 44: 4 above the
// tail's top at -32 and 4 below the upper edge.
constexpr glm::vec2 kTalkPos{0.0f, 8.0f};
constexpr glm::vec2 kTalkSize{244.0f, 72.0f};
constexpr engine::Color kTalkColor{0.13f, 0.11f, 0.18f, 1.0f};

// The tracks of the body's place and of the body's and face's shade, each as given.
void Pose(AnimationClip& clip, std::vector<AnimKey> x, std::vector<AnimKey> y, std::vector<AnimKey> red,
          std::vector<AnimKey> greenBlue) {
    // Face is a child of Body and follows its movement, so only the shade needs tracks on both.
    // Each panel clip keys place and shade in full, so none relies on the pose the clip before it
    // left behind.
    clip.Track(AnimProperty::PositionX, std::move(x), kBody).Track(AnimProperty::PositionY, std::move(y), kBody);
    for (const char* path : {kBody, kFace}) {
        clip.Track(AnimProperty::ColorR, red, path)
            .Track(AnimProperty::ColorG, greenBlue, path)
            .Track(AnimProperty::ColorB, greenBlue, path);
    }
}

std::shared_ptr<const AnimationClip> Make(const char* name, float length,
                                          const std::function<void(AnimationClip&)>& fill, bool loop = false) {
    // Filled while still mutable, then returned as a pointer to const, since one clip serves the
    // animators of all panels.
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    fill(*clip);
    return clip;
}

void PanelController(engine::Animator& a) {
    // The trigger names double as state names here, so the same constant can stand for either in
    // the calls below.
    a.AddState("idle", PartyPanels::IdleClip())
        .AddState(Svm::kTriggerStay, PartyPanels::StayClip())
        .AddState(Svm::kTriggerDmg, PartyPanels::DmgClip())
        .AddState(Svm::kTriggerDead, PartyPanels::DeadClip())
        .AddState(Svm::kTriggerDeading, PartyPanels::DeadingClip());
    // Both conditions read the flag that StatusVisualManager::TellDown writes from the member's
    // HP.
    const Condition down{Condition::Kind::IfTrue, Svm::kParamDown};
    const Condition up{Condition::Kind::IfFalse, Svm::kParamDown};
    auto trigger = [](const char* name) { return Condition{Condition::Kind::Trigger, name}; };
    // Checked in this order; a trigger no transition takes waits for a later frame.
    a.OnTrigger(Svm::kTriggerDeading, Svm::kTriggerDeading);
    for (const char* fallen : {Svm::kTriggerDead, Svm::kTriggerDeading}) {
        // Only a member healed meanwhile rises; a hit or a second fall keeps it down.
        a.AddTransition(fallen, Svm::kTriggerStay, {trigger(Svm::kTriggerStay), up});
        // These two must come before the general hit transition below; checked after it, a hit on
        // a fallen panel would play the shake from the upright pose.
        a.OnTrigger(Svm::kTriggerDmg, Svm::kTriggerDeading, fallen);
        a.OnTrigger(Svm::kTriggerDead, Svm::kTriggerDeading, fallen);
    }
    // Standing panels settle on the trigger alone. The fallen states are left out, because listing
    // them here would bypass the check above and let a member with no HP rise.
    for (const char* standing : {"idle", Svm::kTriggerStay, Svm::kTriggerDmg}) a.OnTrigger(Svm::kTriggerStay, Svm::kTriggerStay, standing);
    a.OnTrigger(Svm::kTriggerDmg, Svm::kTriggerDmg);
    // A felling blow finishes its shake before the panel sinks.
    a.AddTransition(Svm::kTriggerDmg, Svm::kTriggerDead, {trigger(Svm::kTriggerDead)}, true);
    // From rest or while settling, the fall starts at once; only the shake is waited for.
    a.OnTrigger(Svm::kTriggerDead, Svm::kTriggerDead, "idle").OnTrigger(Svm::kTriggerDead, Svm::kTriggerDead, Svm::kTriggerStay);
    // Covers a shake that ends with the member down but no death trigger waiting: the panel goes
    // straight to the sunk pose instead of returning to idle. It stands after the death
    // transition, so a waiting trigger still gets the full sinking clip.
    a.AddTransition(Svm::kTriggerDmg, Svm::kTriggerDeading, {down}, true);
    // The fall has no such follow-up, so a sunk panel is not sent back to idle when its clip ends.
    a.AfterEnd(Svm::kTriggerDmg, "idle").AfterEnd(Svm::kTriggerStay, "idle");
}

}  // namespace

std::shared_ptr<const AnimationClip> PartyPanels::IdleClip() {
    static const auto clip = Make("idle", 0.0f, [](AnimationClip& c) { Pose(c, {{0, 0}}, {{0, 0}}, {{0, 1}}, {{0, 1}}); });
    return clip;
}

std::shared_ptr<const AnimationClip> PartyPanels::StayClip() {
    static const auto clip = Make("stay", 0.3f, [](AnimationClip& c) {
        // Starts at -10, the same depth as kDownDepth, so a healed member's panel rises from where
        // it lay; it overshoots by 1.5 before coming to rest.
        Pose(c, {{0, 0}}, {{0.0f, -10.0f}, {0.2f, 1.5f}, {0.3f, 0.0f}}, {{0, 1}}, {{0, 1}});
    });
    return clip;
}

std::shared_ptr<const AnimationClip> PartyPanels::DmgClip() {
    static const auto clip = Make("dmg", 0.4f, [](AnimationClip& c) {
        // Red stays at 1 while green and blue fall to 0.3, which turns the picture red; the shake
        // is over at 0.28 s and the colour is back at 0.4 s.
        Pose(c,
             {{0.0f, 0.0f}, {0.04f, -8.0f}, {0.08f, 8.0f}, {0.12f, -6.0f}, {0.16f, 6.0f}, {0.2f, -3.0f},
              {0.24f, 3.0f}, {0.28f, 0.0f}},
             {{0, 0}}, {{0, 1}}, {{0.0f, 0.3f}, {0.1f, 0.3f}, {0.4f, 1.0f}});
    });
    return clip;
}

std::shared_ptr<const AnimationClip> PartyPanels::DeadClip() {
    static const auto clip = Make("dead", 0.6f, [](AnimationClip& c) {
        const std::vector<AnimKey> shade{{0.0f, 1.0f}, {0.6f, kDownShade}};
        // The last keys equal DeadingClip's fixed pose, so a later change to that state shows no
        // jump. Keep the two in step.
        Pose(c, {{0, 0}}, {{0.0f, 0.0f}, {0.6f, kDownDepth}}, shade, shade);
    });
    return clip;
}

std::shared_ptr<const AnimationClip> PartyPanels::DeadingClip() {
    static const auto clip = Make("deading", 0.0f, [](AnimationClip& c) {
        Pose(c, {{0, 0}}, {{0, kDownDepth}}, {{0, kDownShade}}, {{0, kDownShade}});
    });
    return clip;
}

std::shared_ptr<const AnimationClip> PartyPanels::PulseClip() {
    static const auto clip = Make(
        "pulse", 1.0f,
        [](AnimationClip& c) { c.Track(AnimProperty::Alpha, {{0.0f, 1.0f}, {0.5f, 0.35f}, {1.0f, 1.0f}}); }, true);
    return clip;
}

std::shared_ptr<const AnimationClip> PartyPanels::BalloonClip() {
    static const auto clip = Make("move", 2.6f, [](AnimationClip& c) {
        const std::vector<AnimKey> fade{{0.0f, 1.0f}, {2.2f, 1.0f}, {2.6f, 0.0f}};
        const std::vector<AnimKey> pop{{0.0f, 0.3f}, {0.12f, 1.08f}, {0.2f, 1.0f}};
        c.Track(AnimProperty::ScaleX, pop).Track(AnimProperty::ScaleY, pop);
        // The text needs its own fade, while the scale, set on the balloon alone, carries its
        // child along.
        c.Track(AnimProperty::Alpha, fade).Track(AnimProperty::Alpha, fade, "Text");
    });
    return clip;
}

std::string PartyPanels::PanelName(int slot) {
    std::string name = kPanelPrefix;
    name += std::to_string(slot);
    return name;
}

// The slot indexes the table directly and must be 0 to 2; slot 2 gives (162, -194).
glm::vec2 PartyPanels::PanelPosition(int slot) { return {kPanelX[slot], kBottomRowY}; }

StatusVisualManager& PartyPanels::BuildPanel(engine::SceneObject& canvas, int slot, PlayerState* player) {
    engine::SceneObject& root = WindowSkin::Element(canvas, PanelName(slot), PanelPosition(slot), kPanelSize);
    root.AddComponent<engine::Button>();
    PanelController(root.AddComponent<engine::Animator>());

    engine::SceneObject& body = WindowSkin::Element(root, kBody, {0.0f, 0.0f}, kPanelSize);
    body.AddComponent<engine::Image>().sprite = engine::Sprites::Load("image/ui/panel");

    auto& svm = root.AddComponent<StatusVisualManager>();
    svm.mynum = slot;
    svm.player = player;
    svm.image_cface = &WindowSkin::Picture(body, "Face", kFacePos, {kFaceSize, kFaceSize}, nullptr);
    // A place belongs to no particular ailment: PackAilmentIcons fills them from the left, so
    // place 0 shows whichever active kind comes first.
    for (int k = 0; k < AilmentTable::KindCount(); ++k) {
        std::string name = "Badst";
        name += std::to_string(k);
        engine::Image& place = WindowSkin::Picture(body, name,
                                       {kIconFirstX + kIconPitch * static_cast<float>(k), kIconY},
                                       {kIconSize, kIconSize}, nullptr);
        place.SetEnabled(false);
        svm.img_badst[static_cast<std::size_t>(k)] = &place;
    }
    // Must be made before the balloon's text: the manager's OnCreate takes the first Text among
    // the panel's children as its HP text.
    WindowSkin::Label(body, "HPText", "", kHpTextPos, kHpTextSize, kTextSize, engine::TextAnchor::MiddleRight);

    engine::SceneObject& bar = WindowSkin::Element(body, "HPBar", kBarPos, kBarFillSize);
    // Made before the fill so that the fill is drawn over it. The slider is given only the fill's
    // rectangle, so the back keeps its full width.
    WindowSkin::Picture(bar, "Back", {0.0f, 0.0f}, kBarBackSize, "image/ui/hpbar_back");
    engine::Image& fill = WindowSkin::Picture(bar, "Fill", {0.0f, 0.0f}, kBarFillSize, "image/ui/hpbar_fill");
    bar.AddComponent<engine::Slider>().SetFill(fill.Object().GetComponent<engine::RectTransform>());

    engine::Image& highlight = WindowSkin::Picture(body, "Highlight", {0.0f, 0.0f}, kHighlightSize, "image/ui/highlight");
    engine::Animator& pulse = highlight.Object().AddComponent<engine::Animator>();
    pulse.AddState("idle").AddState("pulse", PulseClip()).OnTrigger(Svm::kTriggerReset, "pulse");
    svm.img_highlight = &highlight;

    // Hung on the root rather than on Body, so the talk balloon neither shakes, sinks nor darkens
    // with the panel.
    engine::Image& balloon = WindowSkin::Picture(root, "Balloon", {0.0f, kBalloonY}, kBalloonSize, "image/dungeon/sp_balloon");
    engine::Text& talk =
        WindowSkin::Label(balloon.Object(), "Text", "", kTalkPos, kTalkSize, kTextSize, engine::TextAnchor::MiddleCenter);
    talk.color = kTalkColor;
    engine::Animator& move = balloon.Object().AddComponent<engine::Animator>();
    move.AddState("hidden").AddState(Svm::kTriggerMove, BalloonClip());
    move.OnTrigger(Svm::kTriggerMove, Svm::kTriggerMove).AfterEnd(Svm::kTriggerMove, "hidden");
    // Once faded out, the balloon is switched off until the next line.
    move.OnClipEnd([image = engine::Ref<engine::Image>(&balloon), text = engine::Ref<engine::Text>(&talk)](
                       const std::string& clip) {
        if (clip != Svm::kTriggerMove) return;
        if (image) image->SetEnabled(false);
        if (text) text->SetEnabled(false);
    });
    svm.sp_balloon = &balloon;
    svm.text_talk = &talk;
    return svm;
}

PartyPanels::Built PartyPanels::Build(engine::SceneObject& canvas, PlayerState* player) {
    // The panels read their children and their player state when created: all of it is set
    // before any creation step runs.
    engine::SceneManager::Batch batch(canvas.OwnerScene().Manager());
    // Lives until Build returns, so the number pool's player is also in place before its OnCreate
    // runs.
    Built built;
    for (int slot = 0; slot < kPanels; ++slot) built.svm[static_cast<std::size_t>(slot)] = &BuildPanel(canvas, slot, player);

    // Centred and as large as the canvas, so positions inside it use the same coordinates as
    // PanelPosition, and a panel's GetPos can serve as a number's position.
    engine::SceneObject& numbers = WindowSkin::Element(canvas, kNumbersName, {0.0f, 0.0f}, {engine::Canvas::kWidth, engine::Canvas::kHeight});
    auto& hpTex = numbers.AddComponent<HPTexManager>();
    hpTex.player = player;
    built.hpTex = &hpTex;
    return built;
}
