// The watched file system, and the linker's detour of engine::FileSystem::Real to it.
#include "tools/soak/SaveWatch.h"

SaveWatch& SaveWatch::It() {
    static SaveWatch watch;
    return watch;
}

void SaveWatch::WriteAtomic(const std::string& path, std::string_view bytes) {
    engine::FileSystem::WriteAtomic(path, bytes);
    if (onWritten_) onWritten_(path);
}

bool SaveWatch::BeforeStep(WriteStep step) {
    if (onStep_) onStep_(step);
    return true;
}

// The program is linked with --wrap for engine::FileSystem::Real(): every call of it outside
// its own file lands here, so the game's save store writes through the watch.
extern "C" engine::FileSystem& __wrap__ZN6engine10FileSystem4RealEv() { return SaveWatch::It(); }
