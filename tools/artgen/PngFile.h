// Reads and writes RGBA PNG files through libpng.
#pragma once
#include <string>

#include "Image.h"

class PngFile {
public:
    // Writes the image, creating missing folders; throws std::runtime_error on failure.
    static void Write(const std::string& path, const Image& image);
    // Reads any PNG as RGBA; throws std::runtime_error when the file is missing or broken.
    static Image Read(const std::string& path);
};
