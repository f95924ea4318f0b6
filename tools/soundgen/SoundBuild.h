// Synthesises every clip of the game: each music/<name>.txt score into BGM/<name>.wav (a
// seamless loop of at least 40 seconds) and every effect of effects.txt into SE/<name>.wav.
#pragma once
#include <string>

class SoundBuild {
public:
    static constexpr float kMinimumMusicSeconds = 40.0f;
    SoundBuild(std::string sourceDir, std::string audioDir);
    // Returns the number of clips written; throws std::runtime_error on a broken source.
    int Run();

private:
    std::string source_, out_;
};
