// What ties the engine's folders together for a back end, which holds one while it runs.
// Lower folders only offer a seam; the wiring lives here, above them all:
// - the interface is drawn over the cameras' views (the frame collector's overlay);
// - at the start of each fixed step, once the platform's events are in Input, BeginStep
//   finishes the asynchronous sprite loads and makes sure an event system routes the
//   pointer's presses inside the frame.
#pragma once
#include "engine/render/FrameCollector.h"

namespace engine {

class BackendWiring {
public:
    BackendWiring();
    // Puts back the overlay that was installed before.
    ~BackendWiring();
    BackendWiring(const BackendWiring&) = delete;
    BackendWiring& operator=(const BackendWiring&) = delete;

    static void BeginStep();

private:
    FrameCollector::Overlay previousOverlay_;
};

}  // namespace engine
