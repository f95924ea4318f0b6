/*
 * Hands each line to the installed sink or, without one, to standard error.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
LogLevel g_minimum = LogLevel::Info;
Log::Sink g_sink;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // The sink comes before the level check, so it receives every level; the minimum applies to
    // standard error only.
    if (g_sink) {
        g_sink(level, message);
        return;
    }
    if (level < g_minimum) return;
    // A string_view need not end in a null character, so its length goes along as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::SetMinimumLevel(LogLevel level) { g_minimum = level; }

Log::Sink Log::SetSink(Sink sink) { return std::exchange(g_sink, std::move(sink)); }

}  // namespace engine
