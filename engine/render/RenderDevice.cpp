// The render device in use.
#include "engine/render/RenderDevice.h"

#include <utility>

#include "engine/render/HeadlessRenderDevice.h"

namespace engine {

namespace {
RenderDevice* g_current = nullptr;
}  // namespace

RenderDevice& RenderDevice::Current() {
    static HeadlessRenderDevice headless;
    return g_current ? *g_current : headless;
}

RenderDevice* RenderDevice::SetCurrent(RenderDevice* device) { return std::exchange(g_current, device); }

}  // namespace engine
