/*
 * Runs AES-128-CBC through OpenSSL's EVP interface directly over the caller's string; both public
 * methods are one routine with a direction flag. Sizes are checked before the buffer is touched,
 * so std::invalid_argument leaves it unchanged, while a failure inside the cipher may leave it
 * partly transformed.
 */
#include "engine/platform/AesCbc.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

void Run(std::string& buffer, std::string_view key, std::string_view iv, bool encrypt) {
    // EVP takes bare pointers without lengths, so a short key or vector would be read past its
    // end.
    if (key.size() != AesCbc::kBlockSize || iv.size() != AesCbc::kBlockSize) {
        throw std::invalid_argument("AES-128-CBC: key and initialisation vector must be 16 bytes each");
    }
    if (buffer.size() % AesCbc::kBlockSize != 0) throw std::invalid_argument("AES-128-CBC: no whole number of blocks");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    auto keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    auto ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1) {
        throw std::runtime_error("AES-128-CBC: cannot set up the cipher");
    }
    auto bytes = reinterpret_cast<unsigned char*>(buffer.data());
    int written = 0, last = 0;
    // With padding off, output is as long as input, which is what allows writing over the source:
    // 32 bytes give written 32 and last 0.
    if (EVP_CipherUpdate(context.get(), bytes, &written, bytes, static_cast<int>(buffer.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), bytes + written, &last) != 1 ||
        static_cast<std::size_t>(written + last) != buffer.size()) {
        throw std::runtime_error("AES-128-CBC: the cipher failed");
    }
}

}  // namespace

void AesCbc::Encrypt128(std::string& buffer, std::string_view key, std::string_view iv) { Run(buffer, key, iv, true); }

void AesCbc::Decrypt128(std::string& buffer, std::string_view key, std::string_view iv) { Run(buffer, key, iv, false); }

}  // namespace engine
