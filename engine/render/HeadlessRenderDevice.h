// The render device when no back end has set one (and on the headless back end): no
// window, draws nothing, has no picture to save.
#pragma once
#include "engine/render/RenderDevice.h"

namespace engine {

class HeadlessRenderDevice : public RenderDevice {
public:
    void Draw(const DrawList&) override {}
    bool SaveScreenshot(const std::string& path) override;
};

}  // namespace engine
