// Pictures decoded ahead on a thread of their own, while the window opens, for the first
// scene to find ready: a picture asked for that was decoded ahead is handed over instead of
// being decoded again.
#pragma once
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/backend/sdl/SdlThread.h"
#include "engine/res/Texture.h"

namespace engine {

class PicturesAhead {
public:
    using Decode = std::function<bool(const std::filesystem::path& file, Texture& out)>;

    // Starts decoding the files, in order, with `decode` (which must be safe to call from
    // another thread).
    PicturesAhead(std::vector<std::filesystem::path> files, Decode decode);

    // Hands over the file's picture, waiting for the decoding when it still runs; false when
    // the file was not among them or could not be decoded (it is then decoded as usual).
    // Each picture is handed over once.
    bool Take(const std::filesystem::path& file, Texture& out);

private:
    struct Entry {
        std::filesystem::path file;
        Texture picture;
        bool ok = false;
        bool taken = false;
    };
    std::vector<Entry> entries_;
    SdlThread worker_;  // last: waited for before the entries go
};

}  // namespace engine
