// The game's button run headless: what the enabled and disabled setters change, the press
// look and its refusal while disabled, and a hidden button that shows nothing and takes no
// press although it stays interactable.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/res/Sprites.h"
#include "engine/script/ScreenReader.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiTree.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowSkin.h"
#include "support/HeadlessDriver.h"

namespace {

// A captioned button of the skin, and a bare one (image, button, animator, no text).
struct Buttons {
    HeadlessDriver driver;
    Bt_default* ok = nullptr;
    Bt_default* bare = nullptr;
    int clicks = 0;

    Buttons() {
        driver.OpenBuilt("Buttons", [this](engine::Scene& scene) {
            engine::SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            ok = &WindowSkin::Button(canvas, "Ok", "決定", {-200.0f, 0.0f});
            engine::SceneObject& o = WindowSkin::Element(canvas, "Bare", {200.0f, 0.0f}, {80.0f, 80.0f});
            o.AddComponent<engine::Image>();
            o.AddComponent<engine::Button>();
            o.AddComponent<engine::Animator>().AddState("Normal");
            bare = &o.AddComponent<Bt_default>();
        });
        ok->button->AddListener([this] { ++clicks; });
        driver.RunFrames(1);
    }
    // A tap at the centre of the button, as a player's, delivered in one frame.
    void Tap(const Bt_default& b) {
        engine::UiEventSystem::Ensure(driver.Scenes()).QueueTap(engine::RectTransform::WorldRect(b.Object()).Center());
        driver.RunFrames(1);
    }
    // Whether anything of the button (its image, its caption) is drawn.
    bool Drawn(const Bt_default& b) {
        for (const auto& e : engine::UiTree::Collect(driver.Scenes()))
            for (const engine::SceneObject* o = &e.graphic->Object(); o; o = o->Parent())
                if (o == &b.Object()) return true;
        return false;
    }
    static const engine::Sprite* Picture(const char* path) { return engine::Sprites::Load(path).get(); }
};

}  // namespace

TEST(Bt_default, SettersChangeTheFlagTheDisabledParameterAndTheCaptionAlphaOnly) {
    struct Step {
        const char* name;
        void (Bt_default::*set)();
        bool interactable, disabled;
        float captionAlpha;
    } const steps[] = {
        {"SetDisabled", &Bt_default::SetDisabled, false, true, 0.3f},
        {"SetAvaialble_notDark", &Bt_default::SetAvaialble_notDark, true, true, 0.3f},
        {"SetAvaialble", &Bt_default::SetAvaialble, true, false, 1.0f},
        {"SetDisabled_notDark", &Bt_default::SetDisabled_notDark, false, false, 1.0f},
        {"SetDisabled", &Bt_default::SetDisabled, false, true, 0.3f},
    };
    Buttons b;
    ASSERT_NE(b.ok->caption, nullptr);
    EXPECT_EQ(b.bare->caption, nullptr);
    b.ok->caption->color = {0.2f, 0.4f, 0.6f, 1.0f};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        for (Bt_default* button : {b.ok, b.bare}) {
            (button->*s.set)();
            EXPECT_EQ(button->button->interactable, s.interactable);
            EXPECT_EQ(button->animator->GetBool("Disabled"), s.disabled);
            EXPECT_EQ(button->image->color, engine::Color::White());
        }
        EXPECT_EQ(b.ok->caption->color, (engine::Color{0.2f, 0.4f, 0.6f, s.captionAlpha}));
    }
    b.ok->SetText("中止");
    EXPECT_EQ(b.ok->caption->text, "中止");
    b.bare->SetText("ignored");  // no caption: nothing to set
}

TEST(Bt_default, APressShowsThePressedPictureOnlyWhileInteractable) {
    Buttons b;
    const engine::Sprite* normal = Buttons::Picture(WindowSkin::kButtonNormal);
    const engine::Sprite* pressed = Buttons::Picture(WindowSkin::kButtonPressed);
    const engine::Sprite* disabled = Buttons::Picture(WindowSkin::kButtonDisabled);
    ASSERT_TRUE(normal != pressed && pressed != disabled && normal != disabled);
    EXPECT_EQ(b.ok->image->sprite.get(), normal);

    b.Tap(*b.ok);
    EXPECT_EQ(b.clicks, 1);
    EXPECT_EQ(b.ok->animator->CurrentState(), "Pressed");
    EXPECT_EQ(b.ok->image->sprite.get(), pressed);
    b.driver.RunFrames(5);  // still pressed a tenth of a second later
    EXPECT_EQ(b.ok->image->sprite.get(), pressed);
    b.driver.RunFrames(6);  // back within a fifth of a second
    EXPECT_EQ(b.ok->image->sprite.get(), normal);

    // Disabled: the disabled picture, and a pointer-down fires no "Pressed".
    b.ok->SetDisabled();
    b.driver.RunFrames(1);
    EXPECT_EQ(b.ok->image->sprite.get(), disabled);
    b.Tap(*b.ok);
    EXPECT_EQ(b.clicks, 1);
    EXPECT_FALSE(b.ok->animator->IsTriggerSet("Pressed"));
    EXPECT_EQ(b.ok->animator->CurrentState(), "Disabled");
    EXPECT_EQ(b.ok->image->sprite.get(), disabled);

    // Off without the dark look: the normal picture stays, and still no press.
    b.ok->SetAvaialble();
    b.ok->SetDisabled_notDark();
    b.driver.RunFrames(1);
    b.Tap(*b.ok);
    EXPECT_EQ(b.clicks, 1);
    EXPECT_FALSE(b.ok->animator->IsTriggerSet("Pressed"));
    EXPECT_EQ(b.ok->image->sprite.get(), normal);
}

TEST(Bt_default, AHiddenButtonShowsNothingInAnyLookAndTakesNoPress) {
    struct Look {
        const char* name;
        std::function<void(Buttons&)> enter;
    } const looks[] = {
        {"normal", [](Buttons&) {}},
        {"disabled", [](Buttons& b) { b.ok->SetDisabled(); }},
        {"pressed", [](Buttons& b) { b.Tap(*b.ok); }},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        Buttons b;
        look.enter(b);
        b.driver.RunFrames(1);
        const bool interactable = b.ok->button->interactable;
        const int clicks = b.clicks;
        b.ok->SetVisible(false);
        for (int frame = 0; frame < 12; ++frame) {
            b.driver.RunFrames(1);
            EXPECT_FALSE(b.Drawn(*b.ok)) << "frame " << frame;
        }
        EXPECT_EQ(b.ok->button->interactable, interactable);
        EXPECT_FALSE(engine::ScreenReader::PressProblem(b.driver.Scenes(), b.ok->Object()).empty());
        b.Tap(*b.ok);
        EXPECT_EQ(b.clicks, clicks);
        EXPECT_FALSE(b.ok->animator->IsTriggerSet("Pressed"));

        b.ok->SetVisible(true);
        b.driver.RunFrames(1);
        EXPECT_TRUE(b.Drawn(*b.ok));
        EXPECT_EQ(b.ok->caption->text, "決定");
    }
    // Shown again and enabled, it takes presses as before.
    Buttons b;
    b.ok->SetVisible(false);
    b.ok->SetVisible(true);
    EXPECT_TRUE(b.driver.Press("Canvas/Ok"));
    EXPECT_EQ(b.clicks, 1);
}
