// Writes 16-bit PCM WAV files from float samples (clamped to -1..1).
#pragma once
#include <string>
#include <vector>

class WavFile {
public:
    // samples are interleaved when channels is 2. Creates missing folders; throws
    // std::runtime_error when the file cannot be written.
    static void Write(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate);
};
