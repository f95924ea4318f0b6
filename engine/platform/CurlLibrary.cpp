#include "engine/platform/CurlLibrary.h"

#include <openssl/crypto.h>

#include <mutex>
#include <string>
#include <thread>

namespace engine {
namespace {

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

std::string CurlLibrary::Open() {
    SharedLibrary library;
    decltype(&curl_global_init) global_init = nullptr;
    // Its interface has kept version 4.
    const bool found =
        library.Open({"libcurl.so.4", "libcurl.so"}) && library.Find("curl_global_init", global_init) &&
        library.Find("curl_multi_init", multi_init) && library.Find("curl_multi_add_handle", multi_add_handle) &&
        library.Find("curl_multi_perform", multi_perform) && library.Find("curl_multi_info_read", multi_info_read) &&
        library.Find("curl_multi_remove_handle", multi_remove_handle) &&
        library.Find("curl_multi_cleanup", multi_cleanup) && library.Find("curl_easy_init", easy_init) &&
        library.Find("curl_easy_setopt", easy_setopt) && library.Find("curl_easy_getinfo", easy_getinfo) &&
        library.Find("curl_easy_strerror", easy_strerror) && library.Find("curl_easy_cleanup", easy_cleanup);
    if (!found) return library.Failure();
    return global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? "" : "its set-up failed";
}

void CurlLibrary::OpenAhead() {
    AheadThread& ahead = Ahead();
    std::call_once(ahead.started, [&ahead] {
        ahead.thread = std::thread([] {
            Get();
            // The web library sets up OpenSSL on this thread; its per-thread state goes with it.
            OPENSSL_thread_stop();
        });
    });
}

}  // namespace engine
