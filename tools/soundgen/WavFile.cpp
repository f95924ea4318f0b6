// Writes 16-bit PCM WAV files.
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {
// Shifting fixes the order at least significant byte first, as RIFF needs, on any host: 0x01020304
// goes out as 04 03 02 01.
void Put32(std::ofstream& out, std::uint32_t v) {
    const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    out.write(b, 4);
}
void Put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
}  // namespace

void WavFile::Write(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate) {
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent);
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 36 more header bytes, then the samples. An added chunk must
    // be added here too.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // Length of the format fields up to the bits per sample; the 1 after it means plain PCM.
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes a second: 44100 Hz in stereo gives 176400.
    Put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    std::vector<char> bytes(samples.size() * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Clamped before scaling, so 1.5 becomes 32767 instead of overflowing 16 bits; -1 gives
        // -32767.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
        bytes[i * 2] = static_cast<char>(v & 0xff);
        bytes[i * 2 + 1] = static_cast<char>((v >> 8) & 0xff);
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed stream stays failed, so this also catches an earlier failed write.
    if (!out) throw std::runtime_error("failed writing " + path);
}
