// Sound clips and their lengths.
#include "engine/res/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::uint32_t Le32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

}  // namespace

float AudioClip::WavLength(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return -1.0f;
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const std::uint32_t size = Le32(b, at + 4);
        if (id == "fmt " && at + 8 + 12 <= b.size()) byteRate = Le32(b, at + 8 + 8);
        if (id == "data") {
            if (byteRate == 0) return -1.0f;
            // A truncated file plays what it has.
            const std::size_t have = b.size() - (at + 8);
            return static_cast<float>(std::min<std::size_t>(size, have)) / static_cast<float>(byteRate);
        }
        at += 8 + size + (size & 1);
    }
    return -1.0f;
}

float AudioClip::OggLength(std::string_view b) {
    // The first page holds the Vorbis identification header with the sample rate; the
    // granule position of the last page is the number of samples.
    if (b.size() < 58 || b.substr(0, 4) != "OggS") return -1.0f;
    const std::size_t vorbis = b.find("\x01vorbis");
    if (vorbis == std::string_view::npos || vorbis + 16 > b.size()) return -1.0f;
    const std::uint32_t rate = Le32(b, vorbis + 12);
    if (rate == 0) return -1.0f;
    // Pages that end no packet carry a granule of all ones; the last one that does counts.
    for (std::size_t at = b.rfind("OggS"); at != std::string_view::npos && at > vorbis;
         at = at == 0 ? std::string_view::npos : b.rfind("OggS", at - 1)) {
        if (at + 14 > b.size()) continue;
        const std::uint64_t granule = static_cast<std::uint64_t>(Le32(b, at + 6)) |
                                      static_cast<std::uint64_t>(Le32(b, at + 10)) << 32;
        if (granule != ~std::uint64_t{0}) return static_cast<float>(static_cast<double>(granule) / rate);
    }
    return -1.0f;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("sound clip not found: " + file.string());
        return nullptr;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    const std::string bytes = ss.str();
    float length = WavLength(bytes);
    if (length < 0.0f) length = OggLength(bytes);
    if (length < 0.0f) {
        Log::Warning("not a WAV or Ogg Vorbis clip: " + file.string());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = file.stem().string();
    clip->file = file;
    clip->length = length;
    return clip;
}

}  // namespace engine
