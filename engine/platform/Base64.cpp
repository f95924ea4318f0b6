/*
 * Converts between bytes and Base64 text with OpenSSL's block functions. Decoding first classifies
 * each character, drops white space and checks length and padding, because the block decoder
 * returns padding as zero bytes that must be cut off afterwards.
 */
#include "engine/platform/Base64.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace {

// kInvalid must stay first: its value 0 is what the zero-filled table gives to characters not
// listed.
enum CharClass : unsigned char { kInvalid, kLetter, kPad, kSpace };

// The class of every byte, so that checking a long text is one table look-up per byte.
constexpr std::array<unsigned char, 256> MakeClasses() {
    std::array<unsigned char, 256> classes{};
    for (int c = 'A'; c <= 'Z'; ++c) classes[c] = kLetter;
    for (int c = 'a'; c <= 'z'; ++c) classes[c] = kLetter;
    for (int c = '0'; c <= '9'; ++c) classes[c] = kLetter;
    classes['+'] = classes['/'] = kLetter;
    classes['='] = kPad;
    for (int c : {' ', '\t', '\n', '\r', '\f', '\v'}) classes[c] = kSpace;
    return classes;
}
constexpr std::array<unsigned char, 256> kClasses = MakeClasses();

}  // namespace

namespace engine {

std::string Base64::Encode(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters, so 5 bytes need 8. EVP_EncodeBlock also
    // writes a closing zero byte, which falls on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::string Base64::Decode(std::string_view text) {
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
    auto isSpace = [](char c) { return kClasses[static_cast<unsigned char>(c)] == kSpace; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    bool spaces = false;
    for (unsigned char c : text) {
        unsigned char kind = kClasses[c];
        if (kind == kInvalid) throw std::invalid_argument("not Base64: unexpected character");
        spaces |= kind == kSpace;
    }
    // Declared outside the branch because text becomes a view into it and is read until the end.
    std::string clean;
    if (spaces) {  // line breaks inside: copy without them
        clean.assign(text);
        std::erase_if(clean, isSpace);
        text = clean;
    }
    std::size_t firstPad = text.find('=');
    // Counts everything from the first "=" to the end. "a=bc" gives 3 and is refused; "ab=c" gives
    // 2 but does not end in "=", so it is refused too.
    std::size_t padding = firstPad == std::string_view::npos ? 0 : text.size() - firstPad;
    if (text.size() % 4 != 0 || padding > 2 || (padding == 2 && text.back() != '=')) {
        throw std::invalid_argument("not Base64: bad length or padding");
    }
    if (text.empty()) return {};

    std::string bytes(text.size() / 4 * 3, '\0');
    int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0) throw std::invalid_argument("not Base64");
    // "TWE=" decodes to 3 bytes with 1 of padding, leaving the 2 bytes "Ma".
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

}  // namespace engine
