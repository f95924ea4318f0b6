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
    static constexpr int kHiddenFrames = 45;

    void Call();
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

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};
