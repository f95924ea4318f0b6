#include "engine/platform/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <thread>

namespace engine {
namespace {

// The library's name as the dynamic loader knows it (its interface has kept version 4).
constexpr const char* kNames[] = {"libcurl.so.4", "libcurl.so"};

template <typename F>
bool Find(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(library, name));
    return out != nullptr;
}

std::once_flag g_opened;
CurlLibrary g_library;
bool g_ok = false;

// The thread that opens the library ahead, joined when the program ends.
struct AheadThread {
    std::once_flag started;
    std::thread thread;
    ~AheadThread() {
        if (thread.joinable()) thread.join();
    }
};
AheadThread& Ahead() {
    static AheadThread ahead;
    return ahead;
}

}  // namespace

bool CurlLibrary::Open() {
    void* library = nullptr;
    for (const char* name : kNames)
        if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!library) return false;
    decltype(&curl_global_init) global_init = nullptr;
    const bool found = Find(library, "curl_global_init", global_init) && Find(library, "curl_multi_init", multi_init) &&
                       Find(library, "curl_multi_add_handle", multi_add_handle) &&
                       Find(library, "curl_multi_perform", multi_perform) &&
                       Find(library, "curl_multi_info_read", multi_info_read) &&
                       Find(library, "curl_multi_remove_handle", multi_remove_handle) &&
                       Find(library, "curl_multi_cleanup", multi_cleanup) && Find(library, "curl_easy_init", easy_init) &&
                       Find(library, "curl_easy_setopt", easy_setopt) &&
                       Find(library, "curl_easy_getinfo", easy_getinfo) &&
                       Find(library, "curl_easy_strerror", easy_strerror) &&
                       Find(library, "curl_easy_cleanup", easy_cleanup);
    // The library stays loaded for the rest of the run, as if it had been linked.
    return found && global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

const CurlLibrary* CurlLibrary::Get() {
    std::call_once(g_opened, [] { g_ok = g_library.Open(); });
    return g_ok ? &g_library : nullptr;
}

void CurlLibrary::OpenAhead() {
    AheadThread& ahead = Ahead();
    std::call_once(ahead.started, [&ahead] { ahead.thread = std::thread([] { Get(); }); });
}

}  // namespace engine
