// Running an input script.
#include "engine/script/ScriptRunner.h"

#include <utility>

#include "engine/core/Backend.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/script/ScreenReader.h"
#include "engine/ui/Button.h"

namespace engine {

namespace {
// No active back end counts as having no window.
bool Windowed() {
    const Backend* b = Backend::Active();
    return b && !b->IsHeadless();
}
}  // namespace

ScriptRunner::ScriptRunner(InputScript script, std::string name, SceneManager& scenes, bool endWithScript)
    : script_(std::move(script)), name_(std::move(name)), scenes_(scenes), endWithScript_(endWithScript) {}

// The frame count has to start at 0 for each line: hold takes 0 as the sign to press its key, and
// the waits measure from it.
void ScriptRunner::Next() {
    ++index_;
    framesOnLine_ = 0;
}

// Leaves the index on the failing line. The failed flag then stops BeforeStep and AfterDraw from
// doing more, and makes Close return 1 even when the game goes on.
void ScriptRunner::Fail(const std::string& what) {
    const ScriptLine& line = Current();
    Log::Error(Where(line) + line.text + ": " + what +
               "; on screen: " + ScreenReader(scenes_).Summary());
    failed_ = true;
    if (endWithScript_) MainLoop::RequestQuit(1);
}

// Expect is met by a visible text alone, waitfor also by an enabled button. A text matches on a
// part of it, a button on its whole name or caption.
bool ScriptRunner::Holds(const ScriptLine& line) const {
    const ScreenReader screen(scenes_);
    if (screen.FindText(line.name)) return true;
    return line.action == ScriptAction::WaitFor && screen.FindButton(line.name);
}

void ScriptRunner::Tap(glm::vec2 point) {
    // Down and up in one step: the interface routes both edges in this frame, as a tap.
    Input::SetPointer(true, point);
    Input::SetPointer(false, point);
}

std::string ScriptRunner::Where(const ScriptLine& line) const {
    return "script " + name_ + ":" + std::to_string(line.number) + ": ";
}

// The second half of a shot: RunLine asks for it, and the picture is saved here once the frame is
// drawn.
void ScriptRunner::AfterDraw() {
    if (!shotWaiting_ || failed_) return;
    // Cleared before saving, so a picture that cannot be written is not tried again on the next
    // frame.
    shotWaiting_ = false;
    const ScriptLine& line = Current();
    if (!RenderDevice::Current().SaveScreenshot(line.name)) {
        Fail("the picture could not be written");
        return;
    }
    Log::Info(Where(line) + "picture written to " + line.name);
    // Moves on only after saving, because Fail reports the current line.
    Next();
    TellIfDone();
}

// Runs lines until one needs the frame to go by. Two waitfor lines that already hold pass in the
// same frame, while two key lines take a frame each.
void ScriptRunner::BeforeStep() {
    // A last line that ends the game in its own frame is still told done.
    while (!failed_ && !shotWaiting_ && index_ < script_.Lines().size() && RunLine()) {
    }
    TellIfDone();
}

// Returns true when the next line may run in this same frame, false when the frame must go on
// first or the line failed. A line that is not done stays current and is called again next frame.
bool ScriptRunner::RunLine() {
    const ScriptLine& line = Current();
    switch (line.action) {
        case ScriptAction::Key:
            Input::SetKey(line.key, true);
            Input::SetKey(line.key, false);
            Next();
            return false;
        case ScriptAction::Hold:
            // "hold Up 3" presses on the first call and lets three frames pass; the fourth call
            // releases the key and goes straight on to the next line.
            if (framesOnLine_ == 0) Input::SetKey(line.key, true);
            if (framesOnLine_ < line.frames) {
                ++framesOnLine_;
                return false;
            }
            Input::SetKey(line.key, false);
            Next();
            return true;
        case ScriptAction::Click:
            Tap(line.point);
            Next();
            return false;
        case ScriptAction::Press: {
            Button* button = ScreenReader(scenes_).FindButton(line.name);
            if (!button) {
                Fail("no shown, enabled button is called that");
                return false;
            }
            glm::vec2 point{0.0f};
            // Tested before the tap, which would otherwise land on whatever covers the button. The
            // call also fills in the centre to tap.
            if (std::string problem = ScreenReader::PressProblem(scenes_, button->Object(), &point); !problem.empty()) {
                Fail(button->Object().Path() + " cannot be pressed: " + problem);
                return false;
            }
            Tap(point);
            Next();
            return false;
        }
        case ScriptAction::Wait:
            // "wait 2" uses up two frames and goes on in the third call; "wait 0" goes on at once.
            if (framesOnLine_ < line.frames) {
                ++framesOnLine_;
                return false;
            }
            Next();
            return true;
        case ScriptAction::WaitFor:
        case ScriptAction::Expect:
            // Looks before checking the limit, so 0 frames still gives one look and 2 frames gives
            // three.
            if (Holds(line)) {
                Next();
                return true;
            }
            if (framesOnLine_ >= line.frames) {
                const bool waitFor = line.action == ScriptAction::WaitFor;
                const std::string within = " within " + std::to_string(line.frames) + " frames";
                if (line.frames == 0) Fail(waitFor ? "no such button or text is shown" : "no shown text contains it");
                else Fail(waitFor ? "no such button or text showed" + within : "no shown text contained it" + within);
                return false;
            }
            ++framesOnLine_;
            return false;
        case ScriptAction::Shot:
            if (Windowed()) {
                // Pictures are read back from the screen from the first shot on.
                RenderDevice::Current().KeepFrames(true);
                // The line stays current, and this flag keeps BeforeStep from running any line
                // until AfterDraw has saved the picture.
                shotWaiting_ = true;
                return false;
            }
            // Without a window a shot is noted and passed over, not failed, so the same script can
            // run headless.
            Log::Info(Where(line) + "no window in a headless run, so no picture for " + line.name);
            Next();
            return true;
    }
    return false;
}

// Reached from both BeforeStep and AfterDraw, so the flag keeps the message and the quit request
// to one time.
void ScriptRunner::TellIfDone() {
    if (!Finished() || toldDone_) return;
    toldDone_ = true;
    Log::Info("script " + name_ + ": every line held, by frame " + std::to_string(scenes_.GetClock().FrameCount()));
    if (endWithScript_) MainLoop::RequestQuit(0);
}

// Gives the result of the run: 0 when all lines are done, otherwise 1. A script cut short is
// logged here and marked failed, so a second call returns 1 without logging again.
int ScriptRunner::Close() {
    if (failed_) return 1;
    if (Finished()) return 0;
    const ScriptLine& line = Current();
    Log::Error(Where(line) + line.text +
               ": the run ended before this line was done; on screen: " + ScreenReader(scenes_).Summary());
    failed_ = true;
    return 1;
}

}  // namespace engine
