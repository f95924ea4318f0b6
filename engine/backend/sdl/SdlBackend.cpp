// Stand-in for the windowed back end until it exists: runs headless and says so.
#include "engine/backend/sdl/SdlBackend.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<Backend> CreateSdlBackend(const BackendOptions& options) {
    Log::Info("no windowed back end yet: running headless");
    return std::make_unique<HeadlessBackend>(options.width, options.height);
}

}  // namespace engine
