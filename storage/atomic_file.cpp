#include "storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "storage/profile_file.h"

namespace pelm {
namespace {

std::optional<WriteFault> pendingFault;

// The temporary file: closed, and removed unless it became the real file.
class TempFile {
public:
    explicit TempFile(const std::string& pathTemplate) {
        std::vector<char> name(pathTemplate.begin(), pathTemplate.end());
        name.push_back('\0');
        fd_ = mkostemp(name.data(), O_CLOEXEC);
        if (fd_ >= 0) path_.assign(name.data());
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
    if (!pendingFault) return WriteAll(fd, bytes);
    const WriteFault fault = *pendingFault;
    pendingFault.reset();
    if (!WriteAll(fd, bytes.substr(0, fault.bytesBeforeFault))) return false;
    if (fault.bytesBeforeFault >= bytes.size()) return true;
    if (fault.kind == WriteFault::Kind::Crash) std::_Exit(CrashExitCode);
    errno = ENOSPC;
    return false;
}

// A file that is there must take writes itself: a read-only file is a write
// that cannot be done, even where the folder would let a new one replace it.
bool OldFileTakesWrites(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT;
    close(fd);
    return true;
}

}  // namespace

void InjectWriteFault(std::optional<WriteFault> fault) { pendingFault = fault; }

void ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);

    if (!OldFileTakesWrites(path)) throw WriteError(path);
    TempFile temp(folder + "." + base + ".XXXXXX");
    if (!temp.IsOpen()) throw WriteError(path);
    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    const mode_t mode = stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (fchmod(temp.Fd(), mode) != 0) throw WriteError(path);
    if (!WriteWithFault(temp.Fd(), bytes)) throw WriteError(path);
#ifndef PELM_FUZZ_SKIP_FSYNC  // the fuzz build tests parsing, not the disk; fsync would halve its speed
    if (fsync(temp.Fd()) != 0) throw WriteError(path);
#endif
    if (!temp.Close()) throw WriteError(path);
    if (rename(temp.Path().c_str(), path.c_str()) != 0) throw WriteError(path);
    temp.MarkRenamed();
}

}  // namespace pelm
