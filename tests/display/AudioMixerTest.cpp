// The real sound output on SDL2_mixer, on SDL's dummy audio driver (no sound card needed):
// clips decode and play on their own channels, and the output can be reset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/backend/sdl/MixerAudioDevice.h"
#include "engine/res/AudioClip.h"

namespace {
std::string Le(std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}
}  // namespace

TEST(AudioMixer, PlaysStopsAndResetsWithA1024SampleBuffer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto file = std::filesystem::temp_directory_path() / ("torminaz-mixer-" + std::to_string(getpid()) + ".wav");
    const std::uint32_t data = 22050;  // half a second of 16-bit mono silence at 22.05 kHz
    std::ofstream(file, std::ios::binary) << "RIFF" + Le(36 + data, 4) + "WAVE" + "fmt " + Le(16, 4) + Le(1, 2) +
                                                 Le(1, 2) + Le(22050, 4) + Le(44100, 4) + Le(2, 2) + Le(16, 2) + "data" +
                                                 Le(data, 4) + std::string(data, '\0');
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
