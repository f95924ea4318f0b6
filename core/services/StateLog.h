// One short info line for each change of state of a scene controller ("FadeController:
// MAIN -> WAIT"), so that a run's log tells what its scenes went through. A controller's
// state type names its values through a StateName function beside it.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Log.h"

class StateLog {
public:
    // Logs "owner: FROM -> TO", with the detail in brackets after it when there is one.
    static void Change(std::string_view owner, std::string_view from, std::string_view to,
                       std::string_view detail = {}) {
        std::string line = std::string(owner) + ": " + std::string(from) + " -> " + std::string(to);
        if (!detail.empty()) line += " (" + std::string(detail) + ")";
        engine::Log::Info(line);
    }

    // Sets `state` to `next`, logging it when it is a change.
    template <class State>
    static void Set(std::string_view owner, State& state, State next, std::string_view detail = {}) {
        if (state == next) return;
        Change(owner, StateName(state), StateName(next), detail);
        state = next;
    }
};
