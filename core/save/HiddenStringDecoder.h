// Turns the stored 128-byte blocks of the hidden settings back into their texts: each block
// is a number raised to the public exponent modulo the public modulus of a key pair of our
// own (the RSA public-key operation), whose bytes after the leading zeros are UTF-8.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class HiddenStringDecoder {
public:
    static constexpr std::size_t blockSize = 128;
    static constexpr std::size_t kKeyBlobSize = 148;

    // The public key as a 148-byte blob: a 20-byte header whose bytes 16 to 18 hold the
    // exponent (little-endian), then the 128-byte modulus, little-endian.
    static std::string keyBlob;
    static std::uint32_t exponent;
    // The modulus as big-endian bytes.
    static std::string modulus;

    // Takes a new key blob. Returns false and keeps the old key when it is not 148 bytes long.
    static bool SetKeyBlob(std::string_view blob);

    // Decodes every whole 128-byte block of `blocks` (a shorter remainder is not read) and
    // joins the texts; with `trim`, drops the first and the last character of the result
    // (fewer than two characters give an empty text). Throws std::runtime_error when no key
    // blob has been set.
    static std::string Decode(std::string_view blocks, bool trim);
    // The bytes after the leading zero bytes; empty when every byte is zero.
    static std::string BytesToText(std::string_view bytes);
};
