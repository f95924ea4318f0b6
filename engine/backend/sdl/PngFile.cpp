#include "engine/backend/sdl/PngFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <png.h>

namespace engine {
namespace {

// libpng's errors are kept as the reason and end the read; its warnings are not worth a line.
[[noreturn]] void Failed(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}
void Warned(png_structp, png_const_charp) {}

// Larger pictures than any the device could hold are refused before their rows are made.
constexpr png_uint_32 kLargestSide = 16384;

}  // namespace

bool PngFile::Read(const std::filesystem::path& file, int& width, int& height, std::vector<std::uint8_t>& rgba,
                   std::string& error) {
    std::FILE* f = std::fopen(file.string().c_str(), "rb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    png_byte signature[8];
    if (std::fread(signature, 1, sizeof signature, f) != sizeof signature || png_sig_cmp(signature, 0, sizeof signature)) {
        std::fclose(f);
        error = "not a PNG file";
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, Failed, Warned);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Made before the jump point: a failure jumps back over no object made after it.
    std::vector<std::uint8_t> pixels;
    std::vector<png_bytep> rows;
    bool ok = false;
    if (!png || !info) {
        error = "libpng could not start";
    } else if (!setjmp(png_jmpbuf(png))) {
        png_init_io(png, f);
        png_set_sig_bytes(png, sizeof signature);
        png_set_user_limits(png, kLargestSide, kLargestSide);
        png_read_info(png, info);
        // Any kind of PNG comes out as 8-bit RGBA: palettes and grey are expanded, a
        // transparent colour becomes alpha, 16-bit channels keep their high byte, and no
        // gamma is applied.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        const png_uint_32 w = png_get_image_width(png, info);
        const png_uint_32 h = png_get_image_height(png, info);
        pixels.resize(static_cast<std::size_t>(w) * h * 4);
        rows.resize(h);
        for (png_uint_32 y = 0; y < h; ++y) rows[y] = pixels.data() + static_cast<std::size_t>(y) * w * 4;
        png_read_image(png, rows.data());
        png_read_end(png, nullptr);
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        ok = true;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    if (ok) rgba = std::move(pixels);
    return ok;
}

bool PngFile::Write(const std::filesystem::path& file, int width, int height, const std::uint8_t* rgba,
                    std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, file.string().c_str(), 0, rgba, 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace engine
