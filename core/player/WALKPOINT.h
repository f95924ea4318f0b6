// The counters of the walk that decide encounters: steps on this floor, steps left without
// any encounter, the encounter-rate counter and the noisy-steps counter.
#pragma once
#include "core/save/JsonRecord.h"

class WALKPOINT {
public:
    static constexpr int kNoEncounterSteps = 10;

    WALKPOINT() = default;
    WALKPOINT(const WALKPOINT& other) = default;
    WALKPOINT& operator=(const WALKPOINT& other) = default;

    void Reset() { *this = WALKPOINT(); }
    int GetNoEnc() const { return WalkPoint_noEnc; }
    void SetNoEnc(int value) { WalkPoint_noEnc = value; }
    void SubNoEnc(int n) { WalkPoint_noEnc -= n; }
    int GetCTEncount() const { return WalkPoint_CTEncount; }
    void SetCTEncount(int value) { WalkPoint_CTEncount = value; }
    void AddCTEncount(int n) { WalkPoint_CTEncount += n; }
    int WalkPoint_noisyCount() const { return walkPoint_noisyCount; }
    void WalkPoint_noisyCount(int value) { walkPoint_noisyCount = value; }

    JSON_RECORD(WALKPOINT, WalkPoint_Floor, WalkPoint_noEnc, WalkPoint_CTEncount, walkPoint_noisyCount)

private:
    int WalkPoint_Floor = 0;
    int WalkPoint_noEnc = kNoEncounterSteps;
    int WalkPoint_CTEncount = 0;
    int walkPoint_noisyCount = 0;
};
