// The scene's message box run headless: how long each kind of message stays, and which
// answer buttons a question shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/script/ScreenReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/kit/Window_info.h"
#include "menus/kit/WindowSkin.h"
#include "support/HeadlessDriver.h"

namespace {

// Drives a message box through headless frames and judges it by what a screen reader finds, not
// just by its fields. The fixture builds the box on a canvas and runs one frame; its two readers
// then take a new view of the screen on each call. The tests open, replace and close messages and
// compare the text and the button captions after a known number of frames.
struct Box {
    HeadlessDriver driver;
    Window_info* box = nullptr;

    Box() {
        driver.OpenBuilt("Box", [this](engine::Scene& scene) {
            engine::SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            box = &WindowSkin::MessageBox(canvas);
        });
        driver.RunFrames(1);
    }
    // The message the player reads, "" when the box shows none.
    std::string Message() {
        // A message counts only when its text is on screen and the box image is enabled. If just
        // one of them holds, a bracketed string comes back that equals no expected message, so the
        // failure names the missing half.
        const engine::ScreenReader screen = driver.Screen();
        for (const auto& t : screen.Texts())
            if (t.text == box->text) return box->image->IsEnabled() ? t.plain : "(text without its box)";
        return box->image->IsEnabled() ? "(box without its text)" : "";
    }
    // Captions of the answer buttons shown, left to right.
    std::vector<std::string> Answers() {
        const engine::ScreenReader screen = driver.Screen();
        std::vector<std::string> shown;
        // Buttons are listed whether or not they can be pressed; the question test checks that
        // separately.
        for (const auto& b : screen.Buttons()) shown.push_back(b.caption);
        return shown;
    }
};

// Kept apart from 0, which is itself a case for Open_time: zero seconds means the message stays.
constexpr int kPlain = -1;  // Open instead of Open_time

}  // namespace

TEST(Window_info, EachOpenReplacesTheMessageAndRestartsOrClearsTheTimer) {
    struct Call {
        const char* text;
        int seconds;         // kPlain for Open
        int framesAfter = 0; // frames run before the next call
    };
    struct Case {
        const char* name;
        std::vector<Call> calls;
        // Seconds turn into frames at 60 each, counted from the last call alone. With "a" for 3
        // seconds, 100 frames, then "b" for 2, the close comes 120 frames after "b", not at the 80
        // that "a" had left.
        int closesAfter;  // frames after the last call until it closes; 0 = it stays
    } const cases[] = {
        {"Open", {{"a", kPlain}}, 0},
        {"Open_time with 0 seconds", {{"a", 0}}, 0},
        {"Open_time with 3 seconds", {{"a", 3}}, 180},
        {"a second Open_time", {{"a", 3, 100}, {"b", 2}}, 120},
        {"Open_time over a message that stays", {{"a", kPlain, 50}, {"b", 1}}, 60},
        {"Open after Open_time", {{"a", 3, 100}, {"b", kPlain}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Box b;
        for (const Call& call : c.calls) {
            if (call.seconds == kPlain) b.box->Open(call.text);
            else b.box->Open_time(call.text, call.seconds);
            if (call.framesAfter > 0) b.driver.RunFrames(call.framesAfter);
        }
        const std::string last = c.calls.back().text;
        if (c.closesAfter == 0) {
            // Far beyond the longest timer here, 180 frames, so a timer left over from an earlier
            // Open_time would show up as a closed box.
            b.driver.RunFrames(600);
            EXPECT_EQ(b.Message(), last);
            continue;
        }
        // Checks both sides of the limit: for 180 the message is still there after 179 frames and
        // gone after one more.
        b.driver.RunFrames(c.closesAfter - 1);
        EXPECT_EQ(b.Message(), last);
        b.driver.RunFrames(1);
        EXPECT_EQ(b.Message(), "");
        EXPECT_EQ(b.box->frameCount, 0);
    }
}

TEST(Window_info, AQuestionShowsOneButtonPerLabelThatIsNotEmpty) {
    struct Case {
        const char* labels[3];
        std::vector<std::string> shown;
    } const cases[] = {
        {{"", "", ""}, {}},
        {{"はい", "いいえ", ""}, {"はい", "いいえ"}},
        {{"", "いいえ", "あとで"}, {"いいえ", "あとで"}},
        {{"1", "2", "3"}, {"1", "2", "3"}},
    };
    for (const Case& c : cases) {
        // The std::string in the middle makes the chain compile, since two C strings cannot be
        // added.
        SCOPED_TRACE(c.labels[0] + std::string("|") + c.labels[1] + "|" + c.labels[2]);
        Box b;
        // Leaves a 60-frame timer running under the question; the 120 frames below would close the
        // box if Open_choose did not cancel it.
        b.box->Open_time("before", 1);
        b.box->Open_choose("どうする？", c.labels[0], c.labels[1], c.labels[2]);
        b.driver.RunFrames(120);  // a question has no timer
        EXPECT_EQ(b.Message(), "どうする？");
        // An empty label drops its own button and the others keep their order, even when the first
        // is the empty one. With three empty labels the question stands without buttons.
        EXPECT_EQ(b.Answers(), c.shown);
        // Held in a local because, before C++23, a range-for does not keep alive a temporary whose
        // member function supplies the range.
        const engine::ScreenReader screen = b.driver.Screen();
        for (const auto& shown : screen.Buttons()) EXPECT_TRUE(shown.enabled) << shown.caption;
        // The next message takes the buttons away; a close takes everything.
        b.box->Open("next");
        b.driver.RunFrames(1);
        EXPECT_TRUE(b.Answers().empty());
        b.box->Open_choose("again", c.labels[0], c.labels[1], c.labels[2]);
        // Closes the question before a frame has run, so buttons just asked for must not turn up
        // in the next one.
        b.box->ForceClose();
        b.driver.RunFrames(1);
        EXPECT_EQ(b.Message(), "");
        EXPECT_TRUE(b.Answers().empty());
    }
}

TEST(Window_info, TheBoxStartsClosedWithNoButtonShown) {
    Box b;
    EXPECT_EQ(b.Message(), "");
    EXPECT_TRUE(b.Answers().empty());
    EXPECT_FALSE(b.box->IsOpen());
    b.box->Open("x");
    // Read without running a frame: IsOpen has to follow Open at once.
    EXPECT_TRUE(b.box->IsOpen());
}
