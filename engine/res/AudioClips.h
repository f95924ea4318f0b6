// Sound clips by resource path ("Audio/SE/pi" is Audio/SE/pi.wav or .ogg under an asset
// root), cached by path, and every clip of a folder at once. A missing clip is logged once
// and gives nullptr, which plays as nothing.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/res/AudioClip.h"
#include "engine/res/ResourceCache.h"

namespace engine {

class AudioClips {
public:
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // Every clip directly in the folder, sorted by name.
    static std::vector<std::shared_ptr<AudioClip>> LoadAll(std::string_view folder);
    static std::size_t UnloadUnused();

private:
    static ResourceCache<AudioClip>& Cache();
};

}  // namespace engine
