// The event talk window driven as a scene drives it, frame by frame on the engine clock: the
// typewriter, the taps that finish or turn a page, the cursor, the tap guard of the window's
// first event, the faces, the sounds, the close after the last page, scripts that cannot be
// shown, and the window taking every press while it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/services/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/res/Resources.h"
#include "engine/script/ScreenReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "menus/event/EventWindowClass.h"
#include "menus/event/EventWindowLayout.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowSkin.h"
#include "support/HeadlessDriver.h"

namespace {

// Twenty code points, three bytes each.
const std::string kTwenty = "あいうえおかきくけこさしすせそたちつてと";

// Stands for the scene that runs events: sets the asked event at the start of its step and
// calls PlusUpdate in every step, noting the frames in which it returned true.
class EventOwner : public engine::Component {
public:
    EventWindowClass* window = nullptr;
    std::string setNext;
    std::vector<std::int64_t> ends;

protected:
    void OnUpdate() override {
        if (!setNext.empty()) {
            window->Set(setNext);
            setNext.clear();
        }
        if (window->PlusUpdate()) ends.push_back(FrameCount());
    }
};

class EventWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::Reset();
        scripts_ = std::filesystem::path(driver_.DataDir()) / "assets";
        Write("twenty", "ルメちゃん," + kTwenty + "\n");
        Write("short", "べっける,はい\n");
        Write("three", "ルメちゃん,いち\nべっける,に\nルメちゃん,さん\n");
        Write("empty", "");
        auto roots = engine::Resources::Current().Roots();
        roots.insert(roots.begin(), scripts_);
        engine::Resources::Current().SetRoots(roots);

        driver_.OpenBuilt("Event", [this](engine::Scene& scene) {
            scene.CreateObject("Sound").AddComponent<SoundManager>();
            engine::SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            under_ = &WindowSkin::Button(canvas, "bt_under", "した", {0.0f, -150.0f});
            window_ = &EventWindowLayout::Build(canvas);
            owner_ = &scene.CreateObject("Owner").AddComponent<EventOwner>();
            owner_->window = window_;
        });
        driver_.RunFrames(2);
    }
    void TearDown() override { engine::Input::Reset(); }

    void Write(const std::string& name, const std::string& text) {
        const auto folder = scripts_ / "data" / "event";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / ("event_" + name + ".txt"), std::ios::binary) << text;
    }

    // Sets the event in the next frame's step, runs that frame and returns its number.
    std::int64_t Start(const std::string& name, bool tap = false) {
        owner_->setNext = name;
        Frame(tap);
        return driver_.Scenes().GetClock().FrameCount();
    }
    // One frame, with a tap anywhere on the screen when asked.
    void Frame(bool tap = false) {
        if (tap) {
            engine::Input::SetPointer(true, {480.0f, 420.0f});
            engine::Input::SetPointer(false, {480.0f, 420.0f});
        }
        driver_.RunFrames(1);
    }
    // Runs untouched frames until the cursor shows; false when it does not within a second
    // and a half.
    bool UntilCursor() {
        for (int i = 0; i < 90 && !CursorOn(); ++i) Frame();
        return CursorOn();
    }

    const std::string& Shown() const { return window_->text_talk->text; }
    std::size_t ShownLength() const { return engine::Utf8::Decode(Shown()).size(); }
    bool CursorOn() const { return window_->cur->Object().ActiveSelf(); }
    bool WindowOn() const { return window_->Object().ActiveSelf(); }
    std::vector<std::string> PlayingEffects() const {
        std::vector<std::string> names;
        for (engine::AudioSource* source : SoundManager::Find()->seSources)
            if (const engine::AudioClip* clip = source->PlayingClip()) names.push_back(clip->name);
        return names;
    }
    static bool Has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    HeadlessDriver driver_;
    std::filesystem::path scripts_;
    Bt_default* under_ = nullptr;
    EventWindowClass* window_ = nullptr;
    EventOwner* owner_ = nullptr;
};

}  // namespace

TEST_F(EventWindowTest, TwentyCodePointsTypeInOneSecondAndTheCursorComesInTheFirstTypedFrame) {
    Start("twenty");
    EXPECT_TRUE(WindowOn());
    EXPECT_EQ(Shown(), "");
    EXPECT_FLOAT_EQ(window_->typeDuration, 1.0f);  // by code points, not bytes

    std::size_t last = 0;
    int cursorFrame = 0;
    for (int k = 1; k <= 70 && cursorFrame == 0; ++k) {
        Frame();
        SCOPED_TRACE(k);
        // Always whole characters, from the start of the page, never fewer than before.
        EXPECT_EQ(kTwenty.compare(0, Shown().size(), Shown()), 0);
        EXPECT_EQ(engine::Utf8::FirstInvalid(Shown()), std::string::npos);
        EXPECT_GE(ShownLength(), last);
        last = ShownLength();
        // A third of a character a frame, away from the frames where it rounds either way.
        for (auto [frame, length] : {std::pair{1, 0u}, {4, 1u}, {32, 10u}, {59, 19u}}) {
            if (k == frame) {
                EXPECT_EQ(ShownLength(), length);
            }
        }
        if (CursorOn()) {
            cursorFrame = k;
            EXPECT_EQ(Shown(), kTwenty);
        }
    }
    // The first frame past the second's end (60 frames, give or take the rounding of the clock).
    EXPECT_GE(cursorFrame, 60);
    EXPECT_LE(cursorFrame, 61);
}

TEST_F(EventWindowTest, ATapWhileTypingShowsThePageButNotInThePagesFirstFrame) {
    Start("twenty", /*tap=*/true);
    Frame();
    EXPECT_EQ(ShownLength(), 0u);  // the tap in the frame the page began was not taken
    for (int k = 2; k <= 10; ++k) Frame();
    EXPECT_EQ(ShownLength(), 3u);
    Frame(/*tap=*/true);
    EXPECT_EQ(Shown(), kTwenty);
    EXPECT_FALSE(CursorOn());
    Frame();
    EXPECT_TRUE(CursorOn());
    EXPECT_EQ(window_->lineIndex, 0);
}

// Tapping in every frame: the tap in the page's first frame is not taken, the next one shows
// the page, the first typed frame shows the cursor. The window's first event then waits until
// its tenth typed frame; the counter behind that wait is never set back, so every later event
// of the window turns at its second typed frame.
TEST_F(EventWindowTest, TheWindowsFirstEventWaitsTenTypedFramesLaterEventsDoNot) {
    const std::int64_t first = Start("short", true);
    while (owner_->ends.empty() && driver_.Scenes().GetClock().FrameCount() < first + 60) Frame(true);
    ASSERT_EQ(owner_->ends.size(), 1u);
    EXPECT_EQ(owner_->ends[0], first + 11);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Frame();
        const std::int64_t start = Start("short", true);
        Frame(true);
        EXPECT_EQ(Shown(), "はい");
        EXPECT_FALSE(CursorOn());
        Frame(true);
        EXPECT_TRUE(CursorOn());
        EXPECT_TRUE(WindowOn());  // the tap in the cursor's frame was not taken
        Frame(true);
        ASSERT_EQ(owner_->ends.size(), 2u + round);
        EXPECT_EQ(owner_->ends.back(), start + 3);
    }
}

TEST_F(EventWindowTest, ThreePagesNeedThreeTurnsWithTheirSpeakersFacesAndTheThirdCloses) {
    ASSERT_FALSE(window_->face_Lume->IsMissing());
    ASSERT_FALSE(window_->face_vekkel->IsMissing());
    ASSERT_NE(window_->face_Lume, window_->face_vekkel);
    Start("three");
    EXPECT_TRUE(WindowOn());
    EXPECT_EQ(window_->rect->LocalPosition(), glm::vec2(0.0f, 0.0f));
    EXPECT_TRUE(Has(PlayingEffects(), "spot"));

    const struct {
        const char* text;
        bool vekkel;
    } pages[] = {{"いち", false}, {"に", true}, {"さん", false}};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(window_->lineIndex, p);
        EXPECT_EQ(window_->face->sprite, pages[p].vekkel ? window_->face_vekkel : window_->face_Lume);
        ASSERT_TRUE(UntilCursor());
        EXPECT_EQ(Shown(), pages[p].text);
        for (int i = 0; i < 20 && window_->lineIndex == p; ++i) Frame(true);
        EXPECT_TRUE(Has(PlayingEffects(), "pi"));
        if (p < 2) {
            EXPECT_TRUE(owner_->ends.empty());
            EXPECT_TRUE(WindowOn());
            EXPECT_EQ(Shown(), "");  // the next page starts from nothing
            EXPECT_FALSE(CursorOn());
        }
    }
    ASSERT_EQ(owner_->ends.size(), 1u);
    EXPECT_FALSE(WindowOn());
    EXPECT_EQ(window_->rect->LocalPosition(), glm::vec2(0.0f, -600.0f));
    EXPECT_TRUE(window_->lines.empty());
    EXPECT_FALSE(window_->isTalking);
    for (int i = 0; i < 30; ++i) Frame(i % 2 == 0);
    EXPECT_EQ(owner_->ends.size(), 1u);  // true once only
}

TEST_F(EventWindowTest, AScriptWithoutPagesEndsInTheFrameItIsSetWithOneWarning) {
    for (const char* name : {"nosuch", "empty"}) {
        SCOPED_TRACE(name);
        std::vector<std::string> warnings;
        std::int64_t frame = 0;
        {
            engine::ScopedLogSink sink([&warnings](engine::LogLevel level, std::string_view line) {
                if (level >= engine::LogLevel::Warning) warnings.emplace_back(line);
            });
            owner_->ends.clear();
            frame = Start(name);
        }
        ASSERT_EQ(owner_->ends.size(), 1u);
        EXPECT_EQ(owner_->ends[0], frame);
        EXPECT_FALSE(WindowOn());
        EXPECT_FALSE(window_->isTalking);
        EXPECT_FALSE(Has(PlayingEffects(), "spot"));
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(std::string("data/event/event_") + name), std::string::npos) << warnings[0];
        Frame();
        EXPECT_EQ(owner_->ends.size(), 1u);
    }
}

// The talk frame runs along the bottom of the screen with the face at its left, the text
// beside the face and the cursor at its bottom right; while the window shows, nothing under
// it can be pressed.
TEST_F(EventWindowTest, TheShownWindowSitsAlongTheBottomAndTakesEveryPress) {
    const engine::SceneObject& under = under_->Object();
    EXPECT_EQ(engine::ScreenReader::PressProblem(driver_.Scenes(), under), "");
    Start("twenty", true);
    EXPECT_NE(engine::ScreenReader::PressProblem(driver_.Scenes(), under), "");
    ASSERT_TRUE(UntilCursor());

    using engine::RectTransform;
    const auto frame = RectTransform::WorldRect(*window_->Object().Find("Frame"));
    const auto face = RectTransform::WorldRect(window_->face->Object());
    const auto text = RectTransform::WorldRect(window_->text_talk->Object());
    const auto cur = RectTransform::WorldRect(window_->cur->Object());
    EXPECT_GE(frame.min.x, 0.0f);
    EXPECT_LE(frame.max.x, engine::Canvas::kWidth);
    EXPECT_GE(frame.min.y, 0.0f);
    EXPECT_LE(frame.min.y, 20.0f);
    EXPECT_GE(frame.Size().x, 900.0f);
    EXPECT_EQ(face.Size(), glm::vec2(192.0f, 192.0f));
    EXPECT_GE(face.min.x, frame.min.x);
    EXPECT_GE(face.min.y, frame.min.y);
    EXPECT_LE(face.max.x, text.min.x);
    EXPECT_LE(text.max.x, cur.min.x);
    EXPECT_LE(text.max.y, frame.max.y);
    EXPECT_LE(cur.max.x, frame.max.x);
    EXPECT_LT(cur.max.y, frame.min.y + frame.Size().y / 2);
    EXPECT_EQ(window_->text_talk->fontSize, WindowSkin::kTextSize);
    EXPECT_NE(driver_.Screen().FindText(kTwenty), nullptr);

    for (int i = 0; i < 20 && owner_->ends.empty(); ++i) Frame(true);
    ASSERT_EQ(owner_->ends.size(), 1u);
    EXPECT_EQ(engine::ScreenReader::PressProblem(driver_.Scenes(), under), "");
}
