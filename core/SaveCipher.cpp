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

// Runs AES-128-CBC over whole blocks, without the library's own padding.
std::string Run(std::string_view input, bool encrypt) {
    RequireReady();
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    auto keyBytes = reinterpret_cast<const unsigned char*>(SaveCipher::key.data());
    auto ivBytes = reinterpret_cast<const unsigned char*>(SaveCipher::iv.data());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1) {
        throw std::runtime_error("save cipher: cannot set up AES");
    }
    std::string output(input.size() + kBlock, '\0');
    auto out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0, last = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) {
        throw std::runtime_error("save cipher: AES failed");
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

bool SaveCipher::IsReady() { return iv.size() == kBlock && key.size() == kBlock; }

std::string SaveCipher::Encrypt(std::string_view text) {
    std::string padded(text);
    padded.resize((text.size() + kBlock - 1) / kBlock * kBlock, '\0');
    return Base64::Encode(Run(padded, true));
}

std::string SaveCipher::Decrypt(std::string_view base64) {
    RequireReady();
    std::string cipherText = Base64::Decode(base64);
    if (cipherText.size() % kBlock != 0) throw std::invalid_argument("save cipher: cipher text is no whole number of blocks");
    return Run(cipherText, false);
}
