// A sound clip: its name (the file's name without extension), its file and its length in
// seconds, read from the file's headers (WAV or Ogg Vorbis), so that clips have lengths
// with or without a sound device. A device that plays it keeps here what it made of it (a
// decoded copy, an opened stream).
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
public:
    std::string name;
    std::filesystem::path file;
    float length = 0.0f;
    mutable std::shared_ptr<void> deviceData;

    // Reads the headers only; nullptr (logged) when the file is missing or not a clip we know.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);
    // Lengths from a file's bytes; a negative result means "not this format".
    static float WavLength(std::string_view bytes);
    static float OggLength(std::string_view bytes);
};

}  // namespace engine
