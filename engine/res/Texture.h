// A picture in memory: its size and, once a back end that draws has decoded it, its RGBA
// pixels (rows from the top). The headless back end only reads the size from the file.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/res/GpuResource.h"

namespace engine {

class Texture {
public:
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4, or empty
    bool nearestFilter = true;
    // Raised when the pixels change so that the device copy is made again; when only some
    // rows changed, [dirtyRowBegin, dirtyRowEnd) names them and only those are copied.
    std::uint32_t revision = 0;
    mutable int dirtyRowBegin = 0;
    mutable int dirtyRowEnd = 0;
    void MarkRowsChanged(int begin, int end);
    mutable std::shared_ptr<GpuResource> gpu;

    static std::shared_ptr<Texture> FromPixels(std::string name, int width, int height,
                                               std::vector<std::uint8_t> rgba);
    // A 1 x 1 white picture, for plain-coloured images and untextured materials.
    static const std::shared_ptr<Texture>& White();
};

}  // namespace engine
