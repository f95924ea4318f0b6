// Sound clips by resource path ("Audio/SE/click" is Audio/SE/click.wav or .ogg under an
// asset root), cached by path, and every clip of a folder at once. A missing clip is logged
// once and gives nullptr, which plays as nothing. Each clip read is handed to the preparer,
// if one is set (the sound output makes it ready ahead of its first play).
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

    // Called with every clip as it is read; nullptr for none. Returns the one set before.
    using Preparer = void (*)(const AudioClip& clip);
    static Preparer SetPreparer(Preparer preparer);

private:
    static ResourceCache<AudioClip>& Cache();
};

}  // namespace engine
