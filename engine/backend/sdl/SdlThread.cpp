/*
 * Runs the work, then SDL's cleanup, then a release store, so a caller that sees Done() true also
 * sees the work's writes.
 */
#include "engine/backend/sdl/SdlThread.h"

#include <utility>

#include <SDL2/SDL_thread.h>

namespace engine {

void SdlThread::Start(std::function<void()> work) {
    if (thread_.joinable() || Done()) return;
    thread_ = std::thread([this, work = std::move(work)] {
        work();
        SDL_TLSCleanup();
        done_.store(true, std::memory_order_release);
    });
}

bool SdlThread::Wait() {
    if (!thread_.joinable()) return false;
    thread_.join();
    return true;
}

}  // namespace engine
