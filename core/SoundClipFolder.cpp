/*
 * Builds playable clips from the sound files of a folder. Load lists the paths, resolves each to a
 * real file and passes it to FromFile, which maps the file and tries its header as WAV, then as
 * Ogg. Clips that pass are prepared by the audio device before they enter the map under their
 * name.
 */
#include "core/SoundClipFolder.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace {
const std::vector<std::string> kExtensions{".wav", ".ogg"};

// A read-only mapping of a whole file; only the pages that are read get loaded.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st {};
        // Mapping a length of zero fails by definition, so an empty file takes the other branch
        // and is remembered by a flag.
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                data_ = p;
                size_ = static_cast<std::size_t>(st.st_size);
            }
        } else if (::fstat(fd, &st) == 0) {
            empty_ = true;
        }
        ::close(fd);
    }
    ~MappedFile() {
        if (data_) ::munmap(data_, size_);
    }
    // A copy would unmap the same pages a second time.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // An empty file counts as opened, so FromFile reports it as no clip rather than as not found.
    bool Ok() const { return data_ != nullptr || empty_; }
    std::string_view Bytes() const { return data_ ? std::string_view(static_cast<const char*>(data_), size_) : std::string_view(); }

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
    bool empty_ = false;
};
}  // namespace

std::shared_ptr<engine::AudioClip> SoundClipFolder::FromFile(const std::filesystem::path& file) {
    const MappedFile mapped(file);
    if (!mapped.Ok()) {
        engine::Log::Warning("sound clip not found: " + file.string());
        return nullptr;
    }
    float length = engine::AudioClip::WavLength(mapped.Bytes());
    // A negative length means the bytes were not recognised, so Ogg is tried only after WAV has
    // failed.
    if (length < 0.0f) length = engine::AudioClip::OggLength(mapped.Bytes());
    if (length < 0.0f) {
        engine::Log::Warning("not a WAV or Ogg Vorbis clip: " + file.string());
        return nullptr;
    }
    auto clip = std::make_shared<engine::AudioClip>();
    // The stem drops folder and extension: "bgm/town.ogg" is named "town".
    clip->name = file.stem().string();
    clip->file = file;
    clip->length = length;
    return clip;
}

SoundClipFolder::Clips SoundClipFolder::Load(std::string_view folder) {
    Clips clips;
    engine::Resources& resources = engine::Resources::Current();
    for (const std::string& path : resources.ListFolder(folder, kExtensions)) {
        const auto file = resources.Resolve(path, kExtensions);
        if (!file) continue;
        auto clip = FromFile(*file);
        if (!clip) continue;
        engine::AudioDevice::Current().Prepare(*clip);
        // A later clip of the same name replaces an earlier one.
        clips[clip->name] = std::move(clip);
    }
    return clips;
}
