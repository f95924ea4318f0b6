// Sprite tracks of animation clips: each key's picture from its time on, on the animator's
// own image or on one below it by path, frame by frame; the clip's end counts its keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/HeadlessDriver.h"

using namespace engine;

namespace {

std::shared_ptr<Sprite> Named(const char* name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

}  // namespace

TEST(AnimatorSpriteTrack, KeysSwapThePicturesOfTheOwnAndADescendantImageAtTheirFrames) {
    HeadlessDriver driver;
    const auto plain = Named("plain"), back = Named("back"), front = Named("front"), star = Named("star");
    Animator* animator = nullptr;
    Image *card = nullptr, *icon = nullptr;
    std::vector<std::string> ends;
    driver.OpenBuilt("Cards", [&](Scene& scene) {
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& o = canvas.CreateChild("Card");
        o.AddComponent<RectTransform>(glm::vec2(100, 140));
        card = &o.AddComponent<Image>();
        card->sprite = plain;
        SceneObject& face = o.CreateChild("Face");
        face.AddComponent<RectTransform>(glm::vec2(80, 80));
        icon = &face.CreateChild("Icon").AddComponent<Image>();
        face.CreateChild("Label").AddComponent<Text>("A");
        auto flip = std::make_shared<AnimationClip>("flip");
        flip->SpriteTrack({{0.1f, front}, {0.0f, back}})  // keys in any order
            .SpriteTrack({{0.05f, star}}, "Face/Icon")
            .SpriteTrack({{0.0f, star}}, "Face/Label")  // no image there: left alone
            .SpriteTrack({{0.0f, star}}, "Face/Missing");
        animator = &o.AddComponent<Animator>();
        animator->AddState("idle").AddState("flip", flip);
        animator->OnTrigger("go", "flip").AfterEnd("flip", "idle");
        animator->OnClipEnd([&](const std::string& clip) { ends.push_back(clip); });
    });
    driver.RunFrames(2);
    EXPECT_EQ(card->sprite, plain);  // an idle state without a clip sets nothing
    EXPECT_EQ(icon->sprite, nullptr);

    animator->SetTrigger("go");
    for (int frame = 1; frame <= 5; ++frame) {
        driver.RunFrames(1);
        EXPECT_EQ(card->sprite, back) << "frame " << frame;
        EXPECT_EQ(icon->sprite, star) << "frame " << frame;  // before its only key: that key's
    }
    EXPECT_TRUE(ends.empty());
    driver.RunFrames(1);  // 0.1 s: the last key, which is also the clip's end
    EXPECT_EQ(card->sprite, front);
    EXPECT_EQ(ends, std::vector<std::string>{"flip"});

    driver.RunFrames(5);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(card->sprite, front);  // kept after the clip
    EXPECT_EQ(icon->sprite, star);
}
