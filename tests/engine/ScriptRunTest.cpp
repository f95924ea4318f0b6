// Running input scripts against a headless scene: inputs arrive as a player's do, waits and
// expectations read only what is shown, and a failing line says where and what was on screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/input/Input.h"
#include "engine/script/InputScript.h"
#include "engine/script/ScreenReader.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Records the frames in which the game's own Input saw each edge.
struct InputProbe : Component {
    std::vector<std::int64_t> upPressed, upHeld, rightHeld, rightReleased, tapped;
    void OnUpdate() override {
        if (Input::GetKeyDown(Key::Up)) upPressed.push_back(FrameCount());
        if (Input::GetKey(Key::Up)) upHeld.push_back(FrameCount());
        if (Input::GetKey(Key::Right)) rightHeld.push_back(FrameCount());
        if (Input::GetKeyUp(Key::Right)) rightReleased.push_back(FrameCount());
        if (Input::PointerBegan()) tapped.push_back(FrameCount());
    }
};

// Switches an object on in a given frame.
struct ShowLater : Component {
    SceneObject* target = nullptr;
    int frame = 10;
    void OnUpdate() override {
        if (FrameCount() == frame) target->SetActive(true);
    }
};

SceneObject& Element(SceneObject& parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
    SceneObject& o = parent.CreateChild(name);
    o.AddComponent<RectTransform>(size).SetLocalPosition(pos);
    return o;
}

Text& Label(SceneObject& parent, const std::string& name, const std::string& text, glm::vec2 pos = {0.0f, 200.0f}) {
    Text& t = Element(parent, name, pos, {300.0f, 40.0f}).AddComponent<Text>(text);
    t.raycastTarget = false;
    return t;
}

Button& MakeButton(SceneObject& canvas, const std::string& name, const std::string& caption, glm::vec2 pos) {
    SceneObject& o = Element(canvas, name, pos, {160.0f, 60.0f});
    o.AddComponent<Image>();
    Label(o, "Caption", caption, {0.0f, 0.0f});
    return o.AddComponent<Button>();
}

// A screen with a text, two buttons (one not enabled), a text that shows in frame 10, a
// transparent text, one parked off the canvas, and a blocker that is off until a test wants it.
void BuildScreen(Scene& scene) {
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    Text& info = Label(canvas, "Info", "待機中");
    Label(canvas, "Ghost", "見えない", {0.0f, 150.0f}).color.a = 0.0f;
    Label(canvas, "Parked", "しまった", {0.0f, -600.0f});
    Ref<Text> infoRef(&info);
    MakeButton(canvas, "BtOk", "決定", {-200.0f, 0.0f}).AddListener([infoRef] {
        if (infoRef) infoRef->text = "押した";
    });
    MakeButton(canvas, "BtOff", "無効", {200.0f, 0.0f}).interactable = false;
    Text& later = Label(canvas, "Later", "準備完了", {0.0f, -150.0f});
    later.Object().SetActive(false);
    scene.CreateObject("Shower").AddComponent<ShowLater>().target = &later.Object();
    SceneObject& blocker = Element(canvas, "Blocker", {0.0f, 0.0f}, {960.0f, 540.0f});
    blocker.AddComponent<Image>().color.a = 0.0f;  // unseen, yet it takes every press
    blocker.SetActive(false);
    scene.CreateObject("Probe").AddComponent<InputProbe>();
}

struct Outcome {
    int exitCode = 0;    // the script's, as the program reports it
    int loopCode = 0;    // what the runner asked the main loop for
    bool quitAsked = false;
    std::int64_t frames = 0;
    std::vector<std::string> errors;
    std::vector<std::string> infos;
};

struct ScriptWorld {
    HeadlessDriver driver;
    ScriptWorld() {
        Input::Reset();
        driver.OpenBuilt("Screen", BuildScreen);
    }

    InputProbe& Probe() { return *driver.Get<InputProbe>("Probe"); }

    // Runs the script as the program does: until it ends, or for `frames` frames.
    Outcome Run(const std::string& text, std::optional<int> frames = std::nullopt) {
        Outcome out;
        std::string error;
        auto script = InputScript::Parse(text, error);
        EXPECT_TRUE(script) << error;
        if (!script) return out;
        ScopedLogSink sink([&](LogLevel level, std::string_view line) {
            (level >= LogLevel::Warning ? out.errors : out.infos).emplace_back(line);
        });
        MainLoop::ClearQuit();
        ScriptRunner runner(std::move(*script), "test.txt", driver.Scenes(), !frames);
        MainLoop loop(driver.Scenes(), driver.Backend());
        loop.BeforeEachStep([&] { runner.BeforeStep(); });
        loop.AfterEachDraw([&] { runner.AfterDraw(); });
        out.frames = loop.Run(frames ? *frames : 2000);
        out.quitAsked = MainLoop::QuitRequested();
        out.loopCode = MainLoop::ExitCode();
        out.exitCode = runner.Close();
        MainLoop::ClearQuit();
        return out;
    }
};

}  // namespace

TEST(ScriptRunner, PressesAndClicksReachTheInterfaceAndTheGamesInputAsTaps) {
    ScriptWorld w;
    Outcome o = w.Run("expect 待機中\npress 決定\nexpect 押した\n");
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_TRUE(o.errors.empty()) << o.errors.front();
    EXPECT_TRUE(o.quitAsked);  // without a frame limit the run ends with the script
    EXPECT_EQ(o.loopCode, 0);
    EXPECT_EQ(w.Probe().tapped, std::vector<std::int64_t>{1});

    // By the button's object name, and by a click at its centre (canvas origin bottom-left).
    for (const char* script : {"press BtOk\nexpect 押した\n", "click 280 270\nexpect 押した\n"}) {
        w.driver.Get<Text>("Canvas/Info")->text = "待機中";
        EXPECT_EQ(w.Run(script).exitCode, 0) << script;
    }
}

TEST(ScriptRunner, ALastPressThatEndsTheGameStillHolds) {
    ScriptWorld w;
    w.driver.Get<Button>("Canvas/BtOk")->AddListener([] { MainLoop::RequestQuit(0); });
    Outcome o = w.Run("press 決定\n");
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_EQ(w.driver.TextOf("Canvas/Info"), "押した");
    ASSERT_FALSE(o.infos.empty());
    EXPECT_NE(o.infos.back().find("every line held"), std::string::npos) << o.infos.back();
}

TEST(ScriptRunner, AKeyIsPressedForOneFrameAndAHoldLastsItsFrames) {
    ScriptWorld w;
    Outcome o = w.Run("key Up\nhold Right 3\nwait 1\n");
    EXPECT_EQ(o.exitCode, 0);
    const InputProbe& p = w.Probe();
    EXPECT_EQ(p.upPressed, std::vector<std::int64_t>{1});
    EXPECT_TRUE(p.upHeld.empty());  // pressed and released in the same frame
    EXPECT_EQ(p.rightHeld, (std::vector<std::int64_t>{2, 3, 4}));
    EXPECT_EQ(p.rightReleased, std::vector<std::int64_t>{5});
}

TEST(ScriptRunner, WaitsForWhatShowsUpToItsLimitAndAFailureSaysWhereAndWhatWasOnScreen) {
    {
        ScriptWorld w;
        Outcome o = w.Run("waitfor BtOk\nwaitfor 準備完了 20\n");  // a button by name, then a text
        EXPECT_EQ(o.exitCode, 0);
        EXPECT_LE(o.frames, 12);
    }
    ScriptWorld w;
    Outcome o = w.Run("# waits too little\nwaitfor 準備完了 5\nexpect 待機中\n");
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(o.loopCode, 1);
    EXPECT_EQ(o.frames, 6);  // the run ended at the failure
    ASSERT_EQ(o.errors.size(), 1u);
    EXPECT_EQ(o.errors[0],
              "script test.txt:2: waitfor 準備完了 5: no such button or text showed within 5 frames; on screen: "
              "texts \"待機中\", \"決定\", \"無効\"; buttons BtOk \"決定\", BtOff \"無効\" (not enabled)");

    // With a frame limit the game runs on to it; the script's verdict stays.
    ScriptWorld limited;
    o = limited.Run("waitfor 準備完了 5\n", 40);
    EXPECT_EQ(o.frames, 40);
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_FALSE(o.quitAsked);
}

TEST(ScriptRunner, OnlyWhatThePlayerCanSeeAndPressCounts) {
    struct Case {
        std::string line;
        bool blocked;
        std::string error;
    };
    const Case cases[] = {
        {"expect 見えない", false, "no shown text contains it"},   // fully transparent
        {"expect しまった", false, "no shown text contains it"},   // parked off the canvas
        {"press 無効", false, "no shown, enabled button is called that"},
        {"waitfor BtOff 3", false, "no such button or text showed within 3 frames"},
        {"press 決定", true, "Canvas/BtOk cannot be pressed: covered by Canvas/Blocker"},
    };
    for (const Case& c : cases) {
        ScriptWorld w;
        w.driver.Find("Canvas/Blocker")->SetActive(c.blocked);
        Outcome o = w.Run(c.line + "\n");
        EXPECT_EQ(o.exitCode, 1) << c.line;
        ASSERT_EQ(o.errors.size(), 1u) << c.line;
        EXPECT_NE(o.errors[0].find("script test.txt:1: " + c.line + ": " + c.error), std::string::npos) << o.errors[0];
        EXPECT_EQ(w.driver.TextOf("Canvas/Info"), "待機中");
    }
}

TEST(ScriptRunner, AHeadlessShotIsSkippedAndARunThatEndsEarlyFailsTheScript) {
    ScriptWorld w;
    Outcome o = w.Run("shot never.png\nexpect 待機中\n");
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_TRUE(o.errors.empty());
    ASSERT_FALSE(o.infos.empty());
    EXPECT_EQ(o.infos[0], "script test.txt:1: no window in a headless run, so no picture for never.png");

    o = w.Run("wait 2\nwait 10\n", 5);
    EXPECT_EQ(o.exitCode, 1);
    ASSERT_EQ(o.errors.size(), 1u);
    EXPECT_EQ(o.errors[0].rfind("script test.txt:2: wait 10: the run ended before this line was done; on screen: ", 0), 0u)
        << o.errors[0];
}

TEST(ScreenReader, FindsTheTopmostButtonAndSumsUpTheScreenShortly) {
    HeadlessDriver driver;
    driver.OpenBuilt("Two", [](Scene& scene) {
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        MakeButton(canvas, "Under", "決定", {0.0f, 0.0f});
        MakeButton(canvas, "Over", "決定", {0.0f, 0.0f});
        Label(canvas, "Long", "とても長い文章です。\n二行目もまだまだ続いて、終わりが見えません。");
        for (int i = 0; i < 8; ++i) Label(canvas, "Many", std::to_string(i), {0.0f, -100.0f});
    });
    EXPECT_EQ(&driver.Screen().FindButton("決定")->Object(), driver.Find("Canvas/Over"));
    driver.Find("Canvas/Over")->SetAsFirstSibling();
    EXPECT_EQ(&driver.Screen().FindButton("決定")->Object(), driver.Find("Canvas/Under"));
    EXPECT_EQ(driver.Screen().Summary(),
              "texts \"決定\", \"決定\", \"とても長い文章です。 二行目もまだまだ続いて、終…\", \"0\", \"1\", \"2\", \"3\", "
              "\"4\", +3 more; buttons Over \"決定\", Under \"決定\"");
}
