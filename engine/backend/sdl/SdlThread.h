// A thread of its own for one piece of work that calls SDL: it frees SDL's per-thread data
// (its error text) when the work ends, which SDL does only for threads it made itself, and
// it is waited for at the latest when destroyed.
#pragma once
#include <atomic>
#include <functional>
#include <thread>

namespace engine {

class SdlThread {
public:
    SdlThread() = default;
    // Starts the work at once.
    explicit SdlThread(std::function<void()> work) { Start(std::move(work)); }
    ~SdlThread() { Wait(); }
    SdlThread(const SdlThread&) = delete;
    SdlThread& operator=(const SdlThread&) = delete;

    // Starts the work, unless some was started before.
    void Start(std::function<void()> work);
    // Whether work was started and has ended; never waits.
    bool Done() const { return done_.load(std::memory_order_acquire); }
    // Waits for the work to end; false when there was none to wait for (none started, or
    // already waited for).
    bool Wait();

private:
    std::thread thread_;
    std::atomic<bool> done_{false};
};

}  // namespace engine
