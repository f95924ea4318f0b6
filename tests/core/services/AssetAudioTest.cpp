// The synthesised clips are well-formed 16-bit WAV files that sound: music at least 40 s
// long that loops without a jump at the seam, effects short and each its own sound, and
// nothing silent or clipped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/res/Resources.h"

namespace {
namespace fs = std::filesystem;

// One parsed clip. The samples of all channels lie in turn, so a frame is one sample per channel;
// the tests read the fields only after checking error.
struct Wav {
    int channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;  // interleaved
    std::string error;                  // empty when the file is well-formed

    // A stereo clip of 3528000 samples gives 1764000 frames, or 40 s at 44100 Hz. A missing
    // channel count or rate gives 0 and avoids a division by zero.
    double Seconds() const { return channels && rate ? static_cast<double>(samples.size()) / channels / rate : 0; }
    // Frame 2 of channel 1 in a stereo clip is sample 5. Nothing is range-checked, so frame must
    // be below Frames().
    int At(std::size_t frame, int ch) const { return samples[frame * channels + ch]; }
    std::size_t Frames() const { return channels ? samples.size() / channels : 0; }
};

// Reads a little-endian number from its highest byte down: 44 AC 00 00 gives 0xAC44, which is
// 44100. The cast keeps bytes above 0x7F from being sign-extended, and the caller makes sure the
// bytes are there.
std::uint32_t Le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

Wav ReadWav(const fs::path& p) {
    Wav w;
    const std::string b = engine::Resources::ReadFile(p).value_or("");
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        w.error = "not a RIFF WAVE file";
        return w;
    }
    // The size field leaves out the eight bytes of the tag and of itself. Reading goes on after a
    // mismatch, so a later error can replace this one.
    if (Le(b, 4, 4) + 8 != b.size()) w.error = "RIFF size does not match the file";
    bool fmt = false;
    // Chunks start after the 12-byte header and are walked by their sizes, so unknown ones are
    // skipped.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::uint32_t size = Le(b, at + 4, 4);
        if (at + 8 + size > b.size()) {
            w.error = "chunk " + id + " runs past the end";
            return w;
        }
        if (id == "fmt ") {
            fmt = Le(b, at + 8, 2) == 1;  // PCM
            w.channels = static_cast<int>(Le(b, at + 10, 2));
            w.rate = static_cast<int>(Le(b, at + 12, 4));
            w.bits = static_cast<int>(Le(b, at + 22, 2));
        } else if (id == "data") {
            w.samples.resize(size / 2);
            for (std::size_t i = 0; i < w.samples.size(); ++i)
                w.samples[i] = static_cast<std::int16_t>(Le(b, at + 8 + i * 2, 2));
        }
        // Chunks are padded to an even length that their size does not count: a size of 5 moves on
        // by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (!fmt || w.bits != 16 || (w.channels != 1 && w.channels != 2) || w.rate != 44100)
        w.error = "expected 16-bit PCM, mono or stereo, 44100 Hz";
    else if (w.samples.empty())
        w.error = "no samples";
    return w;
}

std::vector<fs::path> Clips(const char* folder) {
    std::vector<fs::path> out;
    const fs::path dir = fs::path(TORMINAZ_BUILD_ASSETS) / "Audio" / folder;
    if (fs::is_directory(dir))
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".wav") out.push_back(e.path());
    return out;
}

// Neither silent nor clipped: a real signal that stays inside full scale.
void ExpectSounds(const Wav& w) {
    // A double, because one square can reach 2^30 and a few of them would overflow an int.
    double sum = 0;
    int peak = 0;
    for (auto v : w.samples) {
        sum += static_cast<double>(v) * v;
        // Widened first, as the absolute value of -32768 does not fit in 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    const double rms = std::sqrt(sum / w.samples.size()) / 32768.0;
    // On the 16-bit scale 0.01 is a level of about 328.
    EXPECT_GT(rms, 0.01) << "almost silent";
    EXPECT_LT(peak, 32767) << "clipped";
}
}  // namespace

TEST(AssetAudio, MusicIsLongWellFormedAndLoopsWithoutAJump) {
    const auto clips = Clips("BGM");
    ASSERT_EQ(clips.size(), 6u);
    for (const auto& p : clips) {
        SCOPED_TRACE(p.filename().string());
        const Wav w = ReadWav(p);
        // Stops here for a malformed clip, as the sums below divide by its rate and channels.
        ASSERT_EQ(w.error, "");
        EXPECT_GE(w.Seconds(), 40.0);
        ExpectSounds(w);
        // No drop-out: every half second carries sound.
        const std::size_t half = static_cast<std::size_t>(w.rate / 2) * w.channels;
        // At 44100 Hz in stereo each step covers 44100 samples. A rest shorter than half a second
        // at the end is not measured on its own.
        for (std::size_t at = 0; at + half <= w.samples.size(); at += half) {
            double sum = 0;
            for (std::size_t i = at; i < at + half; ++i) sum += static_cast<double>(w.samples[i]) * w.samples[i];
            EXPECT_GT(std::sqrt(sum / half) / 32768.0, 0.01) << "silent around " << at / w.channels / w.rate << " s";
        }
        // The step from the last sample back to the first must be no larger than the steps
        // the music itself takes within 10 ms of either side of the seam.
        const std::size_t n = w.Frames(), window = 441;
        // Channels are checked apart, since neighbouring samples of a stereo clip belong to
        // different channels.
        for (int ch = 0; ch < w.channels; ++ch) {
            int local = 0;
            for (std::size_t i = 0; i + 1 < window; ++i) {
                // This takes the 440 steps after the start and the next line the 440 before the
                // end; the largest sets the limit. If it is 900, a seam of 901 fails.
                local = std::max(local, std::abs(w.At(i + 1, ch) - w.At(i, ch)));
                local = std::max(local, std::abs(w.At(n - 1 - i, ch) - w.At(n - 2 - i, ch)));
            }
            EXPECT_LE(std::abs(w.At(0, ch) - w.At(n - 1, ch)), local) << "channel " << ch;
        }
    }
}

TEST(AssetAudio, EffectsAreShortDistinctAndEndOnSilence) {
    const auto clips = Clips("SE");
    ASSERT_GE(clips.size(), 33u);
    std::map<std::vector<std::int16_t>, std::string> seen;
    for (const auto& p : clips) {
        SCOPED_TRACE(p.filename().string());
        const Wav w = ReadWav(p);
        ASSERT_EQ(w.error, "");
        EXPECT_LT(w.Seconds(), 3.0);
        ExpectSounds(w);
        // The limit of 64 is about 0.2 % of full scale.
        EXPECT_LT(std::abs(static_cast<int>(w.samples.back())), 64) << "ends with a click";
        // The samples are the key, so a clip identical to an earlier one is not inserted, and it
        // then points at the earlier clip's name.
        const auto [it, fresh] = seen.emplace(w.samples, p.stem().string());
        EXPECT_TRUE(fresh) << "sounds exactly like " << it->second;
    }
}
