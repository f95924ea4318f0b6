// The game's executable: reads the command line, the input script and the settings,
// registers the scenes, opens the first one and runs the main loop.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <random>

#include "app/CommandLine.h"
#include "app/GameScenes.h"
#include "app/GameWindow.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderDevice.h"
#include "engine/res/Resources.h"
#include "engine/script/InputScript.h"
#include "engine/script/ScriptRunner.h"

namespace {
int Run(const CommandLine& options) {
    // A script is read whole before anything opens, so a malformed line stops nothing half-way.
    std::optional<engine::InputScript> script;
    if (!options.input.empty()) {
        std::string error;
        script = engine::InputScript::Load(options.input, error);
        if (!script) {
            std::cerr << "torminaz: " << error << "\n";
            return 2;
        }
    }
    // A player's terminal shows only what went wrong; a script's run and --verbose show the
    // scene and state changes too.
    engine::Log::SetMinimumLevel(options.verbose || script ? engine::LogLevel::Info : engine::LogLevel::Warning);

    const std::string settingsFile =
        options.SettingsPath(std::getenv("TORMINAZ_SETTINGS"), TORMINAZ_CONFIG_DIR "/settings.json");
    if (!engine::Settings::Current().LoadFile(settingsFile)) return 1;

    std::uint64_t seed = 0;
    if (options.seed) {
        seed = *options.seed;
    } else {
        std::random_device device;
        seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }
    engine::Random::Rules().Seed(seed);
    engine::Random::Flavour().Seed(seed ^ 0x9e3779b97f4a7c15ull);

    if (!options.dataDir.empty()) engine::Platform::SetPersistentDataPath(options.dataDir);
    engine::Resources::Current().SetRoots({TORMINAZ_BUILD_ASSETS, TORMINAZ_SOURCE_ASSETS});

    std::unique_ptr<engine::Backend> backend;
    if (options.headless) {
        auto headless = std::make_unique<engine::HeadlessBackend>();
        // Left to run on its own it keeps real time; counted frames and scripts go as fast as
        // they can, for the tests.
        headless->KeepRealTime(!options.frames && !script);
        backend = std::move(headless);
    } else {
        backend = engine::CreateSdlBackend(GameWindowOptions());  // says why when it cannot
        if (!backend) return 1;
    }

    engine::SceneManager scenes;
    const std::string first = GameScenes::RegisterAll(scenes, options.demo);
    if (!scenes.LoadScene(first)) return 1;
    if (!options.screenshot.empty()) engine::RenderDevice::Current().KeepFrames(true);
    engine::MainLoop loop(scenes, *backend);
    std::unique_ptr<engine::ScriptRunner> runner;
    if (script) {
        // Without --frames the run ends with the script; with it, at that frame.
        runner = std::make_unique<engine::ScriptRunner>(std::move(*script), options.input, scenes, !options.frames);
        loop.BeforeEachStep([&runner] { runner->BeforeStep(); });
        loop.AfterEachDraw([&runner] { runner->AfterDraw(); });
    }
    loop.Run(options.frames);
    if (!options.screenshot.empty() && !engine::RenderDevice::Current().SaveScreenshot(options.screenshot)) return 1;
    // A game that stopped on its own failure says so itself; the script's verdict is then moot.
    if (engine::MainLoop::ExitCode() != 0) return engine::MainLoop::ExitCode();
    return runner ? runner->Close() : 0;
}
}  // namespace

int main(int argc, char** argv) {
    CommandLine options;
    const std::string error = options.Parse(argc, argv);
    if (!error.empty()) {
        std::cerr << "torminaz: " << error << "\n" << "Try --help for the options.\n";
        return 2;
    }
    if (options.help) {
        std::cout << CommandLine::Usage("torminaz");
        return 0;
    }
    try {
        return Run(options);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("stopped: ") + e.what());
        return 1;
    }
}
