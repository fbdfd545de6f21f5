// Reading a file beside the game that a player may have replaced by anything:
// only a plain (regular) file is read. A FIFO would block the game for ever
// and a device such as /dev/zero would never end, so they read as missing.
#pragma once

#include <string>

namespace pelm {

enum class FileRead {
    Ok,          // the whole file is in the bytes
    Missing,     // nothing there (or a path through something that is no folder)
    NotRegular,  // there, but a FIFO, a device, a folder, a socket: not opened for reading
    Failed,      // a regular file that could not be opened or read (no read access)
};

// Reads the whole file at `path` (a symbolic link is followed) without ever
// waiting for a writer. `bytes` holds what was read only for FileRead::Ok.
FileRead ReadRegularFile(const std::string& path, std::string& bytes);

}  // namespace pelm
