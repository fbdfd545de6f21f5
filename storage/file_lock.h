// A lock that several running games take in turn before they read, change and
// write one file: flock on a lock file beside it ("scores.ini.lock"), never
// on the file itself, which a write replaces by a rename. The lock file is
// made when missing and left in place (removing it would let two games lock
// two different files of one name).
#pragma once

#include <string>

namespace pelm {

class FileLock {
public:
    // Takes the lock on `lockPath`, waiting for another holder as long as
    // `waitMs` at most. Held() is false when the wait ran out (Error() is
    // then EWOULDBLOCK) and when the lock file cannot be opened or made (a
    // read-only folder: Error() is the reason); the caller decides whether to
    // go on without it.
    explicit FileLock(const std::string& lockPath, int waitMs = 5000);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return held_; }
    // Why the lock is not held: 0 while it is.
    int Error() const { return error_; }
    // The wait ran out while another game held the lock.
    bool TimedOut() const { return timedOut_; }

private:
    int fd_ = -1;
    bool held_ = false;
    bool timedOut_ = false;
    int error_ = 0;
};

}  // namespace pelm
