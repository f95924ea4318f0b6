// An RGBA picture in memory: the canvas every artist draws on, scaled and written as PNG.
#include "Image.h"

// Stores pixels row by row and combines pictures by blending, pasting, enlarging, cropping and
// mirroring. Reads outside the picture give a transparent pixel and writes there are dropped, so
// callers may overrun the edges. Scaled, Cropped and MirroredX return new pictures, while Blend
// and Paste change this one.
Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

void Image::Blend(int x, int y, Rgba c) {
    if (!Inside(x, y) || c.a == 0) return;
    Rgba& d = pixels_[Index(x, y)];
    // An empty target takes c whole, alpha included, so its stored colour never tints the result.
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    const float sa = c.a / 255.0f, da = d.a / 255.0f;
    const float oa = sa + da * (1 - sa);
    auto mix = [&](std::uint8_t s, std::uint8_t t) {
        return static_cast<std::uint8_t>((s * sa + t * da * (1 - sa)) / oa + 0.5f);
    };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<std::uint8_t>(oa * 255 + 0.5f)};
}

void Image::Paste(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height_; ++sy)
        for (int sx = 0; sx < src.width_; ++sx) Blend(x + sx, y + sy, src.Get(sx, sy));
}

Image Image::Scaled(int factor) const {
    // Integer division repeats each source pixel as a factor by factor block, which keeps edges
    // hard.
    Image out(width_ * factor, height_ * factor);
    for (int y = 0; y < out.height_; ++y)
        for (int x = 0; x < out.width_; ++x) out.pixels_[out.Index(x, y)] = Get(x / factor, y / factor);
    return out;
}

Image Image::Cropped(int x, int y, int w, int h) const {
    Image out(w, h);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) out.Set(xx, yy, Get(x + xx, y + yy));
    return out;
}

Image Image::MirroredX() const {
    Image out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.Set(width_ - 1 - x, y, Get(x, y));
    return out;
}
