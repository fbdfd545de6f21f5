// Reading a file beside the game that a player may have replaced by anything:
// only a plain (regular) file is read, and only up to a size the caller
// names. A FIFO would block the game for ever and a device such as /dev/zero
// would never end, so they read as missing; a file far bigger than any the
// game writes is refused from its size alone, without reading it.
#pragma once

#include <cstddef>
#include <string>

namespace pelm {

enum class FileRead {
    Ok,          // the whole file is in the bytes
    Missing,     // nothing there (or a path through something that is no folder)
    NotRegular,  // there, but a FIFO, a device, a folder, a socket: not opened for reading
    Failed,      // a regular file that could not be opened or read (no read access)
    TooLarge,    // a regular file of more than maxBytes: not read
};

// Reads the whole file at `path` (a symbolic link is followed) without ever
// waiting for a writer. `bytes` holds what was read only for FileRead::Ok.
// A file of more than `maxBytes` bytes is TooLarge: its size is looked at
// before a byte is read, and a file that grows past the bound while it is
// read (or reports no size, as those under /proc) stops being read there.
// For Failed, errno tells why (EACCES: no read access).
FileRead ReadRegularFile(const std::string& path, std::string& bytes, size_t maxBytes);

}  // namespace pelm
