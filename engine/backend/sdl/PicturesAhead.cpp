#include "engine/backend/sdl/PicturesAhead.h"

#include <utility>

namespace engine {

PicturesAhead::PicturesAhead(std::vector<std::filesystem::path> files, Decode decode) {
    for (auto& file : files) entries_.push_back({std::move(file), {}, false, false});
    // The thread alone touches the entries until it is waited for.
    worker_.Start([this, decode = std::move(decode)] {
        for (Entry& e : entries_) e.ok = decode(e.file, e.picture);
    });
}

bool PicturesAhead::Take(const std::filesystem::path& file, Texture& out) {
    // The list of files stays as it was made; only what was decoded waits for the thread.
    for (Entry& e : entries_) {
        if (e.taken || e.file != file) continue;
        worker_.Wait();
        if (!e.ok) return false;
        e.taken = true;
        out.width = e.picture.width;
        out.height = e.picture.height;
        out.pixels = std::move(e.picture.pixels);
        out.nearestFilter = e.picture.nearestFilter;
        ++out.revision;
        return true;
    }
    return false;
}

}  // namespace engine
