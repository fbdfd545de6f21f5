/*
 * Tries a rename first, and only when that reports another file system (EXDEV) reads the whole
 * file into memory, writes it at the target and then removes the old one.
 */
#include "storage/file_move.h"

#include <unistd.h>

#include <cerrno>

#include "storage/atomic_file.h"
#include "storage/regular_file.h"

namespace pelm {

int MoveFile(const std::string& from, const std::string& to, size_t maxBytes,
             const std::function<int(const char*, const char*)>& rename) {
    // Cleared so that a `rename` which fails without setting errno gives EIO, not an older,
    // unrelated value.
    errno = 0;
    if (rename(from.c_str(), to.c_str()) == 0) return 0;
    if (errno != EXDEV) return errno != 0 ? errno : EIO;
    // Another file system: the bytes travel, then the old file goes.
    std::string bytes;
    switch (ReadRegularFile(from, bytes, maxBytes)) {
        case FileRead::Ok: break;
        case FileRead::Missing: return ENOENT;
        case FileRead::NotRegular: return EINVAL;
        case FileRead::TooLarge: return EFBIG;
        case FileRead::Failed: return errno != 0 ? errno : EIO;
    }
    try {
        ReplaceFileAtomically(to, bytes);
    } catch (const WriteError&) {
        return errno != 0 ? errno : EIO;
    }
    unlink(from.c_str());
    return 0;
}

}  // namespace pelm
