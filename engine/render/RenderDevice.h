// The seam between the generic scene and a back end that draws: the device draws a frame's
// list and can keep the picture of the last frame. The screen's size is the back end's
// (Backend::ScreenWidth, ScreenHeight).
#pragma once
#include <string>

#include "engine/render/DrawList.h"

namespace engine {

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual void Draw(const DrawList& list) = 0;
    // Writes the last drawn frame as a PNG; false (and logged) when it cannot.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Keep a copy of every drawn frame so that SaveScreenshot has one (costs a read-back).
    virtual void KeepFrames(bool keep) { (void)keep; }

    // The device in use; the headless one (HeadlessRenderDevice) when no back end has
    // set another.
    static RenderDevice& Current();
    static RenderDevice* SetCurrent(RenderDevice* device);
};

}  // namespace engine
