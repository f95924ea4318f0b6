// Sprites by resource path: "image/faces/hero" is image/faces/hero.png under an asset
// root. A picture may be a sheet: a text file beside it, "<name>.sheet.txt", lists
// its sprites in stored order, one per line, either
//     <sprite name> <x> <y> <width> <height>     (pixels from the picture's top-left)
// or  grid <cell width> <cell height> [count]    (cells left to right, top to bottom,
//                                                 named <picture>_0, <picture>_1, ...);
// blank lines and lines starting with '#' are skipped. Without a sheet file the picture is
// one sprite. A stretchable picture has "<name>.slice.txt" beside it with one line
//     border <left> <top> <right> <bottom>           (pixels of each edge kept unscaled),
// which every sprite of the picture takes. Pictures and sheets are cached by path. A missing picture is logged once by
// path; Load then gives a sprite without a picture (Sprite::IsMissing), which draws as
// nothing, also on an image that would otherwise show its plain colour, and LoadAll gives
// no sprites. Asynchronous loads finish at the next Poll, which the back ends run once at
// the start of every frame.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/res/Sprite.h"

namespace engine {

struct SpriteRequest {
    std::string path;
    bool isDone = false;
    std::shared_ptr<Sprite> sprite;  // as Load gives it: a missing picture is a sprite that IsMissing
};

class Sprites {
public:
    // Fills the texture's size and, when the back end draws, its pixels; false when the
    // file cannot be read. The default one reads only the size from the PNG header.
    using Decoder = std::function<bool(const std::filesystem::path& file, Texture& out)>;
    static void SetDecoder(Decoder decoder);

    // The first sprite of the picture (the whole picture unless it is a sheet).
    static std::shared_ptr<Sprite> Load(std::string_view path);
    // Every sprite of the picture in stored order.
    static std::vector<std::shared_ptr<Sprite>> LoadAll(std::string_view path);
    static std::shared_ptr<SpriteRequest> LoadAsync(std::string_view path);
    static void Poll();
    static std::size_t UnloadUnused();

    // Parses a sheet file's text for a picture of the given size; bad lines are logged with
    // their number and skipped, cells outside the picture are clipped away.
    static std::vector<PixelRect> ParseSheet(std::string_view text, int width, int height,
                                             const std::string& pictureName,
                                             std::vector<std::string>* names = nullptr);
    // The four numbers of a slice file's "border" line; false (logged) when there is none.
    static bool ParseSlice(std::string_view text, const std::string& pictureName, int border[4]);
    // Width and height from a PNG file's header; false when it is not a PNG.
    static bool ReadPngSize(const std::filesystem::path& file, int& width, int& height);
};

}  // namespace engine
