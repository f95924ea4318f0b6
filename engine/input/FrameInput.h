// What every back end does around each fixed step for the presentation layer: at the start
// (after the platform's events are in Input) finish the asynchronous sprite loads and make
// sure an event system will route the pointer's presses inside the frame; at the end clear
// the step's input edges.
#pragma once

namespace engine {

class FrameInput {
public:
    static void BeginStep();
    static void EndStep();
};

}  // namespace engine
