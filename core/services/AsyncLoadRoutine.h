// The step-wise load of the loading scene's target: the first step starts loading the
// scene named by the master game data in the background with activation held back; each
// step then waits until the load reports 0.9 (loaded, waiting to activate) and allows it.
// Its steps are the loading scene's states in the log: START, WAITING, DONE.
#pragma once
#include "engine/core/Routine.h"

class LoadSceneMaster;

class AsyncLoadRoutine : public engine::Routine {
public:
    explicit AsyncLoadRoutine(LoadSceneMaster& master) : master_(master) {}

    bool Step() override;
    // 0 before the first step, 1 while waiting, 2 once finished.
    int StepNumber() const { return step_; }

private:
    // Moves to the step, logging the change as the loading scene's state.
    void SetStep(int next);

    LoadSceneMaster& master_;
    int step_ = 0;
};
