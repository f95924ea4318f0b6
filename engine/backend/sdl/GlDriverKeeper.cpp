#include "engine/backend/sdl/GlDriverKeeper.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_ADDRESS_SANITIZER 1
#endif

#ifdef ENGINE_ADDRESS_SANITIZER
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The folders Mesa looks in: those of LIBGL_DRIVERS_PATH, then the usual places.
std::vector<std::string> DriverFolders() {
    std::vector<std::string> folders;
    if (const char* listed = std::getenv("LIBGL_DRIVERS_PATH")) {
        std::string paths(listed);
        for (std::size_t start = 0; start <= paths.size();) {
            const std::size_t end = std::min(paths.find(':', start), paths.size());
            if (end > start) folders.push_back(paths.substr(start, end - start));
            start = end + 1;
        }
    }
    for (const char* folder : {"/usr/lib/x86_64-linux-gnu/dri", "/usr/lib/aarch64-linux-gnu/dri", "/usr/lib64/dri",
                               "/usr/lib/dri"}) {
        folders.emplace_back(folder);
    }
    return folders;
}

}  // namespace

namespace engine {

// Opened once and never closed, so that Mesa's own close does not unload it.
void KeepGlDriverLoaded() {
    static const bool kept = [] {
        for (const std::string& folder : DriverFolders()) {
            if (dlopen((folder + "/swrast_dri.so").c_str(), RTLD_LAZY | RTLD_NODELETE)) return true;
        }
        return false;
    }();
    (void)kept;
}

}  // namespace engine

#else

namespace engine {

void KeepGlDriverLoaded() {}

}  // namespace engine

#endif
