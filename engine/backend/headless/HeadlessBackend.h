// The back end without window or sound device: frames run as fast as they can unless it is
// asked to keep real time (a player's headless run), nothing is drawn (the default render
// and sound devices stay in use), and the screen has a fixed size that tests may change:
// the reference canvas's unless given.
#pragma once
#include <cstdint>

#include "engine/backend/common/BackendWiring.h"
#include "engine/core/Backend.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(int width = static_cast<int>(Canvas::kWidth), int height = static_cast<int>(Canvas::kHeight))
        : width_(width), height_(height) {}

    bool PollEvents() override {
        BackendWiring::BeginStep();
        return !quitAsked_;
    }
    void Draw(SceneManager&) override { ++framesDrawn_; }
    void Present() override { Input::EndFrame(); }
    bool IsHeadless() const override { return true; }
    bool KeepsRealTime() const override { return realTime_; }
    // Paces the main loop at one step per 1/60 s of the wall clock, sleeping in between.
    void KeepRealTime(bool keep) { realTime_ = keep; }
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }

    void SetScreenSize(int width, int height) { width_ = width; height_ = height; }
    // Makes the next poll report that the platform asks to quit.
    void AskQuit() { quitAsked_ = true; }
    std::int64_t FramesDrawn() const { return framesDrawn_; }

private:
    BackendWiring wiring_;
    int width_;
    int height_;
    bool quitAsked_ = false;
    bool realTime_ = false;
    std::int64_t framesDrawn_ = 0;
};

}  // namespace engine
