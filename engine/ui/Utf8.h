// UTF-8 decoding for text layout: turns bytes into Unicode code points. Broken sequences
// become U+FFFD, one per bad byte, so a damaged text still lays out and never overreads.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
public:
    static std::vector<char32_t> Decode(std::string_view text);
    static std::string Encode(char32_t codePoint);
};

}  // namespace engine
