// The step-wise load of the loading scene's target: the first step starts loading the
// scene named by the master game data in the background with activation held back; each
// step then waits until the load reports 0.9 (loaded, waiting to activate) and allows it.
// Its steps are the loading scene's states in the log: START, WAITING, DONE.
#pragma once
#include <string_view>

#include "engine/core/Routine.h"

class LoadSceneMaster;

enum class LoadStep { START, WAITING, DONE };
inline std::string_view StateName(LoadStep s) {
    return s == LoadStep::START ? "START" : s == LoadStep::WAITING ? "WAITING" : "DONE";
}

class AsyncLoadRoutine : public engine::Routine {
public:
    explicit AsyncLoadRoutine(LoadSceneMaster& master) : master_(master) {}

    bool Step() override;

private:
    // Moves to the step, logging the change as the loading scene's state.
    void SetStep(LoadStep next);

    LoadSceneMaster& master_;
    LoadStep step_ = LoadStep::START;
};
