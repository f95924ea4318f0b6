// Standard Base64 (A-Z, a-z, 0-9, "+", "/", "=" padding, no line breaks).
#pragma once
#include <string>
#include <string_view>

namespace engine {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // White space anywhere is ignored. Throws std::invalid_argument when the rest is not
    // Base64 (a character outside the alphabet, misplaced padding, a length that is no
    // whole number of four-character groups).
    static std::string Decode(std::string_view text);
};

}  // namespace engine
