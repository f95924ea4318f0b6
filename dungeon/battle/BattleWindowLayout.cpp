// Builds the battle window under a canvas, binds its controls and makes the enemy pictures' clips.
#include "dungeon/battle/BattleWindowLayout.h"

#include <functional>
#include <string>
#include <vector>

#include "dungeon/battle/BattleManager.h"
#include "dungeon/battle/EnemyClass.h"
#include "engine/core/Ref.h"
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
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowSkin.h"

namespace {

using Battle = engine::Ref<BattleManager>;

// The window covers the whole canvas, so the positions below are laid out against the full canvas
// and not against the visible back panel.
constexpr glm::vec2 kCanvasSize{engine::Canvas::kWidth, engine::Canvas::kHeight};
constexpr glm::vec2 kBackPanelAt{0.0f, 105.0f};
// Centred at y 105, the panel runs from -60 to 270, and from -450 to 450 across.
constexpr glm::vec2 kBackPanelSize{900.0f, 330.0f};
// This is the slot's fixed rectangle. SetPrepare later resizes only the picture to its sprite's
// own size, so a 312 boss overhangs the slot by 48 on each side.
constexpr glm::vec2 kSlotSize{216.0f, 216.0f};
// The slots start where three enemies stand; the battle moves the outer two for two enemies.
constexpr glm::vec2 kSlotAt[BattleManager::kSlots] = {
    BattleManager::kTrioLeft, {0.0f, BattleManager::kTrioLeft.y}, BattleManager::kTrioRight};
// The bar lies across the feet of a 216 picture, above the top of the wide sheet background
// (window y -110 + 14 + 66 = -30, i.e. slot y -73): it stays in view while a command is
// chosen, and inside a 312 boss picture it still reads on its dark back.
constexpr glm::vec2 kBarAt{0.0f, -62.0f};
// Back and fill share one centre, so the difference in size leaves a rim of 2 around the fill:
// (160 - 156) / 2 and (16 - 12) / 2.
constexpr glm::vec2 kBarBackSize{160.0f, 16.0f};
constexpr glm::vec2 kBarFillSize{156.0f, 12.0f};
// The icons stand on the bar, from its left end.
constexpr float kIconSize = 32.0f;
// One less than the icon size, so neighbours overlap by 1. Four icons take 3 * 31 + 32 = 125,
// which stays within the 160 bar.
constexpr float kIconPitch = 31.0f;
// -80 is half of kBarBackSize.x. Adding half an icon puts the first centre at -64 and its left
// edge flush with the bar's end; a new bar width needs a new number here.
constexpr float kIconFirstX = -80.0f + kIconSize / 2.0f;
// Bar centre -62, plus half the bar's height 8, a gap of 2 and half an icon 16, gives -36. The
// first two numbers repeat kBarAt.y and half of kBarBackSize.y, so they must change together.
constexpr float kIconY = -62.0f + 8.0f + 2.0f + kIconSize / 2.0f;
constexpr glm::vec2 kCancelAt{385.0f, -100.0f};
constexpr glm::vec2 kCancelSize{160.0f, 52.0f};
// Room for nine lines of rewards.
constexpr glm::vec2 kResultAt{0.0f, 30.0f};
// The panel leaves a margin of 30 around the text on every side.
constexpr glm::vec2 kResultSize{600.0f, 380.0f};
constexpr glm::vec2 kResultTextSize{540.0f, 320.0f};

using engine::AnimationClip;
using engine::AnimKey;
using engine::AnimProperty;
using Condition = engine::Animator::Condition;

// Every clip sets the picture's whole pose (place, size, shade, alpha), so that no state
// leaves a trace of the one before it.
struct Pose {
    // A lone key at time 0 is the resting value. A clip names only the members it animates and
    // inherits these defaults for the others.
    std::vector<AnimKey> x{{0.0f, 0.0f}};
    std::vector<AnimKey> y{{0.0f, 0.0f}};
    // One list drives both axes, so the picture keeps its proportions.
    std::vector<AnimKey> scale{{0.0f, 1.0f}};
    // Green and blue share this list while Make holds red at 1, so a value below 1 tints the
    // picture red: 0.25 is a strong flash, 1 the plain picture.
    std::vector<AnimKey> greenBlue{{0.0f, 1.0f}};
    std::vector<AnimKey> alpha{{0.0f, 1.0f}};
};

// Turns a pose into a clip with all eight tracks bound, including those at rest. Leaving out an
// unused track would let the value of the previous state show through, for example the tint of a
// hit during the next lunge.
std::shared_ptr<const AnimationClip> Make(const char* name, float length, const Pose& pose) {
    auto clip = std::make_shared<AnimationClip>(name, length);
    clip->Track(AnimProperty::PositionX, pose.x)
        .Track(AnimProperty::PositionY, pose.y)
        .Track(AnimProperty::ScaleX, pose.scale)
        .Track(AnimProperty::ScaleY, pose.scale)
        .Track(AnimProperty::ColorR, {{0.0f, 1.0f}})
        .Track(AnimProperty::ColorG, pose.greenBlue)
        .Track(AnimProperty::ColorB, pose.greenBlue)
        .Track(AnimProperty::Alpha, pose.alpha);
    return clip;
}

// Builds the state machine of one enemy picture. The trigger names double as state names, so
// EnemyClass only sets a trigger and the transitions here choose the clip. A transition without a
// source state applies from any state.
void PictureController(engine::Animator& a) {
    using L = BattleWindowLayout;
    a.AddState(L::kStateIdle, L::IdleClip())
        .AddState(EnemyClass::kTriggerStart, L::StartClip())
        .AddState(EnemyClass::kTriggerDmg, L::DmgClip())
        .AddState(EnemyClass::kTriggerAtk, L::AtkClip())
        .AddState(EnemyClass::kTriggerDead, L::DeadClip())
        .AddState(L::kStateGone, L::GoneClip());
    // Checked in this order. A fallen picture takes hits and lunges into "gone", so that no
    // trigger is left waiting to play once the slot is filled again.
    a.OnTrigger(EnemyClass::kTriggerStart, EnemyClass::kTriggerStart);
    // It has no source state, so a killing blow starts the fall even in the middle of a shake, a
    // lunge or the entrance.
    a.OnTrigger(EnemyClass::kTriggerDead, EnemyClass::kTriggerDead);
    // The two source lists together cover all six states, so a hit or lunge trigger finds a
    // transition wherever the picture is. A new state has to join one of them. A hit during the
    // fade cuts it short and goes straight to "gone".
    for (const char* fallen : {EnemyClass::kTriggerDead, L::kStateGone}) {
        a.OnTrigger(EnemyClass::kTriggerDmg, L::kStateGone, fallen);
        a.OnTrigger(EnemyClass::kTriggerAtk, L::kStateGone, fallen);
    }
    // "dmg" and "atk" are sources too, so a second hit that lands during the shake is taken at
    // once instead of waiting for "idle".
    for (const char* standing : {L::kStateIdle, EnemyClass::kTriggerStart, EnemyClass::kTriggerDmg, EnemyClass::kTriggerAtk}) {
        a.OnTrigger(EnemyClass::kTriggerDmg, EnemyClass::kTriggerDmg, standing);
        a.OnTrigger(EnemyClass::kTriggerAtk, EnemyClass::kTriggerAtk, standing);
    }
    // The three passing clips end in the pose "idle" holds, and "dead" ends in the pose "gone"
    // holds, so the change of state shows no jump.
    a.AfterEnd(EnemyClass::kTriggerStart, L::kStateIdle)
        .AfterEnd(EnemyClass::kTriggerDmg, L::kStateIdle)
        .AfterEnd(EnemyClass::kTriggerAtk, L::kStateIdle)
        .AfterEnd(EnemyClass::kTriggerDead, L::kStateGone);
}

// Builds slot k and hands every piece to its EnemyClass. The same k gives the object names, the
// position and the index sent to SelEnemy, so it must match the slot's place in the battle's enemy
// array.
EnemyClass& BuildSlot(engine::SceneObject& window, BattleManager& battle, int k) {
    std::string name = BattleWindowLayout::kSlotPrefix;
    name += std::to_string(k);
    engine::SceneObject& slot = WindowSkin::Element(window, name, kSlotAt[k], kSlotSize);
    auto& enemy = slot.AddComponent<EnemyClass>();
    // EnemyClass reaches the enemy sprites, and by default the master tables, through this
    // pointer.
    enemy.btm = &battle;
    enemy.rectTransform = slot.GetComponent<engine::RectTransform>();

    std::string picture = BattleWindowLayout::kPicturePrefix;
    picture += std::to_string(k);
    // No sprite yet: SetPrepare assigns the enemy's picture and switches the image on if one was
    // found.
    engine::Image& image = WindowSkin::Picture(slot, picture, {0.0f, 0.0f}, kSlotSize, nullptr);
    // The picture itself is the tap target for picking an enemy, so it has to take raycasts.
    image.raycastTarget = true;
    image.SetEnabled(false);
    // The handler keeps its own copy of the Ref and tests it before the call, rather than holding
    // the plain reference of this function.
    const Battle ref(battle);
    WindowSkin::OnClick(image.Object(), [ref, k] {
        if (ref) ref->SelEnemy(k);
    });
    enemy.img_enemy = &image;
    // The animator sits on the picture and not on the slot. Shakes and lunges therefore leave the
    // bar, the icons and the position reported by GetPos where they are.
    enemy.animator = &image.Object().AddComponent<engine::Animator>();
    PictureController(*enemy.animator);

    engine::SceneObject& bar = WindowSkin::Element(slot, "HPBar", kBarAt, kBarFillSize);
    WindowSkin::Picture(bar, "Back", {0.0f, 0.0f}, kBarBackSize, "image/ui/hpbar_back");
    engine::Image& fill = WindowSkin::Picture(bar, "Fill", {0.0f, 0.0f}, kBarFillSize, "image/ui/hpbar_fill_enemy");
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetFill(fill.Object().GetComponent<engine::RectTransform>());
    enemy.hpbar = &slider;
    // Stays off until SetViewInfo(true) reveals the enemy's information.
    bar.SetActive(false);

    // The loop follows the size of the array, so there is one place for each ailment kind. A place
    // belongs to no fixed kind, because the icons are packed from the left.
    for (int i = 0; i < static_cast<int>(enemy.img_badst.size()); ++i) {
        std::string icon = "Badst";
        icon += std::to_string(i);
        engine::Image& place =
            WindowSkin::Picture(slot, icon, {kIconFirstX + kIconPitch * static_cast<float>(i), kIconY}, {kIconSize, kIconSize}, nullptr);
        place.SetEnabled(false);
        enemy.img_badst[static_cast<std::size_t>(i)] = &place;
    }
    return enemy;
}

// Builds the sheet out of view with both backgrounds parked, and gives the battle the three
// rectangles it needs to move them. The buttons are children of the sheet and travel with it,
// whichever background is in use.
void BuildSheet(engine::SceneObject& window, BattleManager& battle) {
    using L = BattleWindowLayout;
    engine::SceneObject& sheet = WindowSkin::Element(window, L::kSheet, BattleManager::kSheetAway, L::kSmallPanelSize);
    battle.rt_shCommand = sheet.GetComponent<engine::RectTransform>();
    engine::Image& small = WindowSkin::Frame(sheet, BattleWindowLayout::kPanelSmall, BattleManager::kSmallParked,
                                             L::kSmallPanelSize, true);
    // The backgrounds are only decoration and must not catch taps.
    small.raycastTarget = false;
    battle.panel_shcom = small.Object().GetComponent<engine::RectTransform>();
    engine::Image& big = WindowSkin::Frame(sheet, BattleWindowLayout::kPanelBig, BattleManager::kBigParked,
                                           L::kBigPanelSize, true);
    big.raycastTarget = false;
    battle.panel_shcom_big = big.Object().GetComponent<engine::RectTransform>();

    const Battle ref(battle);
    // The order is fixed by the header: entry i goes with kCommands, kCaptions, kCommandAt and
    // kCommandSize at i. Entry 3, for example, is status, with "bt_status" at (-63, -24). A sixth
    // command needs an entry in all four, or the loop reads past their ends.
    const std::function<void(BattleManager&)> commands[] = {
        [](BattleManager& b) { b.BtACT_Attack(); }, [](BattleManager& b) { b.BtACT_Guard(); },
        [](BattleManager& b) { b.BtACT_Item(); },   [](BattleManager& b) { b.BtACT_Status(); },
        [](BattleManager& b) { b.BtACT_Escape(); }};
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        Bt_default& button = WindowSkin::Button(sheet, BattleWindowLayout::kCommands[i], BattleWindowLayout::kCaptions[i],
                                                L::kCommandAt[i], L::kCommandSize[i]);
        // The function is copied into the handler, since the local array is gone by the time of a
        // tap.
        WindowSkin::OnClick(button.Object(), [ref, call = commands[i]] {
            if (ref) call(*ref);
        });
    }
}

}  // namespace

// The batch lasts until the return, so EnemyClass::OnCreate finds its picture, bar and icon places
// already bound when its Reset switches them off. A piece bound after the batch would miss that
// first reset.
BattleManager& BattleWindowLayout::Build(engine::SceneObject& canvas, const Parts& parts) {
    // The slots read their children when created: all of it is set before any creation step.
    engine::SceneManager::Batch batch(canvas.OwnerScene().Manager());
    // The window starts at the hidden position, so building it shows nothing.
    engine::SceneObject& window = WindowSkin::Element(canvas, kRoot, BattleManager::kHiddenAt, kCanvasSize);
    auto& battle = window.AddComponent<BattleManager>();
    battle.scm = parts.scm;
    battle.svms = parts.svm;
    battle.hpTex = parts.hpTex;
    battle.wm = parts.messageBox;
    battle.rectTransform = window.GetComponent<engine::RectTransform>();

    engine::Image& back = WindowSkin::Frame(window, kBackPanel, kBackPanelAt, kBackPanelSize, true);
    back.raycastTarget = false;
    battle.backPanel = &back;

    for (int k = 0; k < BattleManager::kSlots; ++k) battle.enemy[static_cast<std::size_t>(k)] = &BuildSlot(window, battle, k);

    BuildSheet(window, battle);

    Bt_default& cancel = WindowSkin::Button(window, kCancel, kCancelCaption, kCancelAt, kCancelSize);
    const Battle ref(battle);
    WindowSkin::OnClick(cancel.Object(), [ref] {
        if (ref) ref->BtCancel();
    });
    battle.bt_cancel = &cancel;

    // Unlike the other frames, this one keeps its raycast setting, because a tap on the panel
    // closes it.
    engine::Image& result = WindowSkin::Frame(window, kResult, kResultAt, kResultSize);
    battle.text_result = &WindowSkin::Label(result.Object(), "Text", "", {0.0f, 0.0f}, kResultTextSize,
                                            WindowSkin::kTextSize, engine::TextAnchor::MiddleCenter);
    WindowSkin::OnClick(result.Object(), [ref] {
        if (ref) ref->ResultEnd();
    });
    battle.go_result = &result.Object();
    result.Object().SetActive(false);
    return battle;
}

// Built on the first call and then shared by all slots, as are the clips below; the clip is const,
// so no slot can alter another's. The empty pose is the rest pose, and a length of 0 suffices
// because nothing moves.
std::shared_ptr<const AnimationClip> BattleWindowLayout::IdleClip() {
    static const auto clip = Make(kStateIdle, 0.0f, {});
    return clip;
}

// The picture rises from -30, overshoots to 2 at 0.4 s and settles at 0. It is fully opaque at
// 0.35 s, before the overshoot.
std::shared_ptr<const AnimationClip> BattleWindowLayout::StartClip() {
    static const auto clip = Make(EnemyClass::kTriggerStart, 0.5f,
                                  {.y = {{0.0f, kRiseFrom}, {0.4f, 2.0f}, {0.5f, 0.0f}},
                                   .alpha = {{0.0f, 0.0f}, {0.35f, 1.0f}}});
    return clip;
}

// The shake changes sides every 0.04 s and weakens from 10 to 7 to 3, ending at 0.28 s. The red
// holds until 0.12 s and fades by 0.4 s, so the colour sets the clip's length.
std::shared_ptr<const AnimationClip> BattleWindowLayout::DmgClip() {
    static const auto clip = Make(EnemyClass::kTriggerDmg, 0.4f,
                                  {.x = {{0.0f, 0.0f}, {0.04f, -10.0f}, {0.08f, 10.0f}, {0.12f, -7.0f}, {0.16f, 7.0f},
                                         {0.2f, -3.0f}, {0.24f, 3.0f}, {0.28f, 0.0f}},
                                   .greenBlue = {{0.0f, 0.25f}, {0.12f, 0.25f}, {0.4f, 1.0f}}});
    return clip;
}

std::shared_ptr<const AnimationClip> BattleWindowLayout::AtkClip() {
    // A short draw back, then a lunge down and forward at the party, and back.
    static const auto clip = Make(EnemyClass::kTriggerAtk, 0.45f,
                                  {.y = {{0.0f, 0.0f}, {0.1f, 8.0f}, {0.2f, kLungeDepth}, {0.3f, kLungeDepth}, {0.45f, 0.0f}},
                                   .scale = {{0.0f, 1.0f}, {0.1f, 0.97f}, {0.2f, 1.12f}, {0.3f, 1.12f}, {0.45f, 1.0f}}});
    return clip;
}

// The tint stays at 0.4 throughout while the picture sinks and fades. The last keys, y at
// kSinkDepth and alpha 0, must stay equal to the pose of GoneClip.
std::shared_ptr<const AnimationClip> BattleWindowLayout::DeadClip() {
    static const auto clip = Make(EnemyClass::kTriggerDead, 0.7f,
                                  {.y = {{0.0f, 0.0f}, {0.7f, kSinkDepth}},
                                   .greenBlue = {{0.0f, 0.4f}, {0.7f, 0.4f}},
                                   .alpha = {{0.0f, 1.0f}, {0.7f, 0.0f}}});
    return clip;
}

// Only alpha hides the picture here; the image component is not switched off. "start" brings it
// back, since its clip sets alpha and place anew.
std::shared_ptr<const AnimationClip> BattleWindowLayout::GoneClip() {
    static const auto clip = Make(kStateGone, 0.0f, {.y = {{0.0f, kSinkDepth}}, .alpha = {{0.0f, 0.0f}}});
    return clip;
}
