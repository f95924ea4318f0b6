// A stereo room reverb (parallel damped combs into allpasses), run over a whole buffer.
#pragma once
#include <vector>

class Reverb {
public:
    // size 0..1 sets the decay, damp 0..1 dulls the tail, mix is the wet level.
    Reverb(float size, float damp, float mix);
    // Processes interleaved stereo samples in place.
    void Process(std::vector<float>& stereo, int sampleRate) const;

private:
    float size_, damp_, mix_;
};
