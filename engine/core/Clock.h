// The frame clock: the game advances in fixed steps of 1/60 s whatever the display rate, so
// elapsed time and frame counts always agree.
#pragma once
#include <cstdint>

namespace engine {

class Clock {
public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr float kFixedStep = 1.0f / kStepsPerSecond;

    // Frames begun so far; 1 during the first frame.
    std::int64_t FrameCount() const { return frame_; }
    // Seconds of game time at the end of the current frame (FrameCount / 60).
    double Time() const { return static_cast<double>(frame_) / kStepsPerSecond; }
    // Seconds since the last frame: always the fixed step.
    float DeltaTime() const { return kFixedStep; }

    void Advance() { ++frame_; }

private:
    std::int64_t frame_ = 0;
};

}  // namespace engine
