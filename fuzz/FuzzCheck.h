// What the fuzz targets share: the game's log silenced (bad input is logged by design and
// would drown the fuzzer's own output), and a failed check that stops the run with the
// target's name, so that libFuzzer keeps the input that broke it.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline void SilenceLog() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

[[noreturn]] inline void Fail(const char* target, std::string_view what) {
    std::fprintf(stderr, "%s: %.*s\n", target, static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fuzz
