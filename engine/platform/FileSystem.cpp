/*
 * Reads, replaces, moves and deletes files through C and POSIX calls, turning failures into
 * std::system_error with the path in the message. An atomic write runs its steps in a fixed order
 * on a temporary file, asking the BeforeStep hook ahead of each one. Until the rename succeeds, a
 * reported failure removes the temporary file and leaves the target untouched.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

[[noreturn]] void Fail(int error, const std::string& what) {
    // An error of 0 would read as success in the exception, so it becomes EIO.
    throw std::system_error(error ? error : EIO, std::generic_category(), what);
}

std::string FolderOf(const std::string& path) {
    // "a/b.txt" gives "a", "/b.txt" gives "/", and a bare "b.txt" gives the current folder.
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

const char* FileSystem::StepName(WriteStep step) {
    switch (step) {
        case WriteStep::Open: return "open";
        case WriteStep::Write: return "write";
        case WriteStep::Flush: return "flush";
        case WriteStep::Sync: return "sync";
        case WriteStep::Close: return "close";
        case WriteStep::Rename: return "rename";
        case WriteStep::SyncFolder: return "sync folder";
    }
    return "?";
}

bool FileSystem::Exists(const std::string& path) const {
    struct stat info {};
    // Any failure of stat counts as absent, not only a missing file.
    return ::stat(path.c_str(), &info) == 0;
}

std::string FileSystem::ReadAll(const std::string& path) const {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) Fail(errno, "cannot open " + path);
    std::string bytes;
    char buffer[1 << 16];
    while (true) {
        std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        bytes.append(buffer, got);
        // A short read means either the end or an error; ferror below tells which.
        if (got < sizeof buffer) break;
    }
    // Taken before fclose, which may change errno.
    int error = std::ferror(file) ? (errno ? errno : EIO) : 0;
    std::fclose(file);
    if (error) Fail(error, "cannot read " + path);
    return bytes;
}

std::string FileSystem::TemporaryPathFor(const std::string& path) { return path + ".tmp"; }

void FileSystem::WriteAtomic(const std::string& path, std::string_view bytes) {
    const std::string temp = TemporaryPathFor(path);
    std::FILE* file = nullptr;
    // The error arrives by value, so the clean-up calls here cannot overwrite it. The temporary
    // file may not exist yet when opening failed; removing it then does nothing.
    auto fail = [&](WriteStep step, int error) {
        if (file) std::fclose(file);
        std::remove(temp.c_str());
        Fail(error, std::string("cannot write ") + path + " (" + StepName(step) + ")");
    };
    auto step = [&](WriteStep which, auto&& action) {
        if (!BeforeStep(which)) fail(which, EIO);
        if (!action()) fail(which, errno);
    };

    step(WriteStep::Open, [&] {
        file = std::fopen(temp.c_str(), "wb");
        return file != nullptr;
    });
    step(WriteStep::Write, [&] { return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size(); });
    // fflush hands the C library's buffer to the kernel and fsync sends it to the device, so the
    // order matters. Both must precede the rename, or a crash could leave the final name on
    // incomplete contents.
    step(WriteStep::Flush, [&] { return std::fflush(file) == 0; });
    step(WriteStep::Sync, [&] { return ::fsync(fileno(file)) == 0; });
    step(WriteStep::Close, [&] {
        std::FILE* closing = file;
        // Cleared before closing, since a stream must not be closed again even when fclose fails;
        // otherwise the failure path would do so.
        file = nullptr;
        return std::fclose(closing) == 0;
    });
    step(WriteStep::Rename, [&] { return std::rename(temp.c_str(), path.c_str()) == 0; });

    // The new file is in place; syncing its folder only makes the rename durable sooner.
    bool synced = BeforeStep(WriteStep::SyncFolder);
    // Past the rename there is no old file to keep, so this step does not go through the throwing
    // helper.
    if (synced) {
        int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
        synced = folder >= 0 && ::fsync(folder) == 0;
        if (folder >= 0) ::close(folder);
    }
    if (!synced) Log::Warning("file system: could not sync the folder of " + path);
}

std::string FileSystem::MoveAside(const std::string& path, const std::string& target) {
    std::string name = target;
    // With "old" and "old-2" taken, the name becomes "old-3".
    for (int n = 2; Exists(name); ++n) name = target + "-" + std::to_string(n);
    if (std::rename(path.c_str(), name.c_str()) != 0) Fail(errno, "cannot move " + path + " aside");
    return name;
}

void FileSystem::MakeFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw std::system_error(error, "cannot create folder " + path);
}

bool FileSystem::Remove(const std::string& path) {
    if (std::remove(path.c_str()) == 0) return true;
    // A file that is already gone is an ordinary answer, not an error.
    if (errno == ENOENT) return false;
    Fail(errno, "cannot remove " + path);
}

FileSystem& FileSystem::Real() {
    static FileSystem real;
    return real;
}

}  // namespace engine
