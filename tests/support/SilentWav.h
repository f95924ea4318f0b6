// Writes a silent recording for tests that need sound clips on disk: 8 kHz, 8-bit mono WAV of
// the given length.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

class SilentWav {
public:
    static void Write(const std::filesystem::path& file, float seconds) {
        // The fraction is dropped: 0.5 seconds gives 4000 samples of one byte each.
        const auto samples = static_cast<std::uint32_t>(seconds * 8000.0f);
        auto le32 = [](std::ofstream& o, std::uint32_t v) {
            for (int i = 0; i < 4; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xff));
        };
        auto le16 = [](std::ofstream& o, std::uint16_t v) {
            o.put(static_cast<char>(v & 0xff));
            o.put(static_cast<char>(v >> 8));
        };
        std::filesystem::create_directories(file.parent_path());
        std::ofstream o(file, std::ios::binary);
        o.write("RIFF", 4);
        // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8
        // for the data header, then the samples.
        le32(o, 36 + samples);
        o.write("WAVEfmt ", 8);
        le32(o, 16);
        le16(o, 1);
        le16(o, 1);
        le32(o, 8000);
        // Bytes per second equal the sample rate, as a sample is one byte.
        le32(o, 8000);
        le16(o, 1);
        le16(o, 8);
        o.write("data", 4);
        le32(o, samples);
        // 8-bit WAV samples are unsigned, so silence is the midpoint 0x80, not zero.
        o << std::string(samples, '\x80');
    }
};
