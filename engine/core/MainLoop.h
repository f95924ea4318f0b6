// The main loop: polls the back end, runs one fixed step of the scenes, draws and presents,
// until the platform or the game asks to quit or a frame limit is reached.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class Backend;
class SceneManager;

class MainLoop {
public:
    MainLoop(SceneManager& scenes, Backend& backend) : scenes_(scenes), backend_(backend) {}

    // Runs until quit, or `frames` frames when given. Returns the number of frames run.
    std::int64_t Run(std::optional<std::int64_t> frames = std::nullopt);

    // Called before every fixed step, once the back end has taken that step's input and
    // before the scenes run it: where input of one's own joins the player's (a script).
    void BeforeEachStep(std::function<void()> hook) { beforeStep_ = std::move(hook); }
    // Called after every frame drawn, before it is presented (a picture of it can be kept).
    void AfterEachDraw(std::function<void()> hook) { afterDraw_ = std::move(hook); }

    // Asks the running loop to end after the current frame (the game's quit command). A
    // non-zero exit code says the program stops on a failure; the first one asked for stays.
    static void RequestQuit(int exitCode = 0);
    static int ExitCode();
    static bool QuitRequested();
    static void ClearQuit();

private:
    SceneManager& scenes_;
    Backend& backend_;
    std::function<void()> beforeStep_;
    std::function<void()> afterDraw_;
};

}  // namespace engine
