// keygen IV-TEXT KEY-TEXT VERSION-ADDRESS INFO-ADDRESS
//
// Makes a fresh 1024-bit key pair and prints, as members of the settings file, the public
// key blob and each text as blocks that the hidden-text decoder turns back into the text.
// Each block is a piece of the text (wrapped in one "^" at each end, which decoding trims)
// raised to the private exponent; the private key lives only in this process.
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Base64.h"
#include "core/save/HiddenStringDecoder.h"
#include "core/save/SaveCipherSetup.h"

namespace {

using Number = std::unique_ptr<BIGNUM, decltype(&BN_free)>;

constexpr std::size_t kBlock = HiddenStringDecoder::blockSize;
constexpr std::size_t kPieceBytes = 100;  // well below the modulus, so every piece is a valid number

bool IsCipherText(const std::string& text) {
    if (text.size() != 16) return false;
    for (unsigned char c : text) {
        if (c < 0x20 || c > 0x7E || c == '^') return false;
    }
    return true;
}

Number Param(EVP_PKEY* key, const char* name) {
    BIGNUM* value = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &value) != 1) value = nullptr;
    return Number(value, BN_free);
}

// The public key as a 148-byte blob: a 20-byte header (blob type, version, algorithm,
// "RSA1", bit length, exponent; little-endian) and the modulus, little-endian.
std::string KeyBlob(const BIGNUM* n, const BIGNUM* e) {
    std::string blob(HiddenStringDecoder::kKeyBlobSize, '\0');
    const unsigned char header[16] = {0x06, 0x02, 0x00, 0x00, 0x00, 0xA4, 0x00, 0x00,
                                      'R',  'S',  'A',  '1',  0x00, 0x04, 0x00, 0x00};
    std::copy(header, header + 16, blob.begin());
    BN_ULONG exponent = BN_get_word(e);
    for (int i = 0; i < 4; ++i) blob[16 + i] = static_cast<char>((exponent >> (8 * i)) & 0xFF);
    BN_bn2lebinpad(n, reinterpret_cast<unsigned char*>(blob.data() + 20), static_cast<int>(kBlock));
    return blob;
}

// Cuts a UTF-8 text into pieces of at most kPieceBytes without splitting a character.
std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = std::min(at + kPieceBytes, text.size());
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        pieces.push_back(text.substr(at, end - at));
        at = end;
    }
    return pieces;
}

std::string Blocks(const std::string& text, const BIGNUM* d, const BIGNUM* n, BN_CTX* context) {
    std::string blocks;
    for (const std::string& piece : Pieces("^" + text + "^")) {
        Number m(BN_bin2bn(reinterpret_cast<const unsigned char*>(piece.data()), static_cast<int>(piece.size()), nullptr),
                 BN_free);
        Number c(BN_new(), BN_free);
        std::string block(kBlock, '\0');
        if (!m || !c || BN_mod_exp(c.get(), m.get(), d, n, context) != 1 ||
            BN_bn2binpad(c.get(), reinterpret_cast<unsigned char*>(block.data()), static_cast<int>(kBlock)) < 0) {
            return {};
        }
        blocks += block;
    }
    return blocks;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: keygen IV-TEXT KEY-TEXT VERSION-ADDRESS INFO-ADDRESS\n");
        return 2;
    }
    const std::vector<std::string> texts(argv + 1, argv + 5);
    if (!IsCipherText(texts[0]) || !IsCipherText(texts[1])) {
        std::fprintf(stderr, "keygen: the IV and key texts must be 16 printable ASCII characters each, without \"^\"\n");
        return 2;
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pair(EVP_RSA_gen(1024), EVP_PKEY_free);
    if (!pair) {
        std::fprintf(stderr, "keygen: cannot make a key pair\n");
        return 1;
    }
    Number n = Param(pair.get(), OSSL_PKEY_PARAM_RSA_N);
    Number e = Param(pair.get(), OSSL_PKEY_PARAM_RSA_E);
    Number d = Param(pair.get(), OSSL_PKEY_PARAM_RSA_D);
    std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> context(BN_CTX_new(), BN_CTX_free);
    if (!n || !e || !d || !context || BN_num_bytes(n.get()) != static_cast<int>(kBlock)) {
        std::fprintf(stderr, "keygen: cannot read the key pair\n");
        return 1;
    }

    const std::string blob = KeyBlob(n.get(), e.get());
    HiddenStringDecoder::SetKeyBlob(blob);
    const char* names[] = {SaveCipherSetup::kIvSetting, SaveCipherSetup::kKeySetting,
                           SaveCipherSetup::kVersionAddressSetting, SaveCipherSetup::kInfoAddressSetting};
    std::vector<std::string> lines = {std::string("\"") + SaveCipherSetup::kKeyBlobSetting + "\": \"" +
                                      engine::Base64::Encode(blob) + "\""};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string blocks = Blocks(texts[i], d.get(), n.get(), context.get());
        // Check each one the way the game will read it.
        if (blocks.empty() || HiddenStringDecoder::Decode(blocks, true) != texts[i]) {
            std::fprintf(stderr, "keygen: text %zu does not decode back; nothing printed\n", i + 1);
            return 1;
        }
        lines.push_back(std::string("\"") + names[i] + "\": \"" + engine::Base64::Encode(blocks) + "\"");
    }
    for (std::size_t i = 0; i < lines.size(); ++i) std::printf("  %s%s\n", lines[i].c_str(), i + 1 < lines.size() ? "," : "");
    return 0;
}
