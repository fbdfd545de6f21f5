#include "storage/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace pelm {
namespace {

constexpr int PollMs = 5;

void SleepMs(int ms) {
    timespec pause{0, static_cast<long>(ms) * 1000 * 1000};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

}  // namespace

FileLock::FileLock(const std::string& lockPath, int waitMs) {
    // Non-blocking open: whatever stands there (a FIFO) cannot hold us up.
    fd_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd_ < 0) fd_ = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    struct stat info {};
    if (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        error_ = EINVAL;
        return;
    }
    // Polled rather than blocking: a game stopped while it held the lock
    // (SIGSTOP, a debugger) must not stop this one for ever. A write holds it
    // for milliseconds.
    for (int waited = 0;; waited += PollMs) {
        if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error_ = errno;
            return;
        }
        if (waited >= waitMs) {
            error_ = EWOULDBLOCK;
            timedOut_ = true;
            return;
        }
        SleepMs(PollMs);
    }
}

FileLock::~FileLock() {
    // Closing the descriptor lets the lock go.
    if (fd_ >= 0) close(fd_);
}

}  // namespace pelm
