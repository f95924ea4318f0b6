// Fuzzes the event-script reader: the bytes are the text of a script. Every page it gives
// must be UTF-8, since the talk window types its text out code point by code point, and
// name one of the two speakers.
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "core/data/TableReader.h"
#include "menus/event/EventScript.h"

namespace {
[[noreturn]] void Fail(const char* what) { fuzz::Fail("fuzz_event_script", what); }
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<TextValuePair> pages = EventScript::Read("data/event/event_fuzz", text);
    for (const TextValuePair& page : pages) {
        if (!TableReader::InvalidUtf8(page.text).empty()) Fail("a page text is not UTF-8");
        if (page.value != EventScript::kLume && page.value != EventScript::kVekkel) Fail("a page names no speaker");
    }
    return 0;
}
