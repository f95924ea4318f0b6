#include "engine/core/MainLoop.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/Backend.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
std::atomic<bool> g_quit{false};
std::atomic<int> g_exitCode{0};
// At most this many fixed steps catch up per drawn frame after a stall.
constexpr int kMaxCatchUpSteps = 5;
// At most this many frames in a row (half a second's worth) skip the wait while a scene
// loads in the background, so that a load its owner holds back is paced again.
constexpr int kMaxUnpacedLoadFrames = 30;
}  // namespace

void MainLoop::RequestQuit(int exitCode) {
    int none = 0;
    if (exitCode != 0) g_exitCode.compare_exchange_strong(none, exitCode);
    g_quit = true;
}
int MainLoop::ExitCode() { return g_exitCode; }
bool MainLoop::QuitRequested() { return g_quit; }
void MainLoop::ClearQuit() {
    g_quit = false;
    g_exitCode = 0;
}

std::int64_t MainLoop::Run(std::optional<std::int64_t> frames) {
    using clock = std::chrono::steady_clock;
    const auto step = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(Clock::kFixedStep));
    Backend* previous = Backend::SetActive(&backend_);
    std::int64_t ran = 0;
    auto next = clock::now();
    int unpacedLoadFrames = 0;
    bool running = true;
    while (running && (!frames || ran < *frames) && !QuitRequested()) {
        int steps = 1;
        bool untilLoaded = false;
        if (!scenes_.IsLoadingInBackground()) unpacedLoadFrames = 0;
        if (backend_.KeepsRealTime()) {
            const auto now = clock::now();
            if (scenes_.IsLoadingInBackground() && unpacedLoadFrames < kMaxUnpacedLoadFrames) {
                // The frames of a scene that waits for the next one to load in the background
                // only carry the load: like steps catching up, they run at once, drawn once
                // the load is in (or every few steps), so the next scene shows as soon as it
                // is ready. The pace starts afresh from there.
                untilLoaded = true;
                steps = kMaxCatchUpSteps;
                next = now + step;
            } else {
                if (now < next) {
                    std::this_thread::sleep_until(next);
                    continue;
                }
                steps = static_cast<int>((now - next) / step) + 1;
                if (steps > kMaxCatchUpSteps) {
                    steps = kMaxCatchUpSteps;
                    next = now;
                }
                next += step * steps;
            }
        }
        for (int i = 0; i < steps && (!frames || ran < *frames); ++i) {
            if (!backend_.PollEvents()) {
                running = false;
                break;
            }
            if (beforeStep_) beforeStep_();
            scenes_.RunFrame();
            ++ran;
            if (QuitRequested()) break;
            if (untilLoaded && (++unpacedLoadFrames >= kMaxUnpacedLoadFrames || !scenes_.IsLoadingInBackground())) break;
        }
        if (!running) break;
        backend_.Draw(scenes_);
        if (afterDraw_) afterDraw_();
        backend_.Present();
    }
    Backend::SetActive(previous);
    return ran;
}

}  // namespace engine
