// The hidden-text decoder (blocks, leading zeros, trimming, a real key pair) and the
// cipher's start-up from the settings.
#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Base64.h"
#include "core/save/HiddenStringDecoder.h"
#include "core/save/SaveCipher.h"
#include "core/save/SaveCipherSetup.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace {

using Number = std::unique_ptr<BIGNUM, decltype(&BN_free)>;

// A blob in the stored layout: exponent in bytes 16..18 (byte 19 set to show it is not
// read), modulus little-endian.
std::string Blob(std::uint32_t exponent, const std::string& modulusBigEndian) {
    // The header takes 20 bytes and the modulus follows, so a 128-byte modulus gives a blob of 148
    // bytes. The exponent is stored low byte first: 65537 (0x010001) becomes 01 00 01.
    std::string blob(20, '\0');
    blob[16] = static_cast<char>(exponent & 0xFF);
    blob[17] = static_cast<char>((exponent >> 8) & 0xFF);
    blob[18] = static_cast<char>((exponent >> 16) & 0xFF);
    // Read as a fourth exponent byte, this would turn exponent 1 into 0x7F000001 and fail the
    // exponent checks.
    blob[19] = '\x7F';
    blob.append(modulusBigEndian.rbegin(), modulusBigEndian.rend());
    return blob;
}

// With exponent 1 and the largest modulus every block decodes to itself.
void UseIdentityKey() { ASSERT_TRUE(HiddenStringDecoder::SetKeyBlob(Blob(1, std::string(128, '\xFF')))); }

// Right-aligns the text in a 128-byte block, as a number is stored big-endian. The text must not
// exceed 128 bytes, or the subtraction wraps round.
std::string Block(const std::string& text) { return std::string(128 - text.size(), '\0') + text; }

// A fresh key pair; blocks are made with its private exponent, as our key tool makes them.
class KeyPair {
public:
    KeyPair() : pair_(EVP_RSA_gen(1024), EVP_PKEY_free) {
        // The pointers must start as null: OpenSSL then allocates each number, and the caller has
        // to free it.
        BIGNUM *n = nullptr, *e = nullptr, *d = nullptr;
        EVP_PKEY_get_bn_param(pair_.get(), OSSL_PKEY_PARAM_RSA_N, &n);
        EVP_PKEY_get_bn_param(pair_.get(), OSSL_PKEY_PARAM_RSA_E, &e);
        EVP_PKEY_get_bn_param(pair_.get(), OSSL_PKEY_PARAM_RSA_D, &d);
        // n and d are handed to owning members, because Encode needs them later; n stays valid for
        // the lines below. e only goes into the blob and is freed by hand.
        n_.reset(n);
        d_.reset(d);
        std::string modulus(128, '\0');
        BN_bn2binpad(n, reinterpret_cast<unsigned char*>(modulus.data()), 128);
        blob_ = Blob(static_cast<std::uint32_t>(BN_get_word(e)), modulus);
        BN_free(e);
    }
    const std::string& blob() const { return blob_; }

    // Raises the piece to the private exponent modulo n, so that the decoder's public exponent
    // brings it back. The piece must be smaller than n as a number; up to 127 bytes always are,
    // since a 1024-bit modulus has its top bit set.
    std::string Encode(const std::string& piece) const {
        Number m(BN_bin2bn(reinterpret_cast<const unsigned char*>(piece.data()), static_cast<int>(piece.size()), nullptr), BN_free);
        Number c(BN_new(), BN_free);
        std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> context(BN_CTX_new(), BN_CTX_free);
        BN_mod_exp(c.get(), m.get(), d_.get(), n_.get(), context.get());
        std::string block(128, '\0');
        // Padding to 128 bytes keeps the block whole when the result has leading zero bytes. A
        // shorter block would shift the borders of those after it.
        BN_bn2binpad(c.get(), reinterpret_cast<unsigned char*>(block.data()), 128);
        return block;
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pair_;
    // A function pointer deleter has no usable default, so both members name BN_free even while
    // empty.
    Number n_{nullptr, BN_free}, d_{nullptr, BN_free};
    std::string blob_;
};

// The pair is generated at the first call and then shared, so the tests that need one pay for a
// single key generation.
const KeyPair& SharedKeyPair() {
    static KeyPair pair;
    return pair;
}

}  // namespace

TEST(HiddenStringDecoderTest, BytesToTextSkipsLeadingZeros) {
    // The explicit lengths are needed because a plain literal would end at its first zero byte.
    // Zeros inside the text are kept.
    EXPECT_EQ(HiddenStringDecoder::BytesToText(std::string("\0\0AB", 4)), "AB");
    EXPECT_EQ(HiddenStringDecoder::BytesToText(std::string("A\0B", 3)), std::string("A\0B", 3));
    EXPECT_EQ(HiddenStringDecoder::BytesToText(std::string(5, '\0')), "");
    EXPECT_EQ(HiddenStringDecoder::BytesToText(""), "");
}

TEST(HiddenStringDecoderTest, BlocksJoinAndTrimDropsOneCharacterAtEachEnd) {
    // The key blob is static state of the decoder and survives a test, so each test that depends
    // on it installs its own.
    UseIdentityKey();
    EXPECT_EQ(HiddenStringDecoder::exponent, 1u);
    // Trimming happens once, after the blocks are joined: trimmed singly, "^AB" and "C^" would not
    // give "ABC". It counts characters, not bytes, as the Japanese brackets take three bytes each
    // in UTF-8. Texts of one or two characters become empty.
    struct Case {
        std::string blocks;
        bool trim;
        std::string text;
    } cases[] = {
        {Block("^AB^"), true, "AB"},
        {Block("^AB^"), false, "^AB^"},
        {Block("^AB") + Block("C^"), true, "ABC"},
        {Block("^AB^") + std::string(127, 'z'), true, "AB"},  // a short remainder is not read
        {Block("xy"), true, ""},
        {Block("x"), true, ""},
        {"", true, ""},
        {Block("「トルミナズ」"), true, "トルミナズ"},
    };
    for (const Case& c : cases) EXPECT_EQ(HiddenStringDecoder::Decode(c.blocks, c.trim), c.text) << c.text;
}

TEST(HiddenStringDecoderTest, RoundTripWithAKeyPairOnOneAndTwoBlocks) {
    const KeyPair& pair = SharedKeyPair();
    ASSERT_TRUE(HiddenStringDecoder::SetKeyBlob(pair.blob()));
    EXPECT_EQ(HiddenStringDecoder::exponent, 65537u);

    EXPECT_EQ(HiddenStringDecoder::Decode(pair.Encode("^http://127.0.0.1:8347/info.txt^"), true),
              "http://127.0.0.1:8347/info.txt");
    // 101 and 61 bytes both stay below the size of the modulus. The joined 162 characters lose one
    // at each end, which leaves 160.
    std::string first(100, 'a'), second(60, 'b');
    EXPECT_EQ(HiddenStringDecoder::Decode(pair.Encode("^" + first) + pair.Encode(second + "^"), true), first + second);
}

TEST(HiddenStringDecoderTest, RejectsABlobOfTheWrongSize) {
    UseIdentityKey();
    // One byte short of 148. Its exponent bytes would read as 0x010101, so the 1 found below shows
    // that a refused blob leaves the former key in place.
    EXPECT_FALSE(HiddenStringDecoder::SetKeyBlob(std::string(147, '\x01')));
    EXPECT_EQ(HiddenStringDecoder::exponent, 1u);
}

// Restores the static iv and key after each test and collects the log lines, so tests can check
// both what was reported and that nothing was.
class SaveCipherSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedIv_ = SaveCipher::iv;
        savedKey_ = SaveCipher::key;
    }
    void TearDown() override {
        SaveCipher::iv = savedIv_;
        SaveCipher::key = savedKey_;
    }

    // Declared before the sink that appends to it, so it is built first and destroyed last.
    std::string log_;

private:
    std::string savedIv_, savedKey_;
    engine::ScopedLogSink sink_{[this](engine::LogLevel, std::string_view line) { log_ += std::string(line) + "\n"; }};
};

TEST_F(SaveCipherSetupTest, ShippedSettingsGiveTheCipherTextsAndTheAddresses) {
    engine::Settings settings;
    ASSERT_TRUE(settings.LoadFile(std::string(TORMINAZ_CONFIG_DIR) + "/settings.json"));
    // With both texts emptied, being ready afterwards can only come from what Run decoded.
    SaveCipher::iv.clear();
    SaveCipher::key.clear();

    ASSERT_TRUE(SaveCipherSetup::Run(settings, true));
    EXPECT_TRUE(SaveCipher::IsReady());
    EXPECT_NE(SaveCipher::iv, SaveCipher::key);
    for (const char* name : {SaveCipherSetup::kVersionAddressSetting, SaveCipherSetup::kInfoAddressSetting}) {
        auto address = SaveCipherSetup::DecodeSetting(settings, name);
        ASSERT_TRUE(address) << name;
        EXPECT_TRUE(address->starts_with("http://") || address->starts_with("https://")) << name;
    }
    EXPECT_EQ(log_, "");
}

TEST_F(SaveCipherSetupTest, CaretsAreRemovedOnlyWhenAskedAndFaultsKeepTheCipher) {
    const KeyPair& pair = SharedKeyPair();
    engine::Settings settings;
    settings.Set(SaveCipherSetup::kKeyBlobSetting, engine::Base64::Encode(pair.blob()));
    // The square brackets are the two characters that trimming drops. The caret sits inside the
    // text, so it survives trimming and goes only when its removal is asked for: 17 bytes with it,
    // 16 without.
    settings.Set(SaveCipherSetup::kIvSetting, engine::Base64::Encode(pair.Encode("[0123^456789abcdef]")));
    settings.Set(SaveCipherSetup::kKeySetting, engine::Base64::Encode(pair.Encode("[fedcba9876543210]")));
    SaveCipher::iv = "unchanged iv 123";
    SaveCipher::key = "unchanged key 12";

    EXPECT_FALSE(SaveCipherSetup::Run(settings, false));  // 17 bytes with the caret
    EXPECT_EQ(SaveCipher::iv, "unchanged iv 123");
    ASSERT_TRUE(SaveCipherSetup::Run(settings, true));
    EXPECT_EQ(SaveCipher::iv, "0123456789abcdef");
    EXPECT_EQ(SaveCipher::key, "fedcba9876543210");

    // The iv setting still decodes here, yet Run fails as a whole. The log has to name the setting
    // at fault.
    settings.Set(SaveCipherSetup::kKeySetting, "not base64!");
    EXPECT_FALSE(SaveCipherSetup::Run(settings, true));
    EXPECT_NE(log_.find(SaveCipherSetup::kKeySetting), std::string::npos);
    EXPECT_EQ(log_.find("0123"), std::string::npos);  // values are never logged
    EXPECT_EQ(SaveCipher::key, "fedcba9876543210");
}
