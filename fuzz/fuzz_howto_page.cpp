// Fuzzes the how-to page reader: the bytes are the text of a page. Every entry it gives
// must be UTF-8, with a title of one line, since the category sheet shows both as they are.
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "core/data/TableReader.h"
#include "scenes/howto/HowtoPageReader.h"

namespace {
[[noreturn]] void Fail(const char* what) { fuzz::Fail("fuzz_howto_page", what); }
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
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
