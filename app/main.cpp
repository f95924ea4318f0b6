// The game's executable: reads the command line and the settings, registers the scenes,
// opens the first one and runs the main loop.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <random>

#include "app/CommandLine.h"
#include "app/GameScenes.h"
#include "app/InterfaceFont.h"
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

namespace {
int Run(const CommandLine& options) {
    const std::string settingsFile =
        options.SettingsPath(std::getenv("TORMINAZ_SETTINGS"), TORMINAZ_CONFIG_DIR "/settings.json");
    if (!engine::Settings::Current().LoadFile(settingsFile)) {
        std::cerr << "torminaz: cannot start without settings (" << settingsFile << ")\n";
        return 1;
    }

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
        backend = std::make_unique<engine::HeadlessBackend>();
    } else {
        engine::BackendOptions backendOptions;
        backendOptions.title = "トルミナズ";
        backendOptions.width = 1280;
        backendOptions.height = 720;
        backendOptions.font = kInterfaceFont;
        backend = engine::CreateSdlBackend(backendOptions);
        if (!backend) {
            std::cerr << "torminaz: cannot open the game window\n";
            return 1;
        }
    }

    engine::SceneManager scenes;
    const std::string first = GameScenes::RegisterAll(scenes, options.demo);
    if (!scenes.LoadScene(first)) return 1;
    if (!options.screenshot.empty()) engine::RenderDevice::Current().KeepFrames(true);
    engine::MainLoop(scenes, *backend).Run(options.frames);
    if (!options.screenshot.empty() && !engine::RenderDevice::Current().SaveScreenshot(options.screenshot)) return 1;
    return engine::MainLoop::ExitCode();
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
