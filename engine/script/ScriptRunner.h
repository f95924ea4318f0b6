// Runs an input script against the running game, frame by frame. Called before every fixed
// step (MainLoop::BeforeEachStep), it feeds that step's input the way a player's arrives:
// keys through Input, taps as pointer presses at canvas points, routed by the interface as
// any other. Conditions are read off the screen as the last step left it (ScreenReader).
//
// A key, click or press takes one frame; a hold as many frames as it holds; a wait its
// frames; waitfor and expect pass at once when they hold, or wait frame by frame up to their
// limit; a shot waits for the next frame drawn (headless, it is skipped). A line that fails
// is logged once with what was on screen, and the script stops.
#pragma once
#include <cstdint>
#include <string>

#include "engine/script/InputScript.h"

namespace engine {

class SceneManager;

class ScriptRunner {
public:
    // `name` is how the log calls the script (its file). With `endWithScript` the runner
    // asks the main loop to end after the last line, with exit code 0, or at once after a
    // line that failed, with exit code 1.
    ScriptRunner(InputScript script, std::string name, SceneManager& scenes, bool endWithScript);

    // Runs the script up to the next line that needs a frame to pass.
    void BeforeStep();
    // Keeps the picture a shot line waits for (MainLoop::AfterEachDraw).
    void AfterDraw();

    bool Finished() const { return index_ >= script_.Lines().size() && !failed_; }
    // The program's exit code for the script once the run has ended: 0 when every line
    // held, else 1. A script the run ended before it finished is logged as failed.
    int Close();

private:
    const ScriptLine& Current() const { return script_.Lines()[index_]; }
    // Runs the current line's part of this step; true when the next line may follow in
    // the same step, false when this step must pass first.
    bool RunLine();
    void Next();
    void Fail(const std::string& what);
    // Whether a waiting line holds now: a shown button or a text for waitfor, a text for expect.
    bool Holds(const ScriptLine& line) const;
    void Tap(glm::vec2 point);
    std::string Where(const ScriptLine& line) const;
    // Logs the end of the script once, and ends the run when asked to.
    void TellIfDone();

    InputScript script_;
    std::string name_;
    SceneManager& scenes_;
    bool endWithScript_;
    std::size_t index_ = 0;
    int framesOnLine_ = 0;  // frames that passed on the current line
    bool failed_ = false;
    bool shotWaiting_ = false;  // a shot line waits for the next frame drawn
    bool toldDone_ = false;
};

}  // namespace engine
