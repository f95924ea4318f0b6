// One party panel run headless over a new game: HP text, colour and bar, the packed ailment
// icons, the face of an empty slot, the talk balloon by the talk setting, and the panel's
// animations for hits and falls.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "PanelsWorld.h"
#include "core/data/CharaDef.h"
#include "engine/core/Random.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using engine::Color;

namespace {

// Changes a party member's state, calls the panel's update or animation methods, and reads the
// result from the panel's texts, images and animators. Panel and member share a slot number, and a
// change to the member is followed by UpdateAll before the panel is checked. Texts, icons and bar
// can be read straight after that call, while animations need frames to run first. Tests that need
// an unusual starting state pass a setup function, which edits the player state before the panels
// are built.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kYellow{1, 1, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

// Colour channel of a panel element, as the panel's clips tint it.
float Shade(engine::SceneObject& body, const char* child = nullptr) {
    engine::SceneObject* o = child ? body.Find(child) : &body;
    // Without a child name this reads the body's own image. Only green is sampled: 1 means that
    // channel is untinted, and a lower value means a clip has darkened or coloured it.
    return o->GetComponent<engine::Image>()->color.g;
}

}  // namespace

TEST(StatusVisualManager, HpTextColourAndBarAtTheFifthsOfTheMaximum) {
    PanelsWorld w;
    PartyMember& m = w.Member(0);
    m.skills = {"hpp10"};  // 40 + 10
    ASSERT_EQ(m.GetMaxHp(), 50);
    StatusVisualManager& panel = w.Panel(0);
    auto* fill = w.Body(0).Find("HPBar/Fill")->GetComponent<engine::RectTransform>();
    const float barWidth = panel.hpbar->GetComponent<engine::RectTransform>()->Size().x;

    struct Row {
        int hp;
        const char* text;
        Color colour;
    };
    // A fifth of 50 is 10 and two fifths are 20. Below 10 is red, 10 up to and including 20 is
    // yellow, and 21 is the first white value, so the rows sit on both sides of each limit.
    for (const Row& row : std::vector<Row>{{0, "0/50", kRed},
                                           {9, "9/50", kRed},
                                           {10, "10/50", kYellow},
                                           {20, "20/50", kYellow},
                                           {21, "21/50", kWhite},
                                           {50, "50/50", kWhite}}) {
        SCOPED_TRACE(row.text);
        m.SetHp(row.hp);
        panel.UpdateAll();
        EXPECT_EQ(panel.text_hp->text, row.text);
        EXPECT_EQ(panel.text_hp->color, row.colour);
        EXPECT_FLOAT_EQ(panel.hpbar->Value(), static_cast<float>(row.hp) / 50.0f);
        // The fill is resized in step with the slider's value: at 20 of 50 HP it is 0.4 of the
        // bar's width, and at 0 it has no width.
        EXPECT_FLOAT_EQ(fill->Size().x, barWidth * static_cast<float>(row.hp) / 50.0f);
    }
}

TEST(StatusVisualManager, AilmentIconsArePackedFromTheLeftInKindOrder) {
    PanelsWorld w;
    const auto& icons = StatusVisualManager::GetSpBadst();
    // The index into the icon list is the ailment kind itself, so a sprite out of order would show
    // the wrong ailment without any other sign.
    for (int k = 0; k < AilmentTable::KindCount(); ++k) {
        ASSERT_NE(icons[static_cast<std::size_t>(k)], nullptr);
        std::string name = "sp_badst_";
        name += std::to_string(k);
        EXPECT_EQ(icons[static_cast<std::size_t>(k)]->name, name);
    }
    StatusVisualManager& panel = w.Panel(1);
    PartyMember& m = w.Member(1);

    struct Row {
        const char* what;
        std::array<int, 4> counts;
        std::vector<int> shown;  // kinds in the places from the left; the rest are off
    };
    // One after another on the same panel, so that places left on by a row would show.
    for (const Row& row : std::vector<Row>{{"poison and seal", {40, 0, 30, 0}, {0, 2}},
                                           {"all four", {1, 2, 3, 4}, {0, 1, 2, 3}},
                                           {"seal alone", {0, 0, 30, 0}, {2}},
                                           {"paralysis and misfortune", {0, 5, 0, 40}, {1, 3}},
                                           {"none", {0, 0, 0, 0}, {}}}) {
        SCOPED_TRACE(row.what);
        m.ailments.SetCounts(row.counts);
        panel.UpdateAll();
        for (std::size_t place = 0; place < panel.img_badst.size(); ++place) {
            engine::Image* image = panel.img_badst[place];
            // A place is not a kind: counts {0, 5, 0, 40} put kind 1 in place 0 and kind 3 in
            // place 1, and places 2 and 3 must be off. The size of a count doesn't affect the
            // order.
            if (place < row.shown.size()) {
                EXPECT_TRUE(image->IsEnabled()) << place;
                EXPECT_EQ(image->sprite, icons[static_cast<std::size_t>(row.shown[place])]) << place;
            } else {
                EXPECT_FALSE(image->IsEnabled()) << place;
            }
        }
    }
}

TEST(StatusVisualManager, AnEmptySlotShowsTheEmptyFaceAndNoHpUntilAMemberJoins) {
    // A character number of -1 marks the slot as empty. It is set before the panels are built, so
    // this panel never had a member to draw.
    PanelsWorld w([](PlayerState& s) { s.GetCd(2).SetCnum(-1); });
    w.driver.RunFrames(1);
    for (StatusVisualManager* panel : w.built.svm) panel->UpdateAll();

    StatusVisualManager& empty = w.Panel(2);
    ASSERT_NE(empty.image_cface->sprite, nullptr);
    EXPECT_EQ(empty.image_cface->sprite->name, "cst_empty");
    EXPECT_FALSE(empty.image_cface->sprite->IsMissing());
    EXPECT_FALSE(empty.text_hp->IsEnabled());
    // The bar is switched off as a whole object, which takes its fill along, while the HP text
    // only has its component disabled.
    EXPECT_FALSE(empty.hpbar->Object().ActiveSelf());

    StatusVisualManager& lume = w.Panel(0);
    EXPECT_EQ(lume.image_cface->sprite->name, "cst_lume");
    EXPECT_TRUE(lume.text_hp->IsEnabled());
    EXPECT_TRUE(lume.hpbar->Object().ActiveSelf());

    // The member-change window puts someone in and redraws the face.
    w.Member(2).SetCnum(3);
    w.Member(2).FullRecover();
    // The face has its own update, called here along with UpdateAll when the slot's member
    // changes.
    empty.UpdateFace();
    empty.UpdateAll();
    EXPECT_EQ(empty.image_cface->sprite->name, "cst_" + w.Member(2).GetCharaDef()->id);
    EXPECT_TRUE(empty.text_hp->IsEnabled());
    EXPECT_TRUE(empty.hpbar->Object().ActiveSelf());
    EXPECT_TRUE(w.complaints.empty()) << w.complaints.front();
}

TEST(StatusVisualManager, ActTalkDrawsALineAlwaysAndShowsItOnlyWithTheTalkSettingOn) {
    for (const bool voice : {true, false}) {
        SCOPED_TRACE(voice ? "talk on" : "talk off");
        PanelsWorld w([voice](PlayerState& s) {
            // The setting is changed by a toggle, so it is flipped only when it differs from the
            // wanted value; an unconditional toggle would depend on the new game's default.
            if (s.mpd_systems.GetVoice() != voice) s.mpd_systems.ToggleVoice();
        });
        w.driver.RunFrames(1);
        StatusVisualManager& panel = w.Panel(1);
        const auto& lines = w.Member(1).GetCharaDef()->talkLines[static_cast<std::size_t>(TalkKind::WALK)];
        // The scripted draw picks index 1, so there must be at least two lines for lines[1] to
        // exist.
        ASSERT_GE(lines.size(), 2u);
        engine::ScriptedRandom flavour;
        flavour.Expect(0, static_cast<int>(lines.size()), 1);
        {
            // The scripted source is installed for this block alone, so that the only draw it has
            // to answer is the one made by ActTalk.
            engine::ScopedInstall<engine::Random, &engine::Random::SetFlavour> install(flavour);
            panel.ActTalk(TalkKind::WALK);
        }
        // The draw is used up even with talk off, so the setting doesn't change how many flavour
        // numbers are consumed.
        EXPECT_EQ(flavour.Remaining(), 0u);
        // Read before the next frame, while the trigger is still waiting for the animator to take
        // it.
        EXPECT_EQ(panel.am_balloon->IsTriggerSet(StatusVisualManager::kTriggerMove), voice);
        EXPECT_EQ(panel.text_talk->text, voice ? lines[1] : std::string());
        w.driver.RunFrames(30);
        EXPECT_EQ(panel.sp_balloon->IsEnabled(), voice);
        EXPECT_EQ(panel.text_talk->IsEnabled(), voice);
        EXPECT_EQ(panel.am_balloon->CurrentState(), voice ? "move" : "hidden");

        // Shown about two seconds, then faded out and switched off.
        w.driver.RunFrames(150);
        // 30 + 150 frames is three seconds at 60 a second, enough for the showing and the fade.
        // With talk off both were never on, and must still be off.
        EXPECT_FALSE(panel.sp_balloon->IsEnabled());
        EXPECT_FALSE(panel.text_talk->IsEnabled());
    }
}

TEST(StatusVisualManager, AHitShakesAndFlashesAndSettlesAndAFellingHitSinksAfterItsShake) {
    PanelsWorld w;
    w.driver.RunFrames(1);
    StatusVisualManager& panel = w.Panel(0);
    EXPECT_EQ(panel.animator->CurrentState(), "idle");

    panel.Animation_dmg();
    w.driver.RunFrames(3);
    // Three frames in, the clip is still running, so the body is off its place and the face is
    // tinted. Forty frames later both must be back exactly, or repeated hits would leave the panel
    // shifted or coloured.
    EXPECT_NE(w.BodyPlace(0).x, 0.0f);
    EXPECT_LT(Shade(w.Body(0), "Face"), 1.0f);
    w.driver.RunFrames(40);
    EXPECT_EQ(panel.animator->CurrentState(), "idle");
    EXPECT_EQ(w.BodyPlace(0), glm::vec2(0.0f));
    EXPECT_FLOAT_EQ(Shade(w.Body(0), "Face"), 1.0f);
    EXPECT_FLOAT_EQ(Shade(w.Body(0)), 1.0f);

    w.Member(0).SetHp(0);
    panel.UpdateAll();
    panel.Animation_dmg();
    // Both animations are requested before a frame runs. The shake must play first and the fall
    // must wait for it, not be lost: after one frame the state is "dmg", and 80 frames later it is
    // "dead".
    panel.Animation_dead();
    w.driver.RunFrames(1);
    EXPECT_EQ(panel.animator->CurrentState(), "dmg");
    w.driver.RunFrames(80);
    EXPECT_EQ(panel.animator->CurrentState(), "dead");
    // The fall moves the body along y only, so x being 0 also shows that the shake left no offset
    // behind.
    EXPECT_EQ(w.BodyPlace(0), glm::vec2(0.0f, PartyPanels::kDownDepth));
    EXPECT_FLOAT_EQ(Shade(w.Body(0), "Face"), PartyPanels::kDownShade);
}

TEST(StatusVisualManager, AFallenMemberIsShownDownFromTheStartAndRisesOnlyOnceHealed) {
    PanelsWorld w([](PlayerState& s) { s.GetCd(1).SetHp(0); });
    // The scene's start fires "stay" on every panel in the panels' first frame.
    for (StatusVisualManager* panel : w.built.svm) panel->Animation_stay();
    w.driver.RunFrames(1);
    StatusVisualManager& fallen = w.Panel(1);
    w.driver.RunFrames(30);
    // A member down from the start rests in "deading", while the fall in the test above ends in
    // "dead". The "stay" fired on this panel must not raise it while its HP is 0.
    EXPECT_EQ(fallen.animator->CurrentState(), "deading");
    EXPECT_EQ(w.BodyPlace(1), glm::vec2(0.0f, PartyPanels::kDownDepth));
    EXPECT_FLOAT_EQ(Shade(w.Body(1)), PartyPanels::kDownShade);
    // The same "stay" on a living member's panel leaves it upright and idle, so the difference
    // comes from the HP.
    EXPECT_EQ(w.Panel(0).animator->CurrentState(), "idle");
    EXPECT_EQ(w.BodyPlace(0), glm::vec2(0.0f));

    // A refused member change shakes it; it stays down.
    fallen.Animation_dmg();
    w.driver.RunFrames(40);
    // After the shake the panel has to return to the down state, not to "idle", which would show a
    // fallen member as standing.
    EXPECT_EQ(fallen.animator->CurrentState(), "deading");
    EXPECT_EQ(w.BodyPlace(1), glm::vec2(0.0f, PartyPanels::kDownDepth));

    // Healed at home: refreshed, then "stay" lifts it.
    w.Member(1).FullRecover();
    fallen.UpdateAll();
    // The same call at the start left this panel down. The recovery and the refresh come first
    // this time, and now it rises to its place with its tint gone.
    fallen.Animation_stay();
    w.driver.RunFrames(40);
    EXPECT_EQ(fallen.animator->CurrentState(), "idle");
    EXPECT_EQ(w.BodyPlace(1), glm::vec2(0.0f));
    EXPECT_FLOAT_EQ(Shade(w.Body(1), "Face"), 1.0f);
}
