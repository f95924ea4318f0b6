// The headless render device.
#include "engine/render/HeadlessRenderDevice.h"

#include "engine/core/Log.h"

namespace engine {

bool HeadlessRenderDevice::SaveScreenshot(const std::string& path) {
    Log::Warning("no picture to save without a window: " + path);
    return false;
}

}  // namespace engine
