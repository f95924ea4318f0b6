// The headless render device: no window, draws nothing, reports a 960 x 540 screen and
// keeps the size of the last frame's interface list for tests.
#pragma once
#include "engine/render/RenderDevice.h"

namespace engine {

class HeadlessRenderDevice : public RenderDevice {
public:
    int ScreenWidth() const override { return 960; }
    int ScreenHeight() const override { return 540; }
    void Draw(const DrawList& list) override { lastUiCount = list.ui.size(); }
    bool SaveScreenshot(const std::string& path) override;

    std::size_t lastUiCount = 0;
};

}  // namespace engine
