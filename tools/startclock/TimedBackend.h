// A back end that passes everything to the real one and notes the moment the first frame
// of a chosen scene has been drawn and shown; the main loop ends after that frame.
#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Backend.h"

class TimedBackend : public engine::Backend {
public:
    using Clock = std::chrono::steady_clock;

    TimedBackend(engine::Backend& inner, std::string scene) : inner_(inner), scene_(std::move(scene)) {}

    // Ends the main loop once the scene has been shown.
    bool PollEvents() override { return !shown_ && inner_.PollEvents(); }
    void Draw(engine::SceneManager& scenes) override;
    void Present() override;
    bool IsHeadless() const override { return inner_.IsHeadless(); }
    bool KeepsRealTime() const override { return inner_.KeepsRealTime(); }
    int ScreenWidth() const override { return inner_.ScreenWidth(); }
    int ScreenHeight() const override { return inner_.ScreenHeight(); }

    // When the first frame of the scene was shown, none before.
    std::optional<Clock::time_point> Shown() const { return shown_; }

private:
    engine::Backend& inner_;
    std::string scene_;
    bool drawingScene_ = false;
    std::optional<Clock::time_point> shown_;
};
