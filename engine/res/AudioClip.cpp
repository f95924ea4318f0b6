// Sound clips and their lengths.
#include "engine/res/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::uint32_t Le32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// The head and the tail read of a large Ogg file: the first holds the sample rate, the
// second the last pages.
constexpr std::size_t kOggEdge = 64 * 1024;

// Walks the chunks of a RIFF WAVE file of `size` bytes through read(at, n), which gives up
// to n bytes from offset at, so that a file need not be read past its chunk headers.
template <class Read>
float WavLengthBy(std::uint64_t size, Read read) {
    const std::string head = read(0, 12);
    if (head.size() < 12 || head.compare(0, 4, "RIFF") != 0 || head.compare(8, 4, "WAVE") != 0) return -1.0f;
    std::uint32_t byteRate = 0;
    std::uint64_t at = 12;
    while (at + 8 <= size) {
        const std::string chunk = read(at, 8);
        if (chunk.size() < 8) break;
        const std::uint32_t chunkSize = Le32(chunk, 4);
        if (chunk.compare(0, 4, "fmt ") == 0) {
            if (const std::string fmt = read(at + 8, 12); fmt.size() == 12) byteRate = Le32(fmt, 8);
        }
        if (chunk.compare(0, 4, "data") == 0) {
            if (byteRate == 0) return -1.0f;
            // A truncated file plays what it has.
            const std::uint64_t have = size - (at + 8);
            return static_cast<float>(static_cast<double>(std::min<std::uint64_t>(chunkSize, have)) / byteRate);
        }
        at += 8 + static_cast<std::uint64_t>(chunkSize) + (chunkSize & 1);
    }
    return -1.0f;
}

std::string ReadAt(std::ifstream& in, std::uint64_t at, std::size_t n) {
    std::string s(n, '\0');
    in.clear();
    in.seekg(static_cast<std::streamoff>(at));
    in.read(s.data(), static_cast<std::streamsize>(n));
    s.resize(in ? n : static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return s;
}

}  // namespace

float AudioClip::WavLength(std::string_view b) {
    return WavLengthBy(b.size(), [&](std::uint64_t at, std::size_t n) {
        return at >= b.size() ? std::string() : std::string(b.substr(static_cast<std::size_t>(at), n));
    });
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
    std::error_code ec;
    const std::uint64_t size = in ? std::filesystem::file_size(file, ec) : 0;
    if (!in || ec) {
        Log::Warning("sound clip not found: " + file.string());
        return nullptr;
    }
    // Only the headers are read: a track's samples are left on the disk.
    float length = WavLengthBy(size, [&](std::uint64_t at, std::size_t n) { return ReadAt(in, at, n); });
    if (length < 0.0f) {
        if (size <= 2 * kOggEdge) {
            length = OggLength(ReadAt(in, 0, static_cast<std::size_t>(size)));
        } else {
            const std::string head = ReadAt(in, 0, kOggEdge);
            length = OggLength(head + ReadAt(in, size - kOggEdge, kOggEdge));
            // A stream whose tail holds no finished page is read whole.
            if (length <= 0.0f && head.compare(0, 4, "OggS") == 0)
                length = OggLength(ReadAt(in, 0, static_cast<std::size_t>(size)));
        }
    }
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
