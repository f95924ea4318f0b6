// What the battle window's look must keep: the enemy picture's animations lead where the
// battle expects (a fallen enemy stays invisible until its slot is filled again), the command
// sheet stays on the canvas wherever the layout setting puts it, and the message box moves
// over the battle and back with its text inside it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BattleWorld.h"
#include "dungeon/battle/BattleWindowLayout.h"
#include "dungeon/panels/PartyPanels.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowSkin.h"

namespace {

using L = BattleWindowLayout;

int Frames(const std::shared_ptr<const engine::AnimationClip>& clip) {
    return static_cast<int>(std::ceil(clip->Length() * 60.0f)) + 2;
}

struct Box {
    glm::vec2 centre, size;
    float Left() const { return centre.x - size.x / 2; }
    float Right() const { return centre.x + size.x / 2; }
    float Bottom() const { return centre.y - size.y / 2; }
    float Top() const { return centre.y + size.y / 2; }
};

Box BoxOf(const engine::SceneObject& o) {
    const auto* rt = o.GetComponent<engine::RectTransform>();
    return {rt->LocalPosition(), rt->Size()};
}

}  // namespace

TEST(BattleLook, PictureClipsLeadToTheirStatesAndAFallenEnemyStaysGoneUntilStart) {
    BattleWorld world;
    // The window shown and kept from switching itself off, with no battle running.
    world.btm->Object().SetActive(true);
    world.btm->phase = BattlePhase::WAIT;
    EnemyClass& slot = *world.btm->enemy[0];
    ASSERT_NE(slot.animator, nullptr);
    ASSERT_EQ(&slot.animator->Object(), &slot.img_enemy->Object());  // the picture carries it
    engine::Animator& a = *slot.animator;
    const engine::Image& picture = *slot.img_enemy;

    struct Step {
        const char* trigger;
        std::shared_ptr<const engine::AnimationClip> clip;
        const char* during;  // the state right after the trigger
        const char* after;   // the state once the clip has played
        float alpha;         // the picture's alpha then
    };
    const Step steps[] = {
        {EnemyClass::kTriggerStart, L::StartClip(), EnemyClass::kTriggerStart, L::kStateIdle, 1.0f},
        {EnemyClass::kTriggerDmg, L::DmgClip(), EnemyClass::kTriggerDmg, L::kStateIdle, 1.0f},
        {EnemyClass::kTriggerAtk, L::AtkClip(), EnemyClass::kTriggerAtk, L::kStateIdle, 1.0f},
        {EnemyClass::kTriggerDead, L::DeadClip(), EnemyClass::kTriggerDead, L::kStateGone, 0.0f},
        // Hits and lunges on a fallen picture keep it gone and leave no trigger waiting.
        {EnemyClass::kTriggerDmg, L::GoneClip(), L::kStateGone, L::kStateGone, 0.0f},
        {EnemyClass::kTriggerAtk, L::GoneClip(), L::kStateGone, L::kStateGone, 0.0f},
        {EnemyClass::kTriggerStart, L::StartClip(), EnemyClass::kTriggerStart, L::kStateIdle, 1.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.trigger);
        a.SetTrigger(step.trigger);
        world.driver.RunFrames(1);
        EXPECT_EQ(a.CurrentState(), step.during);
        world.driver.RunFrames(Frames(step.clip));
        EXPECT_EQ(a.CurrentState(), step.after);
        EXPECT_FALSE(a.IsTriggerSet(step.trigger));
        EXPECT_FLOAT_EQ(picture.color.a, step.alpha);
        if (step.alpha > 0.0f) {  // back at rest: in place, at full size and shade
            const auto* rt = picture.Object().GetComponent<engine::RectTransform>();
            EXPECT_EQ(rt->LocalPosition(), glm::vec2(0.0f, 0.0f));
            EXPECT_FLOAT_EQ(picture.color.g, 1.0f);
        }
    }
}

TEST(BattleLook, CommandSheetStaysOnTheCanvasForEveryPanelAndSetting) {
    // The sheet's place by layout setting: under the actor (-1) or a fixed panel, with the
    // small background at its centre or the wide one at its offset.
    struct Setting {
        int panel;
        bool wide;
        glm::vec2 wideAt;
    };
    const Setting settings[] = {{-1, false, {}},           {1, false, {}}, {1, true, {0.0f, 14.0f}},
                                {0, false, {}},            {0, true, {60.0f, 14.0f}},
                                {2, false, {}},            {2, true, {-60.0f, 14.0f}}};
    const Box canvas{{0.0f, 0.0f}, {engine::Canvas::kWidth, engine::Canvas::kHeight}};
    auto inside = [&](const Box& b) {
        return b.Left() >= canvas.Left() && b.Right() <= canvas.Right() && b.Bottom() >= canvas.Bottom() &&
               b.Top() <= canvas.Top();
    };
    for (int s = 0; s < static_cast<int>(std::size(settings)); ++s) {
        for (int actor = 0; actor < PartyPanels::kPanels; ++actor) {
            SCOPED_TRACE("setting " + std::to_string(s) + ", actor " + std::to_string(actor));
            const Setting& setting = settings[s];
            const glm::vec2 sheet{PartyPanels::PanelPosition(setting.panel < 0 ? actor : setting.panel).x,
                                  BattleManager::kSheetY};
            const Box back = setting.wide ? Box{sheet + setting.wideAt, L::kBigPanelSize}
                                          : Box{sheet, L::kSmallPanelSize};
            EXPECT_TRUE(inside(back));
            for (std::size_t i = 0; i < std::size(L::kCommandAt); ++i) {
                const Box button{sheet + L::kCommandAt[i], L::kCommandSize[i]};
                EXPECT_TRUE(inside(button)) << L::kCommands[i];
                // On the background, and on the small one too (its wide counterpart is larger).
                const Box small{sheet, L::kSmallPanelSize};
                EXPECT_TRUE(button.Left() >= small.Left() && button.Right() <= small.Right() &&
                            button.Bottom() >= small.Bottom() && button.Top() <= small.Top())
                    << L::kCommands[i];
            }
        }
    }
    // The captions fit their buttons at body size (one full-width character is one size wide).
    for (std::size_t i = 0; i < std::size(L::kCommandAt); ++i) {
        const float caption = WindowSkin::kTextSize * static_cast<float>(engine::Utf8::Decode(L::kCaptions[i]).size());
        EXPECT_LE(caption + 8.0f, L::kCommandSize[i].x) << L::kCommands[i];
    }
}

TEST(BattleLook, MessageBoxMovesOverTheBattleWithItsTextAndAnswersAndComesBack) {
    BattleWorld world;
    Window_info& box = *world.scm->window_info;
    engine::SceneObject& text = box.text->Object();
    engine::SceneObject& answer = box.bt_yes->Object();
    const Box homeBox = BoxOf(box.Object()), homeText = BoxOf(text), homeAnswer = BoxOf(answer);

    box.Place(world.btm->messageAt, world.btm->messageSize);
    const Box placed = BoxOf(box.Object());
    EXPECT_EQ(placed.centre, world.btm->messageAt);
    EXPECT_EQ(placed.size, world.btm->messageSize);
    EXPECT_LE(placed.Top(), engine::Canvas::kHeight / 2);
    // The text keeps its margins inside the box and holds three lines of body text (the
    // font's line is 1.45 of its size).
    const Box inner = BoxOf(text);
    const Box innerAt{placed.centre + inner.centre, inner.size};
    EXPECT_EQ(placed.size - inner.size, homeBox.size - homeText.size);
    EXPECT_GE(innerAt.Left(), placed.Left());
    EXPECT_LE(innerAt.Right(), placed.Right());
    EXPECT_GE(innerAt.Bottom(), placed.Bottom());
    EXPECT_LE(innerAt.Top(), placed.Top());
    EXPECT_GE(inner.size.y, 3 * WindowSkin::kTextSize * 1.45f);
    // The answers stay in their row just under the box.
    const Box moved = BoxOf(answer);
    EXPECT_EQ(moved.centre.x, homeAnswer.centre.x);
    EXPECT_LE(moved.Top(), -placed.size.y / 2 + 1.0f);
    EXPECT_FLOAT_EQ(-placed.size.y / 2 - moved.centre.y, -homeBox.size.y / 2 - homeAnswer.centre.y);

    box.PlaceHome();
    for (const auto& [object, home] : {std::pair{&box.Object(), homeBox}, {&text, homeText}, {&answer, homeAnswer}}) {
        EXPECT_EQ(BoxOf(*object).centre, home.centre) << object->Name();
        EXPECT_EQ(BoxOf(*object).size, home.size) << object->Name();
    }
}
