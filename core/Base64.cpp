/*
 * Converts between raw bytes and Base64 text through OpenSSL's block functions. Decoding first
 * filters the text into a whitespace-free copy and counts its padding, since the library's result
 * length does not leave the padding out.
 */
#include "core/Base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Every started group of 3 bytes takes 4 characters: 5 bytes give 4 * (7 / 3) = 8. The
    // terminating zero the library adds lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::string Base64::Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    std::size_t padding = 0;
    for (char c : text) {
        if (IsSpace(c)) continue;
        if (c == '=') {
            ++padding;
        } else if (!IsAlphabet(c) || padding > 0) {
            throw std::invalid_argument("not Base64: unexpected character");
        }
        clean.push_back(c);
    }
    if (clean.size() % 4 != 0 || padding > 2) throw std::invalid_argument("not Base64: bad length or padding");
    if (clean.empty()) return {};

    std::string bytes(clean.size() / 4 * 3, '\0');
    int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                  reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (written < 0) throw std::invalid_argument("not Base64");
    // The decoder counts padded positions as zero bytes: "QQ==" reports 3 bytes written, and
    // taking off 2 for the padding leaves 1.
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}
