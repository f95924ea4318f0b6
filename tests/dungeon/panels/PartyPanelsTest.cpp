// The panels as the dungeon screen builds them: three panels of slots 0 to 2 that take
// presses, their highlight and balloon off at the start, and the numbers drawn over them in
// the panels' own space.
#include <gtest/gtest.h>

#include <vector>

#include "PanelsWorld.h"
#include "dungeon/panels/DamageTextScript.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

using engine::RectTransform;

TEST(PartyPanels, EachPanelShowsItsSlotAndTakesItsOwnPresses) {
    PanelsWorld w;
    w.driver.RunFrames(1);
    const char* paths[] = {"Canvas/svm0", "Canvas/svm1", "Canvas/svm2"};
    std::vector<int> pressed;
    for (int slot = 0; slot < PartyPanels::kPanels; ++slot) {
        SCOPED_TRACE(slot);
        StatusVisualManager& panel = w.Panel(slot);
        EXPECT_EQ(panel.Object().Path(), paths[slot]);
        EXPECT_EQ(panel.mynum, slot);
        EXPECT_EQ(panel.member, &w.state.GetCd(slot));
        EXPECT_EQ(panel.image_cface->sprite->name, "cst_" + w.Member(slot).GetCharaDef()->id);
        EXPECT_FALSE(panel.img_highlight->IsEnabled());
        EXPECT_FALSE(panel.sp_balloon->IsEnabled());
        EXPECT_FALSE(panel.text_talk->IsEnabled());
        panel.Object().GetComponent<engine::Button>()->AddListener([&pressed, slot] { pressed.push_back(slot); });
    }
    for (int slot : {2, 0, 1}) EXPECT_TRUE(w.driver.Press(paths[slot]));
    EXPECT_EQ(pressed, (std::vector<int>{2, 0, 1}));

    // The highlight shows and pulses; a balloon takes no presses from what lies behind it.
    StatusVisualManager& panel = w.Panel(1);
    panel.SetHighLight(true);
    panel.ShowTalkText("ここだよ");
    w.driver.RunFrames(20);
    EXPECT_TRUE(panel.img_highlight->IsEnabled());
    EXPECT_LT(panel.img_highlight->color.a, 1.0f);
    EXPECT_TRUE(panel.sp_balloon->IsEnabled());
    const glm::vec2 balloonAt = RectTransform::WorldRect(panel.sp_balloon->Object()).Center();
    EXPECT_EQ(engine::UiTree::HitTest(w.driver.Scenes(), balloonAt), nullptr);
    EXPECT_TRUE(w.driver.Press("Canvas/svm1"));
    EXPECT_EQ(pressed.back(), 1);
    panel.SetHighLight(false);
    EXPECT_FALSE(panel.img_highlight->IsEnabled());
    EXPECT_TRUE(w.complaints.empty()) << w.complaints.front();
}

TEST(PartyPanels, ANumberPlacedAtAPanelsPositionShowsOverThatPanel) {
    PanelsWorld w;
    w.driver.RunFrames(1);
    engine::SceneObject& canvas = *w.driver.Find("Canvas");
    // Drawn after the panels, so over them.
    EXPECT_EQ(&canvas.Child(canvas.ChildCount() - 1), &w.Numbers().Object());
    for (int slot = 0; slot < PartyPanels::kPanels; ++slot) {
        SCOPED_TRACE(slot);
        w.Numbers().SetHPText("7", w.Panel(slot).GetPos(), {1, 0, 0, 1}, false);
        const DamageTextScript& number = *w.Numbers().pool[static_cast<std::size_t>(slot)];
        const glm::vec2 numberAt = RectTransform::CanvasPosition(number.Object());
        const glm::vec2 panelAt = RectTransform::CanvasPosition(w.Panel(slot).Object());
        EXPECT_FLOAT_EQ(numberAt.x, panelAt.x);
        EXPECT_FLOAT_EQ(numberAt.y, panelAt.y);
        // The whole panel on the screen, in its lower half.
        const engine::CanvasRect rect = RectTransform::WorldRect(w.Panel(slot).Object());
        EXPECT_GE(rect.min.x, 0.0f);
        EXPECT_LE(rect.max.x, engine::Canvas::kWidth);
        EXPECT_GE(rect.min.y, 0.0f);
        EXPECT_LT(rect.max.y, engine::Canvas::kHeight / 2);
    }
}
