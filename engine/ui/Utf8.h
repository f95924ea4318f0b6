// UTF-8 decoding for text layout: turns bytes into Unicode code points. Sequences that are
// not well-formed (SequenceLength says which) become U+FFFD, one per bad byte, so a damaged
// text still lays out and never overreads. Readers that must refuse or replace what is not
// UTF-8 use the same rule through SequenceLength and FirstInvalid.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
public:
    static std::vector<char32_t> Decode(std::string_view text);
    static std::string Encode(char32_t codePoint);
    // The length of the well-formed sequence that starts at `at`, or 0 when it is none: a
    // stray or missing continuation byte, an overlong form, a surrogate, a code point past
    // U+10FFFF.
    static std::size_t SequenceLength(std::string_view text, std::size_t at);
    // Where the first sequence that is not well-formed starts; npos when the text is UTF-8.
    static std::size_t FirstInvalid(std::string_view text);
};

}  // namespace engine
