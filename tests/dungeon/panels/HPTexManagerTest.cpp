// The pool of floating numbers run headless: ten made once and parked, the eleventh of a
// frame dropped, each freed by its own clip's end, and the font size by the setting at the
// time a number is shown.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PanelsWorld.h"
#include "dungeon/panels/DamageTextScript.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Drives the pool through SetHPText and follows each number by its Acted flag, which the helper
// here counts. The first test fills the pool within one frame, then runs frames until the clips
// end and the numbers can be taken again. The second changes the setting between calls and
// compares font sizes. Both rely on a new number taking the first free place in pool order.
int Showing(const HPTexManager& numbers) {
    int n = 0;
    for (const DamageTextScript* d : numbers.pool) n += d->Acted ? 1 : 0;
    return n;
}

}  // namespace

TEST(HPTexManager, TenNumbersShowAtOnceTheEleventhIsDroppedAndEachEndFreesItsNumber) {
    PanelsWorld w;
    w.driver.RunFrames(1);
    HPTexManager& numbers = w.Numbers();
    ASSERT_EQ(numbers.pool.size(), 10u);
    ASSERT_EQ(numbers.Object().ChildCount(), 10u);
    for (std::size_t i = 0; i < numbers.pool.size(); ++i) {
        const DamageTextScript* d = numbers.pool[i];
        EXPECT_EQ(&d->Object(), &numbers.Object().Child(i));
        EXPECT_EQ(d->rectTransform->LocalPosition(), glm::vec2(0, 600));
        EXPECT_FALSE(d->Acted);
        EXPECT_FALSE(d->text->IsEnabled());
    }

    const glm::vec2 at = w.Panel(1).GetPos() + glm::vec2(0, 40);
    // Number i lands in pool[i - 1], so the critical third one is pool[2]. No frame runs inside
    // the loop, so nothing is freed before the eleventh call.
    for (int i = 1; i <= 11; ++i) numbers.SetHPText(std::to_string(i), at, {1, 0, 0, 1}, i == 3);
    EXPECT_EQ(Showing(numbers), 10);
    std::set<std::string> shown;
    for (const DamageTextScript* d : numbers.pool) {
        EXPECT_TRUE(d->text->IsEnabled());
        EXPECT_EQ(d->rectTransform->LocalPosition(), at);
        shown.insert(d->text->text);
    }
    EXPECT_EQ(shown.count("11"), 0u);
    EXPECT_EQ(numbers.pool[0]->text->text, "1");
    // The triggers set above take effect when a frame runs, so the states are read only after one.
    w.driver.RunFrames(1);
    EXPECT_EQ(numbers.pool[2]->animator->CurrentState(), "crt");
    EXPECT_EQ(numbers.pool[3]->animator->CurrentState(), "act");

    // The plain numbers end first and are free again while the critical one still shows.
    ASSERT_TRUE(w.driver.RunUntil([&] { return Showing(numbers) < 10; }, 120));
    // All nine plain numbers started in the same frame, so they end together: 10 - 9 = 1.
    EXPECT_EQ(Showing(numbers), 1);
    EXPECT_TRUE(numbers.pool[2]->Acted);
    EXPECT_FALSE(numbers.pool[0]->text->IsEnabled());
    // pool[0] is free again, so it is reused ahead of the other eight.
    numbers.SetHPText("MISS", at, {1, 1, 0, 1}, false);
    EXPECT_EQ(numbers.pool[0]->text->text, "MISS");

    ASSERT_TRUE(w.driver.RunUntil([&] { return Showing(numbers) == 0; }, 120));
    for (const DamageTextScript* d : numbers.pool) EXPECT_FALSE(d->text->IsEnabled());
    // The message is evaluated only when the check fails, so front() isn't called on an empty
    // list.
    EXPECT_TRUE(w.complaints.empty()) << w.complaints.front();
}

TEST(HPTexManager, TheNumberSettingSetsTheFontSizeOfNumbersShownAfterIt) {
    PanelsWorld w;
    w.driver.RunFrames(1);
    HPTexManager& numbers = w.Numbers();
    ASSERT_FALSE(w.state.mpd_systems.DmgTextFix());

    numbers.SetHPText("10", {0, 0}, {1, 0, 0, 1}, false);
    w.state.mpd_systems.DmgTextFix(true);
    numbers.SetHPText("20", {0, 0}, {1, 0, 0, 1}, true);
    w.state.mpd_systems.DmgTextFix(false);
    numbers.SetHPText("30", {0, 0}, {0, 1, 0, 1}, false);

    // The size is fixed at each call: turning the setting off again leaves pool[1] at 30, and
    // turning it on leaves pool[0] at 45.
    EXPECT_FLOAT_EQ(numbers.pool[0]->text->fontSize, 45.0f);
    EXPECT_FLOAT_EQ(numbers.pool[1]->text->fontSize, 30.0f);
    EXPECT_FLOAT_EQ(numbers.pool[2]->text->fontSize, 45.0f);
    EXPECT_EQ(numbers.pool[2]->text->color, (engine::Color{0, 1, 0, 1}));
}
