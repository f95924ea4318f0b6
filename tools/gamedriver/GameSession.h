// The whole game in this process, as the program starts it (settings, seeds, data folder,
// scenes, the loading scene first), on the headless back end, run one frame at a time. A
// tool's player acts in the hook before each step, where a script's input would arrive.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class HeadlessBackend;
class MainLoop;
class SceneManager;
}  // namespace engine

class GameSession {
public:
    struct Options {
        std::string dataDir;       // the save folder; created by the game when missing
        std::uint64_t seed = 1;    // the rules' and the flavour's random streams
        std::string settingsFile;  // empty: the shipped settings
        bool quiet = true;         // only errors in the log
    };

    explicit GameSession(Options options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Loads the settings and opens the first scene; empty on success, else why not.
    std::string Start();
    // Called before every step, once that step's input may be fed (Hands).
    void BeforeEachStep(std::function<void()> hook);
    // Runs one frame; false once the game has asked to quit.
    bool Step();

    engine::SceneManager& Scenes() { return *scenes_; }
    std::int64_t Frames() const { return frames_; }
    // The exit code the game asked for when it quit (0 while it runs).
    static int ExitCode();

private:
    Options options_;
    std::unique_ptr<engine::HeadlessBackend> backend_;
    std::unique_ptr<engine::SceneManager> scenes_;
    std::unique_ptr<engine::MainLoop> loop_;
    std::int64_t frames_ = 0;
};
