// Pictures in memory.
#include "engine/res/Texture.h"

#include <algorithm>

namespace engine {

// The buffer is moved in; its length has to be width * height * 4 to match the size given.
std::shared_ptr<Texture> Texture::FromPixels(std::string name, int width, int height,
                                             std::vector<std::uint8_t> rgba) {
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    t->width = width;
    t->height = height;
    t->pixels = std::move(rgba);
    return t;
}

// Rows [2, 5) and then [8, 10) give [2, 10), one range that covers both. An empty range is
// replaced instead of merged, or its begin of 0 would pull in rows that did not change.
void Texture::MarkRowsChanged(int begin, int end) {
    if (dirtyRowEnd <= dirtyRowBegin) {
        dirtyRowBegin = begin;
        dirtyRowEnd = end;
    } else {
        dirtyRowBegin = std::min(dirtyRowBegin, begin);
        dirtyRowEnd = std::max(dirtyRowEnd, end);
    }
    ++revision;
}

// One picture is shared by all callers.
const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white =
        FromPixels("white", 1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    return white;
}

}  // namespace engine
