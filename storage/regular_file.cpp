#include "storage/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pelm {

FileRead ReadRegularFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    // The type is looked at before the open, so that a FIFO or a device is
    // not even opened (opening one can wake its other end), and again on the
    // opened descriptor, since the path may change in between.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Failed;
    if (!S_ISREG(info.st_mode)) return FileRead::NotRegular;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Failed;
    const bool known = fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        close(fd);
        return known ? FileRead::NotRegular : FileRead::Failed;
    }
    if (info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    FileRead status = FileRead::Ok;
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            status = FileRead::Failed;
            break;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    if (status != FileRead::Ok) bytes.clear();
    return status;
}

}  // namespace pelm
