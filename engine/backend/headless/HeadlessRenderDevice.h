// The headless render device: no window, draws nothing, reports a 960 x 540 screen.
#pragma once
#include "engine/render/RenderDevice.h"

namespace engine {

class HeadlessRenderDevice : public RenderDevice {
public:
    int ScreenWidth() const override { return 960; }
    int ScreenHeight() const override { return 540; }
    void Draw(const DrawList&) override {}
    bool SaveScreenshot(const std::string& path) override;
};

}  // namespace engine
