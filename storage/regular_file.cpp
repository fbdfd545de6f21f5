#include "storage/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pelm {
namespace {

bool Over(const struct stat& info, size_t maxBytes) {
    return info.st_size > 0 && static_cast<unsigned long long>(info.st_size) > maxBytes;
}

}  // namespace

FileRead ReadRegularFile(const std::string& path, std::string& bytes, size_t maxBytes) {
    bytes.clear();
    // The type is looked at before the open, so that a FIFO or a device is
    // not even opened (opening one can wake its other end), and again on the
    // opened descriptor, since the path may change in between.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Failed;
    if (!S_ISREG(info.st_mode)) return FileRead::NotRegular;
    if (Over(info, maxBytes)) return FileRead::TooLarge;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Failed;
    const bool known = fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode) || Over(info, maxBytes)) {
        const int error = errno;
        close(fd);
        errno = error;
        return !known ? FileRead::Failed : S_ISREG(info.st_mode) ? FileRead::TooLarge : FileRead::NotRegular;
    }
    if (info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    FileRead status = FileRead::Ok;
    int error = 0;
    for (;;) {
        // One byte past the bound is enough to know the file is over it.
        const size_t left = maxBytes - bytes.size();
        const size_t room = left < sizeof buffer ? left + 1 : sizeof buffer;
        const ssize_t got = read(fd, buffer, room);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            error = errno;
            status = FileRead::Failed;
            break;
        }
        bytes.append(buffer, static_cast<size_t>(got));
        if (bytes.size() > maxBytes) {
            status = FileRead::TooLarge;
            break;
        }
    }
    close(fd);
    if (status != FileRead::Ok) {
        bytes.clear();
        bytes.shrink_to_fit();
    }
    errno = error;
    return status;
}

}  // namespace pelm
