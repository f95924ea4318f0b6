// The seam between the generic scene and a back end that draws: the back end reports the
// screen, draws a frame's list and can keep the picture of the last frame.
#pragma once
#include <string>

#include "engine/render/DrawList.h"

namespace engine {

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    // Size of the 16:9 picture area in pixels (the letterboxed part of the window).
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual void Draw(const DrawList& list) = 0;
    // Writes the last drawn frame as a PNG; false (and logged) when it cannot.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Keep a copy of every drawn frame so that SaveScreenshot has one (costs a read-back).
    virtual void KeepFrames(bool keep) { (void)keep; }

    // The device in use; the headless one when no back end has set another.
    static RenderDevice& Current();
    static RenderDevice* SetCurrent(RenderDevice* device);
};

}  // namespace engine
