// The real window of the picture tests (1280 x 720, no vsync, the game's interface font)
// and its frames read back as RGBA pixels from screenshots.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Backend.h"

class TestWindow {
public:
    struct Picture {
        int w = 0, h = 0;
        std::vector<std::uint8_t> px;

        const std::uint8_t* At(int x, int y) const { return &px[(static_cast<std::size_t>(y) * w + x) * 4]; }
        // The pixels of the box [x0, x1) x [y0, y1) for which `is` holds.
        template <typename Is>
        int Count(int x0, int y0, int x1, int y1, Is is) const {
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) n += is(At(x, y)) ? 1 : 0;
            return n;
        }
    };

    // The size the picture tests draw at: 1280 x 720, or TORMINAZ_WINDOW=WIDTHxHEIGHT.
    static void Size(int& width, int& height);
    // Where a picture named `name` is kept: in TORMINAZ_SCREENSHOT_DIR when it is set, else
    // nowhere (the empty text).
    static std::string KeepAs(const std::string& name);

    // A window titled `title`; none when no window can be opened.
    static std::unique_ptr<engine::Backend> Open(const std::string& title);
    // The picture of a PNG file; an empty picture when it cannot be read.
    static Picture Read(const std::string& file);
    // The frame last drawn, saved to a file of the test's own, read back and the file
    // removed; an empty picture when it cannot be saved or read.
    static Picture Capture();
};
