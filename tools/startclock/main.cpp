// startclock [scene] [runs]: starts the game afresh `runs` times (5 by default), each time
// in a new process, and prints how many milliseconds passed from the start of the process
// (just before it is executed) to the first drawn frame of the scene ("TitleScene").
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/GameWindow.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/res/Resources.h"
#include "TimedBackend.h"
#include "tools/clockrun/FreshRun.h"

namespace {
constexpr const char* kStartVariable = "STARTCLOCK_T0_NS";
constexpr std::int64_t kFrameLimit = 600;

using clockrun::NowNs;

// The measured run, in the freshly executed process: the game as the executable starts it.
int Measure(const std::string& scene, std::int64_t startNs) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    if (!engine::Settings::Current().LoadFile(TORMINAZ_CONFIG_DIR "/settings.json")) return 1;
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("startclock-" + std::to_string(getpid()));
    engine::Platform::SetPersistentDataPath(data);
    engine::Resources::Current().SetRoots({TORMINAZ_BUILD_ASSETS, TORMINAZ_SOURCE_ASSETS});
    const std::int64_t mainNs = NowNs();
    auto window = engine::CreateSdlBackend(GameWindowOptions());
    if (!window) return 1;
    const std::int64_t windowNs = NowNs();
    TimedBackend timed(*window, scene);
    engine::SceneManager scenes;
    if (!scenes.LoadScene(GameScenes::RegisterAll(scenes))) return 1;
    const std::int64_t firstSceneNs = NowNs();
    // The game's own loop, paced as in play; it ends once the scene has been shown.
    engine::MainLoop(scenes, timed).Run(kFrameLimit);
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    if (!timed.Shown()) return 1;
    const std::int64_t shownNs = std::chrono::duration_cast<std::chrono::nanoseconds>(timed.Shown()->time_since_epoch()).count();
    auto ms = [](std::int64_t a, std::int64_t b) { return static_cast<double>(b - a) / 1e6; };
    std::printf("%.1f %.1f %.1f %.1f %.1f\n", ms(startNs, shownNs), ms(startNs, mainNs), ms(mainNs, windowNs),
                ms(windowNs, firstSceneNs), ms(firstSceneNs, shownNs));
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    const std::string scene = argc > 1 ? argv[1] : "TitleScene";
    if (const char* t0 = std::getenv(kStartVariable)) return Measure(scene, std::atoll(t0));

    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const std::optional<std::string> out = clockrun::RunFresh(argv, kStartVariable);
        if (!out) {
            std::fprintf(stderr, "startclock: run %d did not reach %s\n", i + 1, scene.c_str());
            return 1;
        }
        double total = 0, toMain = 0, window = 0, firstScene = 0, frames = 0;
        if (std::sscanf(out->c_str(), "%lf %lf %lf %lf %lf", &total, &toMain, &window, &firstScene, &frames) != 5) return 1;
        times.push_back(total);
        std::printf("run %d: %.1f ms (to main %.1f, window %.1f, first scene built %.1f, frames until shown %.1f)\n", i + 1,
                    total, toMain, window, firstScene, frames);
    }
    std::sort(times.begin(), times.end());
    std::printf("%s first drawn after %.1f ms (median of %d runs, %.1f to %.1f)\n", scene.c_str(), times[times.size() / 2],
                runs, times.front(), times.back());
    return 0;
}
