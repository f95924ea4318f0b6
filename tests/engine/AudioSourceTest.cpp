// Sound sources and clips headless: lengths from the files, is-playing by game time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "support/HeadlessDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/res/AudioClip.h"
#include "engine/res/AudioClips.h"
#include "engine/res/Resources.h"

using namespace engine;

namespace {

// Lowest byte first, as both formats store their numbers: Le(8000, 4) gives 40 1F 00 00 in hex.
// Use at most 4 bytes, since a shift by 32 or more is undefined for a 32-bit value.
std::string Le(std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

// A mono 16-bit WAV of the given number of samples at 8000 Hz.
std::string Wav(std::uint32_t samples) {
    // Two bytes a sample. The header takes 44 bytes, of which the RIFF size leaves out the first
    // 8, hence 36 + data. At 16000 bytes a second, 4000 samples make 8000 bytes, or 0.5 s.
    const std::uint32_t data = samples * 2;
    return "RIFF" + Le(36 + data, 4) + "WAVE" + "fmt " + Le(16, 4) + Le(1, 2) + Le(1, 2) + Le(8000, 4) +
           Le(16000, 4) + Le(2, 2) + Le(16, 2) + "data" + Le(data, 4) + std::string(data, '\0');
}

// The first and last pages of an Ogg Vorbis stream: the sample rate and the final granule.
std::string Ogg(std::uint32_t rate, std::uint32_t samples) {
    // The page header takes 28 bytes here, and the sample rate comes at offset 40, after the
    // packet mark, the version and the channel count. The whole page is 64 bytes long.
    std::string first = "OggS" + std::string(1, '\0') + std::string(1, '\2') + std::string(8, '\0') +
                        std::string(14, '\0') + "\x01vorbis" + Le(0, 4) + std::string(1, '\2') + Le(rate, 4) +
                        std::string(20, '\0');
    // The granule position is a 64-bit number, written as two halves with the low one first. It
    // holds the count of samples up to the end of this page, so the length is that count divided
    // by the rate.
    std::string last = "OggS" + std::string(1, '\0') + std::string(1, '\4') + Le(samples, 4) + Le(0, 4) +
                       std::string(16, '\0');
    // The filler keeps the two pages apart, so a reader has to look for the last page and cannot
    // expect it right after the first.
    return first + std::string(100, 'x') + last;
}

}  // namespace

TEST(AudioSource, ClipLengthsFromWavAndOggHeaders) {
    EXPECT_FLOAT_EQ(AudioClip::WavLength(Wav(4000)), 0.5f);
    EXPECT_FLOAT_EQ(AudioClip::OggLength(Ogg(44100, 88200)), 2.0f);
    // A last page that ends no packet (granule all ones) leaves the page before it to count.
    const std::string open = "OggS" + std::string(1, '\0') + std::string(1, '\0') + std::string(8, '\xff');
    EXPECT_FLOAT_EQ(AudioClip::OggLength(Ogg(44100, 88200) + open + std::string(20, '\0')), 2.0f);
    // A negative length means that the bytes are not of that format, which keeps the case apart
    // from a clip of length zero.
    EXPECT_LT(AudioClip::WavLength("RIFF....WAVX"), 0.0f);
    EXPECT_LT(AudioClip::OggLength("not a clip at all, just text that is long enough to be read"), 0.0f);
    // A WAV cut short plays what it has.
    const std::string cut = Wav(8000).substr(0, 44 + 4000);
    // The header still declares 16000 bytes, but only 4000 follow it, and 4000 / 16000 = 0.25 s.
    EXPECT_FLOAT_EQ(AudioClip::WavLength(cut), 0.25f);
}

TEST(AudioSource, LengthsOfLargeFilesFromTheirHeaders) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("torminaz-audio-large-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // A WAV with a large chunk ahead of its format, a long Ogg stream and one cut short.
    const std::string wav = Wav(80000);
    // RIFF chunks are padded to an even size. The declared 200001 bytes are therefore followed by
    // one more, and a reader that skips only the declared size would look for the format chunk one
    // byte too early.
    const std::string list = "LIST" + Le(200001, 4) + std::string(200002, 'l');
    const std::string ogg = Ogg(8000, 24000);
    // Offset 58 lies in the zeros at the end of the first page, behind the rate, so the filler
    // moves the last page far back without touching a field that the length needs.
    const std::string longOgg = ogg.substr(0, 58) + std::string(300000, 'x') + ogg.substr(58);
    // The expected lengths: 160000 data bytes at 16000 a second are 10 s, the 16000 bytes left
    // after the cut are 1 s, and 24000 samples at 8000 Hz are 3 s.
    const struct {
        const char* name;
        std::string bytes;
        float length;
    } cases[] = {
        {"listed.wav", wav.substr(0, 12) + list + wav.substr(12), 10.0f},
        {"cut.wav", wav.substr(0, 44 + 16000), 1.0f},
        {"long.ogg", longOgg, 3.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before FromFile opens the file.
        std::ofstream(dir / c.name, std::ios::binary) << c.bytes;
        const auto clip = AudioClip::FromFile(dir / c.name);
        ASSERT_TRUE(clip);
        EXPECT_FLOAT_EQ(clip->length, c.length);
        // The readers that work on bytes in memory must agree with the file reader. WAV is tried
        // first, and its negative result passes the bytes on to the Ogg reader.
        EXPECT_FLOAT_EQ(AudioClip::WavLength(c.bytes) < 0 ? AudioClip::OggLength(c.bytes) : AudioClip::WavLength(c.bytes),
                        c.length);
    }
    EXPECT_EQ(AudioClip::FromFile(dir / "absent.wav"), nullptr);
    EXPECT_EQ(AudioClip::FromFile(dir), nullptr);  // a folder is no clip
    std::filesystem::remove_all(dir);
}

TEST(AudioSource, PlayingFromTheCallUntilTheLengthHasPassed) {
    HeadlessDriver driver;
    AudioSource* source = nullptr;
    driver.OpenBuilt("Sound", [&](Scene& scene) { source = &scene.CreateObject("Sound").AddComponent<AudioSource>(); });
    driver.RunFrames(1);
    auto clip = std::make_shared<AudioClip>();
    clip->name = "pi";
    clip->length = 0.5f;

    EXPECT_FALSE(source->IsPlaying());  // no clip yet
    // Play without a clip does nothing that lasts: the source still reports that it is not
    // playing.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());

    source->clip = clip;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());  // at once, before any frame
    // The 0.5 s clip lasts 30 frames. After 29 it still plays, and the 30th ends it.
    driver.RunFrames(29);
    EXPECT_TRUE(source->IsPlaying());
    driver.RunFrames(1);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(clip);
    EXPECT_TRUE(source->IsPlaying());
    // Stop ends a one-shot as well as a sound begun with Play.
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    // Two seconds are four times the clip's length, so only the loop flag can keep it playing.
    driver.RunFrames(120);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->PlayingClip(), clip.get());

    source->SetVolume(1.7f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
}

TEST(AudioSource, ClipsOfAFolderByNameAndAMissingClipLoggedOnce) {
    const auto root = std::filesystem::temp_directory_path() / ("torminaz-audio-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Audio" / "SE");
    std::ofstream(root / "Audio/SE/pi.wav", std::ios::binary) << Wav(800);
    std::ofstream(root / "Audio/SE/boo.ogg", std::ios::binary) << Ogg(22050, 22050);
    std::ofstream(root / "Audio/SE/notes.txt") << "not a clip";
    // The roots are shared by the whole process, so they are kept here and put back at the end.
    // Otherwise later tests would look for their resources in a folder that has been removed.
    const auto previousRoots = Resources::Current().Roots();
    Resources::Current().SetRoots({root});

    const auto clips = AudioClips::LoadAll("Audio/SE");
    // The text file is left out. The clips come sorted by name, without their extension, although
    // "pi" was written first.
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->name, "boo");
    EXPECT_FLOAT_EQ(clips[0]->length, 1.0f);
    EXPECT_EQ(clips[1]->name, "pi");
    EXPECT_FLOAT_EQ(clips[1]->length, 0.1f);

    int warnings = 0;
    // The sink counts only warnings that name the missing path, so other log lines cannot disturb
    // the count. It holds a reference to a local variable and must be taken out again before the
    // test returns.
    auto old = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning && line.find("Audio/SE/nothing") != std::string_view::npos) ++warnings;
    });
    EXPECT_EQ(AudioClips::Load("Audio/SE/nothing"), nullptr);
    // The second request for the same missing clip gives null again but no second warning.
    EXPECT_EQ(AudioClips::Load("Audio/SE/nothing"), nullptr);
    Log::SetSink(old);
    EXPECT_EQ(warnings, 1);

    Resources::Current().SetRoots(previousRoots);
    std::filesystem::remove_all(root);
}
