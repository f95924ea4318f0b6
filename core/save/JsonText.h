// Fast writing and reading of JSON strings for the save document, which is a large object
// of two string arrays: quotation mark, backslash and control characters escaped, other
// text kept as UTF-8 (bytes that are not UTF-8 become U+FFFD, as the JSON library does).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

class JsonText {
public:
    // Appends `text` as a quoted JSON string.
    static void AppendQuoted(std::string& out, std::string_view text);
    // Reads the quoted JSON string that starts at `at` (at its opening quotation mark) into
    // `out` and moves `at` past its closing mark. False when there is no valid string there.
    static bool ReadQuoted(std::string_view json, std::size_t& at, std::string& out);
};
