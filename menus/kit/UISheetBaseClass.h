// Base of the slide-in sheets of the how-to and encyclopedia scenes: created hidden at
// (0, -600), shown at (0, 0) by Call, hidden again by Close, and switched off (CLOSED) on its
// 46th hidden frame. Each sheet fills the four hooks.
#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

enum class SheetState { CLOSED = 0, HIDE = 1, MAIN = 2, WAIT = 3 };

class UISheetBaseClass : public engine::Component {
public:
    // Hidden frames a sheet stays switched on; it goes off (CLOSED) on the next one.
    static constexpr int kHiddenFrames = 45;
    static constexpr glm::vec2 kShown{0.0f, 0.0f};
    static constexpr glm::vec2 kParked{0.0f, -600.0f};

    // Object on, MAIN at (0, 0), the hidden count back to 0, then OnCall.
    void Call();
    // HIDE at (0, -600), the hidden count back to 0, then OnClose; the object stays on
    // until the 46th hidden frame.
    void Close();
    SheetState State() const { return state; }

protected:
    SheetState state = SheetState::HIDE;
    int hideCount = 0;
    engine::RectTransform* rect = nullptr;

    virtual void OnCall() = 0;
    virtual void OnClose() = 0;
    virtual void Prepare() = 0;
    virtual void UpdatePlus() = 0;

    // HIDE at (0, -600); Prepare; per frame, the hidden count in HIDE, else UpdatePlus.
    // A sheet that overrides one of them calls the base's first.
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Place(glm::vec2 at);
};
