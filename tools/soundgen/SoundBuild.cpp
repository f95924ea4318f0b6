// Synthesises every clip of the game.
#include "SoundBuild.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <vector>

#include "EffectBook.h"
#include "MusicRenderer.h"
#include "Score.h"
#include "WavFile.h"

SoundBuild::SoundBuild(std::string sourceDir, std::string audioDir) : source_(std::move(sourceDir)), out_(std::move(audioDir)) {}

int SoundBuild::Run() {
    std::vector<std::filesystem::path> scores;
    for (const auto& e : std::filesystem::directory_iterator(source_ + "/music"))
        if (e.path().extension() == ".txt") scores.push_back(e.path());
    std::sort(scores.begin(), scores.end());
    // The songs are independent, so they are rendered side by side.
    std::vector<std::future<void>> jobs;
    for (const auto& path : scores) {
        jobs.push_back(std::async(std::launch::async, [this, path] {
            const Score score = Score::Load(path.string());
            if (score.LengthSeconds() < kMinimumMusicSeconds)
                throw std::runtime_error(path.string() + ": the song lasts " + std::to_string(score.LengthSeconds()) +
                                         " s; music must last at least 40 s");
            WavFile::Write(out_ + "/BGM/" + path.stem().string() + ".wav", MusicRenderer::Render(score), 2,
                           MusicRenderer::kSampleRate);
        }));
    }
    int written = 0;
    for (const auto& [name, samples] : EffectBook::Load(source_ + "/effects.txt")) {
        WavFile::Write(out_ + "/SE/" + name + ".wav", samples, 1, EffectBook::kSampleRate);
        ++written;
    }
    for (auto& j : jobs) {
        j.get();
        ++written;
    }
    return written;
}
