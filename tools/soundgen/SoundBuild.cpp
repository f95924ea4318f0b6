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
    // Read and render everything first: a broken source stops the build and leaves the clips
    // of the last good build in place.
    std::vector<std::filesystem::path> paths;
    for (const auto& e : std::filesystem::directory_iterator(source_ + "/music"))
        if (e.path().extension() == ".txt") paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());
    std::vector<Score> scores;
    for (const auto& path : paths) {
        scores.push_back(Score::Load(path.string()));
        if (scores.back().LengthSeconds() < kMinimumMusicSeconds)
            throw std::runtime_error(path.string() + ": the song lasts " + std::to_string(scores.back().LengthSeconds()) +
                                     " s; music must last at least 40 s");
    }
    const auto effects = EffectBook::Load(source_ + "/effects.txt");
    // The songs are independent, so they are rendered side by side.
    std::vector<std::future<std::vector<float>>> music;
    for (const auto& score : scores)
        music.push_back(std::async(std::launch::async, [&score] { return MusicRenderer::Render(score); }));
    std::vector<std::vector<float>> rendered;
    for (auto& m : music) rendered.push_back(m.get());

    // Every clip here is ours: start clean, so a renamed one leaves nothing stale.
    std::filesystem::remove_all(out_ + "/BGM");
    std::filesystem::remove_all(out_ + "/SE");
    int written = 0;
    for (std::size_t i = 0; i < paths.size(); ++i, ++written)
        WavFile::Write(out_ + "/BGM/" + paths[i].stem().string() + ".wav", rendered[i], 2, MusicRenderer::kSampleRate);
    for (const auto& [name, samples] : effects) {
        WavFile::Write(out_ + "/SE/" + name + ".wav", samples, 1, EffectBook::kSampleRate);
        ++written;
    }
    return written;
}
