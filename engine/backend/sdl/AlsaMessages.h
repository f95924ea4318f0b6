// The ALSA library, under SDL's sound output on Linux, writes its complaints (no sound card,
// no default device, one line per configuration step that failed) straight to standard
// error. While held, its messages are kept here instead, so that the game's log can say
// them once, in one line.
#pragma once
#include <string>

namespace engine {

class AlsaMessages {
public:
    // Routes ALSA's messages here until the last Release.
    static void Hold();
    static void Release();
    // The messages kept since the last call, joined in one line ("" when none).
    static std::string Take();
};

}  // namespace engine
