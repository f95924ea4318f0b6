// libcurl, opened when the first web request is about to be made rather than with the
// program: loading it and the libraries it needs takes several milliseconds that the start
// of the game need not wait for. Holds the functions the requests call, found by name once
// the library is open and set up.
#pragma once
#include <curl/curl.h>

#include <string>

#include "engine/platform/SharedLibrary.h"

namespace engine {

// CurlLibrary::Get() opens and sets it up on the first call.
class CurlLibrary : public OpenedOnce<CurlLibrary> {
public:
    // Starts opening it on a thread of its own and returns at once, so that a request made
    // soon after finds it ready.
    static void OpenAhead();

    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;

private:
    friend class OpenedOnce<CurlLibrary>;
    // Opens the library, finds every function and runs its global set-up; why it failed, or
    // empty.
    std::string Open();
};

}  // namespace engine
