// UTF-8 decoding and encoding.
#include "engine/ui/Utf8.h"

namespace engine {

// Converts between UTF-8 bytes and code points. SequenceLength holds the rules for a well-formed
// sequence, and Decode and FirstInvalid step through a text by the length it returns. On a 0,
// Decode puts in a replacement character and goes on, while FirstInvalid stops. Encode goes the
// other way and picks the length from the size of the code point.
std::vector<char32_t> Utf8::Decode(std::string_view text) {
    // The bits a lead byte gives to the code point, by the length of its sequence.
    static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    std::vector<char32_t> out;
    // A code point takes at least one byte, so this is the most that can be needed.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so a good character after a broken lead survives: E3 41
            // gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        char32_t cp = static_cast<unsigned char>(text[i]) & kLeadBits[length];
        // Each further byte adds six bits: E3 81 82 goes from 0x3 to 0xC1 to 0x3042.
        for (std::size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += length;
    }
    return out;
}

// The lead byte is read before any length check, so `at` must be below text.size().
std::size_t Utf8::SequenceLength(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead < 0x80) return 1;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // The size test comes first, as it keeps the reads of the second and later bytes inside the
    // text.
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

std::size_t Utf8::FirstInvalid(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceLength(text, at);
        if (length == 0) return at;
        at += length;
    }
    return std::string_view::npos;
}

std::string Utf8::Encode(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9, for example, becomes C3 (0xC0 | 3) and A9 (0x80 | 0x29).
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

}  // namespace engine
