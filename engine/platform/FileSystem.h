// Whole-file access for data that must survive a crash: reading a file at once, replacing a
// file atomically (a temporary file beside it, flushed and synced, renamed over the old
// one), moving a file aside under a free name, deleting a file. Every step of an atomic write passes through
// a hook, so a test can make the write fail, or the process die, at any chosen step.
#pragma once
#include <string>
#include <string_view>

namespace engine {

class FileSystem {
public:
    // The steps of WriteAtomic, in the order they run.
    enum class WriteStep { Open, Write, Flush, Sync, Close, Rename, SyncFolder };
    static constexpr int kWriteStepCount = 7;
    static const char* StepName(WriteStep step);

    virtual ~FileSystem() = default;

    virtual bool Exists(const std::string& path) const;
    // The whole file as bytes. Throws std::system_error naming the path when it cannot.
    virtual std::string ReadAll(const std::string& path) const;
    // Replaces the file at `path` with `bytes`: either the old file or the complete new one
    // is there afterwards, whenever the write stops. Throws std::system_error naming the
    // step and the path; the temporary file is removed and the old file kept. A failure to
    // sync the folder after the rename only logs a warning: the new file is in place.
    virtual void WriteAtomic(const std::string& path, std::string_view bytes);
    // Renames `path` to `target`, or to `target` + "-2", "-3", ... when that name is taken,
    // and returns the name used. Throws std::system_error when the file cannot be moved.
    virtual std::string MoveAside(const std::string& path, const std::string& target);
    // Creates the folder and its parents when missing. Throws std::system_error.
    virtual void MakeFolders(const std::string& path);
    // Deletes the file; false when there was none. Throws std::system_error when it cannot.
    virtual bool Remove(const std::string& path);

    // The temporary file that WriteAtomic uses beside `path`.
    static std::string TemporaryPathFor(const std::string& path);

    // The real file system of the machine.
    static FileSystem& Real();

protected:
    // Runs before each step of WriteAtomic; returning false makes that step fail as a full
    // disk or a lost device would.
    virtual bool BeforeStep(WriteStep step) {
        (void)step;
        return true;
    }
};

}  // namespace engine
