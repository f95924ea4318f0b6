#include "core/SaveCipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "core/Base64.h"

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
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    auto keyBytes = reinterpret_cast<const unsigned char*>(SaveCipher::key.data());
    auto ivBytes = reinterpret_cast<const unsigned char*>(SaveCipher::iv.data());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1) {
        throw std::runtime_error("save cipher: cannot set up AES");
    }
    auto bytes = reinterpret_cast<unsigned char*>(buffer.data());
    int written = 0, last = 0;
    if (EVP_CipherUpdate(context.get(), bytes, &written, bytes, static_cast<int>(buffer.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), bytes + written, &last) != 1 ||
        static_cast<std::size_t>(written + last) != buffer.size()) {
        throw std::runtime_error("save cipher: AES failed");
    }
}

}  // namespace

bool SaveCipher::IsReady() { return iv.size() == kBlock && key.size() == kBlock; }

std::string SaveCipher::Encrypt(std::string_view text) {
    RequireReady();
    const std::size_t padded = (text.size() + kBlock - 1) / kBlock * kBlock;
    std::string buffer;
    buffer.reserve(padded);
    buffer.assign(text);
    buffer.resize(padded, '\0');
    Run(buffer, true);
    return Base64::Encode(buffer);
}

std::string SaveCipher::Decrypt(std::string_view base64) {
    RequireReady();
    std::string cipherText = Base64::Decode(base64);
    if (cipherText.size() % kBlock != 0) throw std::invalid_argument("save cipher: cipher text is no whole number of blocks");
    Run(cipherText, false);
    return cipherText;
}
