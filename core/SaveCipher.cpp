/*
 * Encrypts text to Base64 and back with AES-128-CBC, using one shared key and initialisation
 * vector. Both must be set before either direction is called, otherwise it throws.
 */
#include "core/SaveCipher.h"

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

// Runs AES-128-CBC in place over whole blocks, without the library's own padding.
void Run(std::string& buffer, bool encrypt) {
    RequireReady();
    if (encrypt) {
        engine::AesCbc::Encrypt128(buffer, SaveCipher::key, SaveCipher::iv);
    } else {
        engine::AesCbc::Decrypt128(buffer, SaveCipher::key, SaveCipher::iv);
    }
}

}  // namespace

bool SaveCipher::IsReady() { return iv.size() == kBlock && key.size() == kBlock; }

std::string SaveCipher::Encrypt(std::string_view text) {
    RequireReady();
    // Rounds up to whole blocks: 20 bytes become 35 / 16 * 16 = 32, while 16 stay 16 and gain no
    // padding.
    const std::size_t padded = (text.size() + kBlock - 1) / kBlock * kBlock;
    std::string buffer;
    buffer.reserve(padded);
    buffer.assign(text);
    // CBC needs whole blocks, so zero bytes fill the last one. The original length is not
    // recorded.
    buffer.resize(padded, '\0');
    Run(buffer, true);
    return engine::Base64::Encode(buffer);
}

std::string SaveCipher::Decrypt(std::string_view base64) {
    RequireReady();
    std::string cipherText = engine::Base64::Decode(base64);
    if (cipherText.size() % kBlock != 0) throw std::invalid_argument("save cipher: cipher text is no whole number of blocks");
    Run(cipherText, false);
    // The zero bytes added by Encrypt are still at the end of this text.
    return cipherText;
}
