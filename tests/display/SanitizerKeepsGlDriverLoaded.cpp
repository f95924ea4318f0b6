// Under the address sanitizer, Mesa's software driver stays loaded for the whole run. Mesa
// unloads the driver when a window's display closes; the blocks its globals still held then
// look unreferenced, and the leak check at exit reports them as leaks of a library it can no
// longer name, which no suppression can match. Kept loaded, they stay reachable, and the leak
// check reports what the game itself leaks.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TORMINAZ_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TORMINAZ_ADDRESS_SANITIZER 1
#endif

#ifdef TORMINAZ_ADDRESS_SANITIZER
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

// Opened once and never closed, so that Mesa's own close does not unload it.
[[maybe_unused]] const bool kDriverKept = [] {
    for (const std::string& folder : DriverFolders()) {
        if (dlopen((folder + "/swrast_dri.so").c_str(), RTLD_LAZY | RTLD_NODELETE)) return true;
    }
    return false;
}();

}  // namespace
#endif
