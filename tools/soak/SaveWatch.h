// The file system the game's save store writes through, seen by the soak: the game asks for
// the real file system (engine::FileSystem::Real); the soak's program is linked so that this
// call reaches SaveWatch instead (the linker's --wrap, see CMakeLists.txt), which does the
// very same as the real one and tells its listeners before each step of an atomic write and
// right after a write is complete, before the game goes on. There the soak checks the file
// against the game's memory, or stops in the middle of a write for a kill.
#pragma once
#include <functional>
#include <string>

#include "engine/platform/FileSystem.h"

class SaveWatch : public engine::FileSystem {
public:
    using StepListener = std::function<void(WriteStep)>;
    using WrittenListener = std::function<void(const std::string& path)>;

    static SaveWatch& It();

    // Called before every step of every atomic write; none to stop listening.
    void OnStep(StepListener listener) { onStep_ = std::move(listener); }
    // Called once a write has put the whole new file in place.
    void OnWritten(WrittenListener listener) { onWritten_ = std::move(listener); }

    void WriteAtomic(const std::string& path, std::string_view bytes) override;

protected:
    bool BeforeStep(WriteStep step) override;

private:
    StepListener onStep_;
    WrittenListener onWritten_;
};
