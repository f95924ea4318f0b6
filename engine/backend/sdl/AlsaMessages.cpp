// ALSA's error handler, pointed at a buffer. SDL loads the same libasound that the game
// links, so the handler set here is the one SDL's sound output reaches. The handler may run
// on the sound thread, so the buffer is guarded.
#include "engine/backend/sdl/AlsaMessages.h"

// The header leaves the thread's own handler out of its C linkage block.
extern "C" {
#include <alsa/asoundlib.h>
}

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t kKept = 12;  // a failed open says about eight lines

std::mutex g_mutex;
std::vector<std::string> g_messages;
std::size_t g_dropped = 0;
int g_holders = 0;

void Keep(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    // Where the library itself silences a step (probing devices), it has set a handler of
    // its own for this thread; that one takes the message, as ALSA's default handler does.
    const snd_local_error_handler_t local = snd_lib_error_set_local(nullptr);
    snd_lib_error_set_local(local);
    if (local) {
        local(file, line, function, err, fmt, args);
        va_end(args);
        return;
    }
    char text[512];
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    std::string message = text;
    if (err != 0) message += std::string(": ") + snd_strerror(err);
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_messages.size() < kKept) g_messages.push_back(std::move(message));
    else ++g_dropped;
}

}  // namespace

void AlsaMessages::Hold() {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_holders++ == 0) snd_lib_error_set_handler(&Keep);
}

void AlsaMessages::Release() {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_holders > 0 && --g_holders == 0) snd_lib_error_set_handler(nullptr);
}

std::string AlsaMessages::Take() {
    std::lock_guard<std::mutex> lock(g_mutex);
    std::string line;
    for (const std::string& m : g_messages) line += (line.empty() ? "" : "; ") + m;
    if (g_dropped > 0) line += "; and " + std::to_string(g_dropped) + " more";
    g_messages.clear();
    g_dropped = 0;
    return line;
}

}  // namespace engine
