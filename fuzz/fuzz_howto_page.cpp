// Fuzzes the how-to page reader: the bytes are the text of a page. Every entry it gives
// must be UTF-8, with a title of one line, since the category sheet shows both as they are.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/data/TableReader.h"
#include "engine/core/Log.h"
#include "scenes/howto/HowtoPageReader.h"

namespace {
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_howto_page: %s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<TextPair> entries = HowtoPageReader::Read("data/howto/howto_fuzz", text);
    for (const TextPair& entry : entries) {
        const std::string& title = entry.texts[0];
        if (title.find_first_of("\r\n") != std::string::npos) Fail("a title holds a line break");
        for (const std::string& part : entry.texts)
            if (!TableReader::InvalidUtf8(part).empty()) Fail("an entry is not UTF-8");
    }
    return 0;
}
