#include "storage/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace pelm {
namespace {

#if PELM_TEST_HOOKS
std::optional<WriteFault> pendingFault;
#endif

// The temporary file: closed, and removed unless it became the real file.
class TempFile {
public:
    explicit TempFile(const std::string& pathTemplate) {
        std::vector<char> name(pathTemplate.begin(), pathTemplate.end());
        name.push_back('\0');
        fd_ = mkostemp(name.data(), O_CLOEXEC);
        if (fd_ < 0) return;
        path_.assign(name.data());
        // Held while the file is written: the clean-up of stale temporary
        // files leaves a locked one alone.
        flock(fd_, LOCK_EX | LOCK_NB);
    }
    ~TempFile() {
        Close();
        if (!path_.empty()) unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    const std::string& Path() const { return path_; }
    bool Close() {
        if (fd_ < 0) return true;
        const int result = close(fd_);
        fd_ = -1;
        return result == 0;
    }
    void MarkRenamed() { path_.clear(); }

private:
    std::string path_;  // empty: nothing to remove
    int fd_ = -1;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Writes the bytes, or as many as the injected fault lets through.
bool WriteWithFault(int fd, std::string_view bytes) {
#if !PELM_TEST_HOOKS
    return WriteAll(fd, bytes);
#else
    if (!pendingFault) return WriteAll(fd, bytes);
    const WriteFault fault = *pendingFault;
    pendingFault.reset();
    if (!WriteAll(fd, bytes.substr(0, fault.bytesBeforeFault))) return false;
    if (fault.bytesBeforeFault >= bytes.size()) return true;
    if (fault.kind == WriteFault::Kind::Crash) std::_Exit(CrashExitCode);
    errno = ENOSPC;
    return false;
#endif
}

// The file a write lands in: the path itself, or for a symbolic link the
// file at the end of its chain, so that a scores.ini linked into a synced
// folder is updated there and stays a link. A link to nothing yet names the
// file the write creates, as writing through the link would. nullopt: the
// chain loops or cannot be read.
std::optional<std::string> WriteTarget(const std::string& path) {
    constexpr int MaxLinks = 40;  // the kernel's own limit for a path
    std::string current = path;
    for (int link = 0; link <= MaxLinks; ++link) {
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0) {
            if (errno == ENOENT) return current;  // the write creates it (or finds no folder and fails)
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) return current;
        std::vector<char> target(static_cast<size_t>(std::max<off_t>(info.st_size, 4096)) + 1);
        const ssize_t size = readlink(current.c_str(), target.data(), target.size());
        if (size <= 0 || static_cast<size_t>(size) >= target.size()) {
            if (size >= 0) errno = ENAMETOOLONG;
            return std::nullopt;
        }
        const std::string next(target.data(), static_cast<size_t>(size));
        // A relative target is relative to the folder that holds the link.
        const size_t slash = current.rfind('/');
        current = next.front() == '/' || slash == std::string::npos ? next : current.substr(0, slash + 1) + next;
    }
    errno = ELOOP;
    return std::nullopt;
}

// A file that is there must be a plain file and take writes itself: a FIFO
// or a device is left alone, and a read-only file is a write that cannot be
// done, even where the folder would let a new one replace it.
bool OldFileTakesWrites(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return errno == ENOENT;
    if (!S_ISREG(info.st_mode)) {
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT;
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    close(fd);
    if (!regular) errno = EINVAL;
    return regular;
}

// A temporary file of ours for `base`: "." base "." and the six letters or
// digits that mkostemp puts in place of XXXXXX.
bool IsTemporaryName(std::string_view name, std::string_view base) {
    constexpr size_t RandomLength = 6;
    if (name.size() != base.size() + 2 + RandomLength) return false;
    if (name.front() != '.' || name.substr(1, base.size()) != base || name[base.size() + 1] != '.') return false;
    for (const char c : name.substr(base.size() + 2)) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) return false;
    }
    return true;
}

// A write killed between the temporary file and the rename leaves the
// temporary file behind, as big as the real one. Such files of `base` in its
// folder are removed before the next write of it. Only what is surely ours
// and surely dead goes: a plain file (no link, no folder) of our name
// pattern, owned by this user, untouched for ten minutes (a write takes
// milliseconds; the age also covers the moment between a writer's close and
// its rename) and not locked (a live writer, even a stalled one, holds the
// lock on its file while it writes). Anything else is never touched; a
// failure here is no error.
void RemoveStaleTemporaries(const std::string& folder, const std::string& base) {
    constexpr time_t StaleAfterSeconds = 10 * 60;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return;
    const int dirFd = dirfd(dir);
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        if (!IsTemporaryName(entry->d_name, base)) continue;
        struct stat info {};
        if (fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
        const int fd = openat(dirFd, entry->d_name, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
        if (fd < 0) continue;
        const bool stale = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
                           info.st_mtime <= now - StaleAfterSeconds;
        if (stale && flock(fd, LOCK_EX | LOCK_NB) == 0) unlinkat(dirFd, entry->d_name, 0);
        close(fd);
    }
    closedir(dir);
}

}  // namespace

#if PELM_TEST_HOOKS
void InjectWriteFault(std::optional<WriteFault> fault) { pendingFault = fault; }
#endif

void ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
    // No path (no folder for the file is known) is no file of the folder
    // the game was started in.
    if (path.empty()) throw WriteError(path, ENOENT);
    // Errors name the path the game asked for, even when a link led elsewhere.
    const std::optional<std::string> target = WriteTarget(path);
    if (!target) throw WriteError(path);
    const size_t slash = target->rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target->substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? *target : target->substr(slash + 1);
    if (base.empty()) throw WriteError(path, EISDIR);  // a folder's path

    if (!OldFileTakesWrites(*target)) throw WriteError(path);
    RemoveStaleTemporaries(folder, base);
    TempFile temp(folder + "." + base + ".XXXXXX");
    if (!temp.IsOpen()) throw WriteError(path);
    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    const mode_t mode = stat(target->c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (fchmod(temp.Fd(), mode) != 0) throw WriteError(path);
    if (!WriteWithFault(temp.Fd(), bytes)) throw WriteError(path);
#ifndef PELM_FUZZ_SKIP_FSYNC  // the fuzz build tests parsing, not the disk; fsync would halve its speed
    if (fsync(temp.Fd()) != 0) throw WriteError(path);
#endif
    if (!temp.Close()) throw WriteError(path);
    if (rename(temp.Path().c_str(), target->c_str()) != 0) throw WriteError(path);
    temp.MarkRenamed();
}

}  // namespace pelm
