// Reads and writes RGBA PNG files through libpng.
#include "PngFile.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {
// Moves pictures between an Image in memory and an RGBA file on disk. Writing goes through
// libpng's row-based interface, where errors come back by a long jump and are turned into
// exceptions; reading uses its simplified interface, where each step reports failure by its return
// value. Output files are held by a smart pointer with this deleter, so the throwing paths close
// them as well.
struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;
}  // namespace

void PngFile::Write(const std::string& path, const Image& image) {
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent);
    FilePtr file(std::fopen(path.c_str(), "wb"));
    if (!file) throw std::runtime_error("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng could not start for " + path);
    }
    std::vector<png_bytep> rows(image.Height());
    // A local copy, because libpng takes non-const row pointers. Each row pointer aims into it, so
    // it must outlive png_image_write and must not be resized.
    std::vector<Rgba> pixels = image.Pixels();
    for (int y = 0; y < image.Height(); ++y)
        rows[y] = reinterpret_cast<png_bytep>(pixels.data() + static_cast<std::size_t>(y) * image.Width());
    // An error in any libpng call below jumps back here with a nonzero result. The file, rows and
    // pixels are created before this point, so the jump skips no destructor and the throw releases
    // them normally.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng failed writing " + path);
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, image.Width(), image.Height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

Image PngFile::Read(const std::string& path) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str()))
        throw std::runtime_error("cannot read PNG " + path + ": " + img.message);
    img.format = PNG_FORMAT_RGBA;
    Image out(static_cast<int>(img.width), static_cast<int>(img.height));
    std::vector<Rgba> buffer(static_cast<std::size_t>(img.width) * img.height);
    // A row stride of 0 means tightly packed rows, which is why the copy below finds a pixel at y
    // * width + x.
    if (!png_image_finish_read(&img, nullptr, buffer.data(), 0, nullptr)) {
        png_image_free(&img);
        throw std::runtime_error("broken PNG " + path + ": " + img.message);
    }
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) out.Set(x, y, buffer[static_cast<std::size_t>(y) * img.width + x]);
    return out;
}
