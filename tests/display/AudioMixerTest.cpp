// The real sound output on SDL2_mixer, on SDL's dummy audio driver (no sound card needed):
// effects decode and play on their own channels, looping music streams, and the output can
// be reset.
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/backend/sdl/MixerAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/res/AudioClip.h"

namespace {
std::string Le(std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

std::filesystem::path TempWav(const std::string& tag, int rate, int channels, const std::vector<std::int16_t>& samples) {
    const auto file =
        std::filesystem::temp_directory_path() / ("torminaz-mixer-" + tag + "-" + std::to_string(getpid()) + ".wav");
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF" + Le(36 + data, 4) + "WAVE" + "fmt " + Le(16, 4) + Le(1, 2) + Le(channels, 2) +
                        Le(rate, 4) + Le(rate * channels * 2, 4) + Le(channels * 2, 2) + Le(16, 2) + "data" + Le(data, 4);
    for (std::int16_t s : samples) bytes += Le(static_cast<std::uint16_t>(s), 2);
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

// A loop of 2205 stereo frames (50 ms at the output's rate) whose samples are all distinct
// and none silent, so the position of any output sample in the loop is known.
constexpr int kLoopFrames = 2205;
std::int16_t LoopLeft(int frame) { return static_cast<std::int16_t>(100 + frame * 7); }
std::int16_t LoopRight(int frame) { return static_cast<std::int16_t>(-100 - frame * 5); }

// What the mixer sends to the (dummy) device, taken after all mixing.
struct Capture {
    std::mutex mutex;
    std::vector<std::int16_t> samples;
    static void Take(void* self, Uint8* stream, int len) {
        auto* c = static_cast<Capture*>(self);
        const auto* s = reinterpret_cast<const std::int16_t*>(stream);
        std::lock_guard lock(c->mutex);
        c->samples.insert(c->samples.end(), s, s + len / 2);
    }
    void Begin() {
        {
            std::lock_guard lock(mutex);
            samples.clear();
        }
        Mix_SetPostMix(&Capture::Take, this);
    }
    // The captured samples once at least `count` of them came, or what came within 5 s.
    std::vector<std::int16_t> Await(std::size_t count) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            {
                std::lock_guard lock(mutex);
                if (samples.size() >= count) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        Mix_SetPostMix(nullptr, nullptr);
        std::lock_guard lock(mutex);
        return samples;
    }
};

// Frames of the loop played back to back from where the music begins in the output; the
// number of frames after that start that match the loop exactly.
std::size_t SeamlessFrames(const std::vector<std::int16_t>& out) {
    std::size_t start = 0;
    while (start < out.size() && out[start] == 0) ++start;
    std::size_t frames = 0;
    for (std::size_t at = start; at + 1 < out.size(); at += 2, ++frames) {
        const int f = static_cast<int>(frames % kLoopFrames);
        if (out[at] != LoopLeft(f) || out[at + 1] != LoopRight(f)) break;
    }
    return frames;
}

class AudioMixer : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<std::int16_t> loop;
        for (int f = 0; f < kLoopFrames; ++f) {
            loop.push_back(LoopLeft(f));
            loop.push_back(LoopRight(f));
        }
        loopFile_ = TempWav("loop", 44100, 2, loop);
        music_ = engine::AudioClip::FromFile(loopFile_);
        ASSERT_TRUE(music_);
        // Told to be long, so the device makes it ready to stream rather than decoding it.
        music_->length = engine::MixerAudioDevice::kStreamLongerThan + 1.0f;
    }
    void TearDown() override { std::filesystem::remove(loopFile_); }

    std::filesystem::path loopFile_;
    std::shared_ptr<engine::AudioClip> music_;
};
}  // namespace

TEST_F(AudioMixer, PlaysStopsAndResetsWithA1024SampleBuffer) {
    // Half a second of 16-bit mono silence at 22.05 kHz.
    const auto file = TempWav("effect", 22050, 1, std::vector<std::int16_t>(11025, 0));
    {
        engine::MixerAudioDevice device(1024);
        ASSERT_TRUE(device.Ok());
        auto clip = engine::AudioClip::FromFile(file);
        ASSERT_TRUE(clip);
        EXPECT_FLOAT_EQ(clip->length, 0.5f);
        const int a = device.Start(*clip, 0.5f, false);
        const int b = device.Start(*clip, 1.0f, true);
        EXPECT_GT(a, 0);
        EXPECT_GT(b, a);
        device.SetVolume(a, 0.2f);
        device.Stop(b);
        EXPECT_TRUE(device.Reset(1024));
        EXPECT_GT(device.Start(*clip, 1.0f, false), b);  // the decoded clip still plays
        device.Stop(a);  // a voice of before the reset is simply gone
    }
    std::filesystem::remove(file);
}

TEST_F(AudioMixer, MusicStreamsAndLoopsWithoutAGapAtItsVolume) {
    engine::MixerAudioDevice device(1024);
    ASSERT_TRUE(device.Ok());
    device.Prepare(*music_);
    Capture capture;
    capture.Begin();
    const int voice = device.Start(*music_, 1.0f, true);
    ASSERT_GT(voice, 0);
    EXPECT_EQ(device.StreamingVoice(), voice);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

    // Six turns of the loop and more: every sample in place across each restart.
    const auto out = capture.Await(2 * kLoopFrames * 8);
    EXPECT_GE(SeamlessFrames(out), static_cast<std::size_t>(kLoopFrames * 6));

    device.SetVolume(voice, 0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    device.Stop(voice);
    EXPECT_EQ(device.StreamingVoice(), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(AudioMixer, ASecondLoopingVoiceStreamsOnceTheFirstStops) {
    engine::MixerAudioDevice device(1024);
    ASSERT_TRUE(device.Ok());
    int warnings = 0;
    auto old = engine::Log::SetSink([&](engine::LogLevel level, std::string_view) {
        if (level == engine::LogLevel::Warning) ++warnings;
    });
    const int first = device.Start(*music_, 1.0f, true);
    const int second = device.Start(*music_, 0.5f, true);
    const int third = device.Start(*music_, 0.75f, true);
    engine::Log::SetSink(old);
    EXPECT_EQ(warnings, 1);  // told once, not at every start
    EXPECT_EQ(device.StreamingVoice(), first);

    device.SetVolume(second, 0.25f);  // kept for when it streams
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    device.Stop(third);  // a waiting voice stopped never streams
    device.Stop(first);
    EXPECT_EQ(device.StreamingVoice(), second);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    device.Stop(second);
    EXPECT_EQ(device.StreamingVoice(), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(AudioMixer, MusicStreamsAgainAfterResetsOfTheBuffer) {
    engine::MixerAudioDevice device(1024);
    ASSERT_TRUE(device.Ok());
    device.Prepare(*music_);
    const int before = device.Start(*music_, 1.0f, true);
    // The last reset asks for the buffer already in use: it too stops the voices.
    for (const int buffer : {512, 1024, 1024}) {
        SCOPED_TRACE(buffer);
        ASSERT_TRUE(device.Reset(buffer));
        EXPECT_EQ(device.StreamingVoice(), 0);  // voices stop with a reset
        EXPECT_EQ(Mix_PlayingMusic(), 0);
        device.Stop(before);  // a voice of before the reset is simply gone

        Capture capture;
        capture.Begin();
        const int voice = device.Start(*music_, 1.0f, true);
        EXPECT_EQ(device.StreamingVoice(), voice);
        const auto out = capture.Await(2 * kLoopFrames * 4);
        EXPECT_GE(SeamlessFrames(out), static_cast<std::size_t>(kLoopFrames * 2));
        device.Stop(voice);
    }
}

TEST_F(AudioMixer, VoicesAskedForWhileTheOutputOpensPlayOnceItIsOpen) {
    const auto file = TempWav("early", 22050, 1, std::vector<std::int16_t>(11025, 0));
    auto effect = engine::AudioClip::FromFile(file);
    ASSERT_TRUE(effect);
    {
        engine::MixerAudioDevice device(1024, false);
        // Before the output opens: ids are given at once, and nothing waits.
        const int dropped = device.Start(*music_, 1.0f, true);
        device.Reset(512);  // voices asked for until now stop with it
        const int music = device.Start(*music_, 1.0f, true);
        const int stopped = device.Start(*effect, 1.0f, false);
        EXPECT_GT(dropped, 0);
        EXPECT_GT(music, dropped);
        EXPECT_GT(stopped, music);
        device.SetVolume(music, 0.25f);
        device.Stop(stopped);

        device.BeginOpening();
        ASSERT_TRUE(device.Ok());
        EXPECT_EQ(device.StreamingVoice(), music);
        EXPECT_EQ(Mix_PlayingMusic(), 1);
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
        EXPECT_EQ(Mix_Playing(-1), 0);  // the effect stopped before it could play
        const int later = device.Start(*effect, 1.0f, false);
        EXPECT_GT(later, stopped);
        device.Stop(music);
        EXPECT_EQ(device.StreamingVoice(), 0);
    }
    std::filesystem::remove(file);
}

TEST_F(AudioMixer, AnOutputThatCannotOpenWarnsOnceAndItsVoicesStayHarmless) {
    setenv("SDL_AUDIODRIVER", "torminaz-no-such-driver", 1);
    std::vector<std::string> warnings;
    engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view text) {
        if (level >= engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    {
        // Never asked to open: going away does not open it just to close it.
        engine::MixerAudioDevice device(1024, false);
        device.Start(*music_, 1.0f, true);
        device.Reset(512);
    }
    EXPECT_TRUE(warnings.empty());
    {
        engine::MixerAudioDevice device(1024, false);
        const int early = device.Start(*music_, 1.0f, true);
        EXPECT_GT(early, 0);
        device.BeginOpening();
        EXPECT_FALSE(device.Ok());
        device.SetVolume(early, 0.5f);
        device.Stop(early);
        device.Prepare(*music_);
        EXPECT_EQ(device.Start(*music_, 1.0f, false), -1);
        EXPECT_EQ(device.StreamingVoice(), 0);
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("sound is off: ", 0), 0u) << warnings[0];
}
