/*
 * Turns blocks of big-endian numbers into text by modular exponentiation with a key shared by all
 * callers. SetKeyBlob has to succeed before Decode, which takes an empty modulus as the sign that
 * no key is set. Each block's result loses its leading zeros, the pieces are joined, and trimming
 * works on the joined text.
 */
#include "core/save/HiddenStringDecoder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/ModularPower.h"

std::string HiddenStringDecoder::keyBlob;
std::uint32_t HiddenStringDecoder::exponent = 0;
std::string HiddenStringDecoder::modulus;

namespace {

// Length in bytes of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

// Drops the first and the last code point of a UTF-8 text.
std::string DropEnds(const std::string& text) {
    if (text.empty()) return {};
    // The minimum keeps begin inside the text when its first sequence is cut short.
    std::size_t begin = std::min(SequenceLength(static_cast<unsigned char>(text[0])), text.size());
    std::size_t end = text.size() - 1;
    while (end > begin && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // "(x)" gives begin 1 and end 2, so "x" remains; "a" gives begin 1 and end 0, so nothing does.
    if (end <= begin) return {};
    return text.substr(begin, end - begin);
}

}  // namespace

bool HiddenStringDecoder::SetKeyBlob(std::string_view blob) {
    if (blob.size() != kKeyBlobSize) return false;
    keyBlob.assign(blob);
    exponent = static_cast<std::uint32_t>(static_cast<unsigned char>(blob[16])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(blob[17])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(blob[18])) << 16;
    // Reading from the back takes the last 128 of the 148 bytes, which skips the 20-byte header
    // and turns little-endian into big-endian.
    modulus.assign(blob.rbegin(), blob.rbegin() + blockSize);
    return true;
}

std::string HiddenStringDecoder::Decode(std::string_view blocks, bool trim) {
    if (modulus.empty()) throw std::runtime_error("hidden-text decoder: no key blob set");
    const engine::ModularPower power(modulus, exponent);
    std::string text;
    for (std::size_t at = 0; at + blockSize <= blocks.size(); at += blockSize) {
        text += BytesToText(power.Power(blocks.substr(at, blockSize)));
    }
    return trim ? DropEnds(text) : text;
}

std::string HiddenStringDecoder::BytesToText(std::string_view bytes) {
    std::size_t first = bytes.find_first_not_of('\0');
    if (first == std::string_view::npos) return {};
    return std::string(bytes.substr(first));
}
