// An RGBA picture in memory: the canvas every artist draws on, scaled and written as PNG.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Rgba Get(int x, int y) const { return Inside(x, y) ? pixels_[Index(x, y)] : Rgba{}; }
    void Set(int x, int y, Rgba c) {
        if (Inside(x, y)) pixels_[Index(x, y)] = c;
    }
    // Alpha-blends c over the pixel.
    void Blend(int x, int y, Rgba c);

    // Copies src with its top left at (x, y); transparent source pixels leave the target.
    void Paste(const Image& src, int x, int y);
    Image Scaled(int factor) const;
    Image Cropped(int x, int y, int w, int h) const;
    Image MirroredX() const;

    const std::vector<Rgba>& Pixels() const { return pixels_; }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    int width_ = 0, height_ = 0;
    std::vector<Rgba> pixels_;
};
