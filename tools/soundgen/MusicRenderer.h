// Renders a Score into a stereo loop that joins without a click: the song is played twice
// and the second pass kept, so the release and reverb tails of its end are already sounding
// at its start, exactly as when the player loops it.
#pragma once
#include <vector>

#include "Score.h"

class MusicRenderer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr float kTargetRms = 0.15f;
    // Interleaved stereo, brought to the target loudness without exceeding `peak`.
    static std::vector<float> Render(const Score& score, float peak = 0.89f);
};
