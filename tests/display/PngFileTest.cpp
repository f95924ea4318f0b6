// PNG pictures of every kind read as the same 8-bit RGBA, and files that are not whole PNGs
// fail with a reason instead of crashing.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/backend/sdl/PngFile.h"

namespace {

// PNG's CRC-32, worked bit by bit from the low end: the register starts as all ones and is
// complemented at the end.
std::uint32_t Crc(const std::string& bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        // `0u - (c & 1u)` is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in only for a set bit.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Most significant byte first, the order PNG uses for lengths, sizes and checksums and zlib for
// its closing sum.
std::string Be(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// The length counts the data alone, while the checksum covers the type and the data.
std::string Chunk(const std::string& type, const std::string& data) {
    return Be(static_cast<std::uint32_t>(data.size())) + type + data + Be(Crc(type + data));
}

// A PNG of `height` rows of raw bytes (filter byte added), in one uncompressed deflate block.
std::string Png(int width, int height, int depth, int colourType, const std::vector<std::string>& rows,
                const std::string& extra = "") {
    std::string raw;
    // Filter type 0 leaves the row's bytes as they are, so a case's bytes reach the reader
    // unchanged.
    for (const std::string& row : rows) raw += '\0' + row;
    // The Adler-32 sum that closes a zlib stream. For the bytes 0, 10: a goes 1, 1, 11 and b goes
    // 0, 1, 12, giving (12 << 16) | 11.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block has a 16-bit length, so rows and filter bytes together must stay within 65535
    // bytes; the largest picture here takes 4 * 17 = 68.
    const auto len = static_cast<std::uint16_t>(raw.size());
    std::string zlib = "\x78\x01\x01";
    zlib += static_cast<char>(len & 0xFF);
    zlib += static_cast<char>(len >> 8);
    // The length is repeated as its complement, low byte first; a decoder rejects the block if the
    // two disagree.
    zlib += static_cast<char>(~len & 0xFF);
    zlib += static_cast<char>((~len >> 8) & 0xFF);
    zlib += raw + Be((b << 16) | a);
    std::string header = Be(static_cast<std::uint32_t>(width)) + Be(static_cast<std::uint32_t>(height));
    header += static_cast<char>(depth);
    header += static_cast<char>(colourType);
    // Compression, filter and interlace methods, all zero: the rows follow each other without
    // interlacing.
    header += std::string(3, '\0');
    // `extra` goes before IDAT because a palette and its transparency must precede the pixels.
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + extra + Chunk("IDAT", zlib) +
           Chunk("IEND", "");
}

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

class PngFileRead : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(file_); }
    // The temporary stream closes at the end of its statement, so the bytes are on disk before the
    // path is returned. Each call replaces the previous contents.
    const std::filesystem::path& Write(const std::string& bytes) {
        std::ofstream(file_, std::ios::binary) << bytes;
        return file_;
    }
    std::filesystem::path file_ =
        std::filesystem::temp_directory_path() / ("torminaz-png-" + std::to_string(getpid()) + ".png");
};

}  // namespace

TEST_F(PngFileRead, EveryKindOfPictureComesOutAsEightBitRgba) {
    struct Case {
        const char* kind;
        std::string png;
        std::vector<std::uint8_t> rgba;  // two pixels
    };
    // In the palette case index 1 picks 200, 100, 50 and, lying past the single tRNS entry, is
    // opaque; index 0 takes alpha 0x80. The 2-bit samples 1 and 2 scale by 255 / 3 to 85 and 170.
    // In 16 bits, 0x01FF must give 0x01, where rounding would give 2.
    const Case cases[] = {
        {"RGBA", Png(2, 1, 8, 6, {Bytes({1, 2, 3, 4, 250, 251, 252, 253})}), {1, 2, 3, 4, 250, 251, 252, 253}},
        {"RGB", Png(2, 1, 8, 2, {Bytes({10, 20, 30, 40, 50, 60})}), {10, 20, 30, 255, 40, 50, 60, 255}},
        {"palette with a transparent entry",
         Png(2, 1, 8, 3, {Bytes({1, 0})},
             Chunk("PLTE", Bytes({9, 8, 7, 200, 100, 50})) + Chunk("tRNS", Bytes({0x80}))),
         {200, 100, 50, 255, 9, 8, 7, 0x80}},
        {"grey", Png(2, 1, 8, 0, {Bytes({0, 77})}), {0, 0, 0, 255, 77, 77, 77, 255}},
        {"2-bit grey", Png(2, 1, 2, 0, {Bytes({0b0110'0000})}), {85, 85, 85, 255, 170, 170, 170, 255}},
        {"grey with alpha", Png(2, 1, 8, 4, {Bytes({30, 0, 200, 99})}), {30, 30, 30, 0, 200, 200, 200, 99}},
        // 16-bit channels keep their high byte: neither rounded nor taken as linear light.
        {"16-bit RGB", Png(2, 1, 16, 2, {Bytes({0x01, 0xFF, 0x80, 0x80, 0xFF, 0xFF, 0, 0, 0x40, 0xC0, 0x12, 0x34})}),
         {0x01, 0x80, 0xFF, 255, 0, 0x40, 0x12, 255}},
        {"16-bit grey", Png(2, 1, 16, 0, {Bytes({0x80, 0x80, 0x01, 0xFF})}), {0x80, 0x80, 0x80, 255, 1, 1, 1, 255}},
    };
    for (const Case& c : cases) {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
        std::string error;
        ASSERT_TRUE(engine::PngFile::Read(Write(c.png), width, height, rgba, error)) << c.kind << ": " << error;
        EXPECT_EQ(width, 2) << c.kind;
        EXPECT_EQ(height, 1) << c.kind;
        EXPECT_EQ(rgba, c.rgba) << c.kind;
    }
}

TEST_F(PngFileRead, RowsComeFromTheTopAndSurviveAWriteAndReadBack) {
    const std::vector<std::uint8_t> pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::string error;
    ASSERT_TRUE(engine::PngFile::Write(file_, 2, 2, pixels.data(), error)) << error;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(engine::PngFile::Read(file_, width, height, rgba, error)) << error;
    EXPECT_EQ(rgba, pixels);
    // The vector still holds the 16 bytes of the first read, so the 8 expected below also show
    // that a read replaces old contents.
    ASSERT_TRUE(engine::PngFile::Read(Write(Png(1, 2, 8, 0, {Bytes({10}), Bytes({20})})), width, height, rgba, error));
    EXPECT_EQ(rgba, (std::vector<std::uint8_t>{10, 10, 10, 255, 20, 20, 20, 255}));
}

TEST_F(PngFileRead, AFileThatIsNotAWholePngFailsWithAReason) {
    const std::string whole = Png(4, 4, 8, 6, std::vector<std::string>(4, std::string(16, '\x7f')));
    // The cuts follow the layout: 20 bytes end just after the width in IHDR; dropping 30 removes
    // IEND (12), the IDAT checksum (4), the Adler sum (4) and 10 pixel bytes. Byte 29 is the first
    // of the IHDR checksum, after 8 of signature, 8 of length and type and 13 of data.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not a PNG", "GIF89a, not a PNG at all"},
        {"cut in its header", whole.substr(0, 20)},
        {"cut in its pixels", whole.substr(0, whole.size() - 30)},
        {"a broken checksum", whole.substr(0, 29) + '\xff' + whole.substr(30)},
    };
    for (const auto& [kind, bytes] : cases) {
        int width = -1, height = -1;
        // A marker value, so that a failed read which clears or partly fills the output is
        // noticed.
        std::vector<std::uint8_t> rgba = {42};
        std::string error;
        EXPECT_FALSE(engine::PngFile::Read(Write(bytes), width, height, rgba, error)) << kind;
        EXPECT_FALSE(error.empty()) << kind;
        EXPECT_EQ(rgba, std::vector<std::uint8_t>{42}) << kind << ": nothing is given out";
    }
    std::string error;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    EXPECT_FALSE(engine::PngFile::Read(file_.string() + ".missing", width, height, rgba, error));
    EXPECT_FALSE(error.empty());
}
