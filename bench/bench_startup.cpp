// Start-up of the game without a window: the loading scene with the managers that live for
// the whole run (tables, cipher, player state, sound clips), through to the title.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <unistd.h>

#include "scenes/loading/LoadingScene.h"
#include "scenes/placeholder/PlaceholderScene.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/res/Resources.h"

// Each pass builds a new scene manager and steps it from the loading scene until the title is
// active. The manager's destruction at the end of a pass is timed too, while backend, settings and
// data folder are shared by all passes.
static void BM_LoadingSceneToTitle(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    engine::Settings::Current().LoadFile(TORMINAZ_CONFIG_DIR "/settings.json");
    engine::Resources::Current().SetRoots({TORMINAZ_BUILD_ASSETS, TORMINAZ_SOURCE_ASSETS});
    // The process id keeps the folders of runs going on at the same time apart.
    const auto data = std::filesystem::temp_directory_path() / ("torminaz-bench-start-" + std::to_string(getpid()));
    engine::Platform::SetPersistentDataPath(data);
    engine::HeadlessBackend backend;
    engine::Backend::SetActive(&backend);
    for (auto _ : state) {
        engine::SceneManager scenes;
        scenes.Register(LoadingScene::kName, LoadingScene::Build);
        // The loop below waits for exactly this name and has no frame limit, so a different name
        // here would keep it running forever.
        scenes.Register("TitleScene", PlaceholderScene::Build);
        scenes.LoadScene(LoadingScene::kName);
        engine::MainLoop loop(scenes, backend);
        while (scenes.ActiveScene()->Name() != "TitleScene") loop.Run(1);
        benchmark::DoNotOptimize(scenes.ActiveScene());
    }
    // The backend is a local object, so its pointer must be withdrawn before the function returns.
    engine::Backend::SetActive(nullptr);
    std::error_code ec;
    // With the error code, a folder that cannot be removed is ignored instead of throwing.
    std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_LoadingSceneToTitle)->Unit(benchmark::kMillisecond);
