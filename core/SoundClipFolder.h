// The clips of one sound folder for the sound manager, by asset name. A clip's length comes
// from its header, read through a mapping of the file, so that start-up does not copy every
// sample of the music just to learn how long each track is; the sound device still
// prepares each clip here, so that plays never load anything.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/res/AudioClip.h"

class SoundClipFolder {
public:
    using Clips = std::map<std::string, std::shared_ptr<engine::AudioClip>>;

    // Every WAV or Ogg Vorbis clip directly in the folder, under every asset root (an
    // earlier root's clip hides a later one of the same name). A file that is not a clip
    // is logged and left out.
    static Clips Load(std::string_view folder);
    // One clip from its file; nullptr (logged) when it cannot be read or is not a clip.
    static std::shared_ptr<engine::AudioClip> FromFile(const std::filesystem::path& file);
};
