// PNG pictures read into RGBA bytes and written from them, through libpng. Safe to use from
// several threads at once.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class PngFile {
public:
    // The picture's width, height and RGBA bytes, rows from the top; false (with why in
    // `error`) when the file cannot be read as a PNG.
    static bool Read(const std::filesystem::path& file, int& width, int& height, std::vector<std::uint8_t>& rgba,
                     std::string& error);
    // Writes RGBA bytes, rows from the top, as a PNG; false (with why in `error`) on failure.
    static bool Write(const std::filesystem::path& file, int width, int height, const std::uint8_t* rgba,
                      std::string& error);
};

}  // namespace engine
