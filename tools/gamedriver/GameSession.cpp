// Starting and stepping the game in this process.
#include "tools/gamedriver/GameSession.h"

#include <utility>

#include "app/GameScenes.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/res/Resources.h"

// Builds a headless game in this process and advances it one frame per call. Start first sets what
// the engine reaches through static accessors (log level, settings, random streams, folders), then
// creates the back end, the scenes and the loop that runs on both. Start must succeed before
// BeforeEachStep or Step is called, because both work through the loop that it creates last.
// Scenes likewise needs the scene manager from Start.
GameSession::GameSession(Options options) : options_(std::move(options)) {}

GameSession::~GameSession() {
    // The scenes go before the back end they drew through.
    loop_.reset();
    scenes_.reset();
    backend_.reset();
}

std::string GameSession::Start() {
    engine::Log::SetMinimumLevel(options_.quiet ? engine::LogLevel::Error : engine::LogLevel::Info);
    const std::string settings = options_.settingsFile.empty() ? std::string(TORMINAZ_CONFIG_DIR "/settings.json")
                                                               : options_.settingsFile;
    if (!engine::Settings::Current().LoadFile(settings)) return "the settings file " + settings + " could not be read";
    engine::Random::Rules().Seed(options_.seed);
    // XOR with a nonzero constant changes the value, so the two streams get different seeds for
    // every option, and the same option still gives the same pair.
    engine::Random::Flavour().Seed(options_.seed ^ 0x9e3779b97f4a7c15ull);
    if (!options_.dataDir.empty()) engine::Platform::SetPersistentDataPath(options_.dataDir);
    engine::Resources::Current().SetRoots({TORMINAZ_BUILD_ASSETS, TORMINAZ_SOURCE_ASSETS});

    backend_ = std::make_unique<engine::HeadlessBackend>();
    backend_->KeepRealTime(false);
    scenes_ = std::make_unique<engine::SceneManager>();
    const std::string first = GameScenes::RegisterAll(*scenes_);
    if (!scenes_->LoadScene(first)) return "the first scene " + first + " could not be opened";
    loop_ = std::make_unique<engine::MainLoop>(*scenes_, *backend_);
    return {};
}

void GameSession::BeforeEachStep(std::function<void()> hook) { loop_->BeforeEachStep(std::move(hook)); }

bool GameSession::Step() {
    // Quitting is tested on both sides of the frame: the frame that asks to quit is counted but
    // returns false, and a later call runs nothing.
    if (engine::MainLoop::QuitRequested()) return false;
    loop_->Run(1);
    ++frames_;
    return !engine::MainLoop::QuitRequested();
}

int GameSession::ExitCode() { return engine::MainLoop::ExitCode(); }
