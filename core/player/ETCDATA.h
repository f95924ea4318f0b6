// Counters of the review prompt and the full-screen advertisement: returns home counted for
// the prompt, whether it was answered, and returns home since the last advertisement.
#pragma once
#include "core/save/JsonRecord.h"

class ETCDATA {
public:
    int reviewCount = 0;
    bool reviewed = false;
    int intAdCount = 0;

    JSON_RECORD(ETCDATA, reviewCount, reviewed, intAdCount)
};
