/*
 * Enciphers a text into Base64 and back with the key and initialisation vector held in static
 * members. Both must be set before either direction runs, since each checks them first and throws
 * otherwise.
 */
#include "core/save/SaveCipher.h"

#include <stdexcept>

#include "engine/platform/AesCbc.h"
#include "engine/platform/Base64.h"

std::string SaveCipher::iv;
std::string SaveCipher::key;

namespace {

constexpr std::size_t kBlock = 16;

void RequireReady() {
    if (!SaveCipher::IsReady()) throw std::runtime_error("save cipher: key and initialisation vector must be 16 bytes each");
}

}  // namespace

bool SaveCipher::IsReady() { return iv.size() == kBlock && key.size() == kBlock; }

std::string SaveCipher::Encrypt(std::string_view text) {
    RequireReady();
    // Rounds up to whole blocks: 17 bytes become 32, while 16 stay 16 and 0 stay 0.
    const std::size_t padded = (text.size() + kBlock - 1) / kBlock * kBlock;
    std::string buffer;
    buffer.reserve(padded);
    buffer.assign(text);
    buffer.resize(padded, '\0');
    // AES-128-CBC in place over the zero-padded whole blocks, without the library's own padding.
    engine::AesCbc::Encrypt128(buffer, key, iv);
    return engine::Base64::Encode(buffer);
}

std::string SaveCipher::Decrypt(std::string_view base64) {
    RequireReady();
    std::string cipherText = engine::Base64::Decode(base64);
    if (cipherText.size() % kBlock != 0) throw std::invalid_argument("save cipher: cipher text is no whole number of blocks");
    engine::AesCbc::Decrypt128(cipherText, key, iv);
    // The original length is not stored, so the caller has to deal with the zeros at the end.
    return cipherText;
}
