// The floating-number template run headless: its pop-up clips on "act" and "crt", the end
// event that frees a pooled number, and the place its caller gives it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "dungeon/panels/DamageTextTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/res/Templates.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/HeadlessDriver.h"

using namespace engine;

namespace {

// One number as the pool makes it: under the manager at (0, 600), its label off, its end
// event bound; Show does what a caller's Set does.
struct Number {
    HeadlessDriver driver;
    SceneObject* root = nullptr;
    Text* label = nullptr;
    Animator* animator = nullptr;
    std::vector<std::int64_t> ends;

    Number() {
        DamageTextTemplate::Register(Templates::Current());
        driver.OpenBuilt("Numbers", [this](Scene& scene) {
            SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            root = Templates::Current().Instantiate(DamageTextTemplate::kPath, canvas, {0, 600, 0}, {1, 0, 0, 0});
        });
        label = root->Find(DamageTextTemplate::kLabel)->GetComponent<Text>();
        animator = root->GetComponent<Animator>();
        label->SetEnabled(false);
        animator->SetEventHandler(DamageTextTemplate::kEndEvent, [this] {
            ends.push_back(driver.Scenes().GetClock().FrameCount());
            label->SetEnabled(false);
        });
        driver.RunFrames(1);
    }
    std::int64_t Show(const char* trigger) {
        label->text = "42";
        label->color = {1, 0, 0, 1};
        label->SetEnabled(true);
        root->GetComponent<RectTransform>()->SetLocalPosition({-120, 80});
        animator->SetTrigger(trigger);
        return driver.Scenes().GetClock().FrameCount();
    }
    float Rise() const { return label->Object().GetTransform().LocalPosition().y; }
    float Scale() const { return label->Object().GetTransform().LocalScale().x; }
};

}  // namespace

TEST(DamageTextTemplate, ActAndCrtRiseFadeAndEndOnceEachWithCrtTheBigger) {
    std::map<std::string, float> pop, rest;
    for (const char* trigger : {"act", "crt"}) {
        SCOPED_TRACE(trigger);
        Number n;
        EXPECT_EQ(n.root->Name(), "go_DamageText");
        EXPECT_FALSE(n.label->raycastTarget);
        const auto start = n.Show(trigger);
        n.driver.RunFrames(3);
        pop[trigger] = n.Scale();
        n.driver.RunFrames(3);
        EXPECT_EQ(n.animator->CurrentState(), trigger);
        EXPECT_FLOAT_EQ(n.label->color.a, 1.0f);
        const float early = n.Rise();
        EXPECT_GT(early, 0.0f);

        n.driver.RunFrames(20);
        EXPECT_GT(n.Rise(), early);
        rest[trigger] = n.Scale();
        EXPECT_TRUE(n.ends.empty());
        // The clip moves the label only: the number stays where its caller put it.
        EXPECT_EQ(n.root->GetComponent<RectTransform>()->LocalPosition(), glm::vec2(-120, 80));

        const auto length = std::string(trigger) == "crt" ? DamageTextTemplate::CritClip()->Length()
                                                          : DamageTextTemplate::ActClip()->Length();
        n.driver.RunFrames(60);
        ASSERT_EQ(n.ends.size(), 1u);
        EXPECT_EQ(n.ends[0], start + static_cast<std::int64_t>(std::lround(length * 60.0f)));
        EXPECT_FLOAT_EQ(n.label->color.a, 0.0f);
        EXPECT_FALSE(n.label->IsEnabled());
        EXPECT_EQ(n.animator->CurrentState(), DamageTextTemplate::kIdleState);
    }
    EXPECT_GT(pop["act"], rest["act"]);  // it pops up, then settles
    EXPECT_GT(pop["crt"], pop["act"]);
    EXPECT_GT(rest["crt"], rest["act"]);
    EXPECT_GT(DamageTextTemplate::CritClip()->Length(), DamageTextTemplate::ActClip()->Length());
}

TEST(DamageTextTemplate, ANumberShownAgainRestartsAndIsFreedOnlyAtTheNewEnd) {
    Number n;
    n.Show("act");
    n.driver.RunFrames(30);
    const auto again = n.Show("crt");  // a pooled number reused before its end
    n.driver.RunFrames(1);
    EXPECT_EQ(n.animator->CurrentState(), "crt");
    EXPECT_FLOAT_EQ(n.label->color.a, 1.0f);
    n.driver.RunFrames(120);
    ASSERT_EQ(n.ends.size(), 1u);
    EXPECT_EQ(n.ends[0], again + static_cast<std::int64_t>(std::lround(DamageTextTemplate::CritClip()->Length() * 60.0f)));

    n.Show("act");  // and once more after it was freed
    n.driver.RunFrames(60);
    EXPECT_EQ(n.ends.size(), 2u);
}
