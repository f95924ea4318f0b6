// Base64 and the save cipher against published vectors, zero padding and the errors.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/platform/Base64.h"
#include "core/save/SaveCipher.h"

namespace {

// Checks Base64 on its own, then the save cipher, whose text form is Base64 around AES-128-CBC
// blocks. The hex helpers turn published vectors into raw bytes and back. The cipher tests share a
// fixture because iv and key are static members that outlive a test.
std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::string ToHex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    // The unsigned type matters: a negative char shifted right would give an index outside the
    // digits.
    for (unsigned char c : bytes) {
        hex.push_back(digits[c >> 4]);
        hex.push_back(digits[c & 15]);
    }
    return hex;
}

// Puts a 16-byte iv and key in place for each test and restores the former values afterwards, so a
// test may overwrite either without disturbing those that follow.
class CipherTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedIv_ = SaveCipher::iv;
        savedKey_ = SaveCipher::key;
        SaveCipher::iv = "0123456789abcdef";
        SaveCipher::key = "fedcba9876543210";
    }
    void TearDown() override {
        SaveCipher::iv = savedIv_;
        SaveCipher::key = savedKey_;
    }

private:
    std::string savedIv_, savedKey_;
};

}  // namespace

TEST(Base64Test, KnownAnswersEncodeAndDecode) {
    // RFC 4648, section 10.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(engine::Base64::Encode(plain), encoded) << plain;
        EXPECT_EQ(engine::Base64::Decode(encoded), plain) << encoded;
    }
    // The bits 111110 111111 1111(00) are 62, 63 and 60, which reach both symbols of the alphabet,
    // "+" and "/".
    EXPECT_EQ(engine::Base64::Encode("\xFB\xFF"), "+/8=");
    // Spaces and line breaks are skipped wherever they stand.
    EXPECT_EQ(engine::Base64::Decode(" Zm9v\r\nYmFy\n"), "foobar");
}

TEST(Base64Test, RejectsWhatIsNotBase64) {
    // In turn: a cut group, data after padding, a foreign character, too much padding, padding in
    // front, and the "-" of the URL alphabet.
    for (const char* bad : {"Zm9", "Zg=a", "Z!==", "Zg===", "=Zg=", "Zm9v-mFy"}) {
        EXPECT_THROW(engine::Base64::Decode(bad), std::invalid_argument) << bad;
    }
}

TEST_F(CipherTest, Aes128CbcKnownAnswer) {
    // NIST SP 800-38A, F.2.1 CBC-AES128.Encrypt: four whole blocks, so no padding is added.
    SaveCipher::key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    SaveCipher::iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const std::string cipher =
        "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
        "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7";

    std::string encrypted = SaveCipher::Encrypt(plain);
    // Encrypt returns Base64, so it is decoded before the comparison with the raw vector.
    EXPECT_EQ(ToHex(engine::Base64::Decode(encrypted)), cipher);
    EXPECT_EQ(SaveCipher::Decrypt(encrypted), plain);
}

TEST_F(CipherTest, ZeroPaddingToWholeBlocksIsKeptOnDeciphering) {
    // A length that is already a multiple of 16 gains no extra block, and an empty text stays
    // empty.
    const std::pair<std::size_t, std::size_t> lengths[] = {{0, 0}, {1, 16}, {15, 16}, {16, 16}, {17, 32}, {32, 32}};
    for (auto [plainLength, cipherLength] : lengths) {
        std::string plain(plainLength, 'a');
        std::string encrypted = SaveCipher::Encrypt(plain);
        EXPECT_EQ(engine::Base64::Decode(encrypted).size(), cipherLength) << plainLength;
        // The padding is not removed, as its length is stored nowhere: 17 letters come back as 32
        // bytes, the last 15 of them zero. Readers of a deciphered text must accept trailing
        // zeros.
        std::string padded = plain + std::string(cipherLength - plainLength, '\0');
        EXPECT_EQ(SaveCipher::Decrypt(encrypted), padded) << plainLength;
    }
    // 16 cipher bytes make six Base64 groups of four characters.
    EXPECT_EQ(SaveCipher::Encrypt("0123456789abcdef").size(), 24u);
}

TEST_F(CipherTest, ErrorsOfInputAndOfSetUp) {
    // 15 bytes are no whole block. Bad input raises invalid_argument, while an unusable iv or key
    // raises runtime_error.
    EXPECT_THROW(SaveCipher::Decrypt(engine::Base64::Encode(std::string(15, 'x'))), std::invalid_argument);
    EXPECT_THROW(SaveCipher::Decrypt("not base64!"), std::invalid_argument);

    SaveCipher::iv = "fifteen bytes!!";
    EXPECT_FALSE(SaveCipher::IsReady());
    EXPECT_THROW(SaveCipher::Encrypt("text"), std::runtime_error);
    // The input is one whole block of valid Base64, so the iv of 15 bytes is the only thing left
    // to fail on.
    EXPECT_THROW(SaveCipher::Decrypt(engine::Base64::Encode(std::string(16, 'x'))), std::runtime_error);
}
