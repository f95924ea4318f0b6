// A step-wise routine: the engine runs its first step when it is started and resumes it once
// per frame after the per-frame steps, until a step reports that it has finished. A routine
// belongs to a component and ends with it (or when the component's object goes inactive).
#pragma once
#include <functional>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

class Routine : public Trackable {
public:
    // Runs one step; returns true to be resumed next frame, false when finished.
    virtual bool Step() = 0;
};

// A routine whose steps are calls of a function.
class FunctionRoutine : public Routine {
public:
    explicit FunctionRoutine(std::function<bool()> step) : step_(std::move(step)) {}
    bool Step() override { return step_ ? step_() : false; }

private:
    std::function<bool()> step_;
};

}  // namespace engine
