// Replacing a whole file so that no reader, and no crash, ever sees half of
// it: the bytes go to a temporary file in the same folder, which is flushed
// to the disk and then renamed over the old file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "storage/write_error.h"

namespace pelm {

// The folder is not flushed after the rename: after a power cut the file may
// still be the old one, but never a mix of both.
// A symbolic link is written through: the file at the end of its chain is
// replaced, in that file's own folder, and the link stays as it was (a link
// to nothing yet creates its target). Stale temporary files that a killed
// write left for the same file are removed first (see atomic_file.cpp).
// Throws WriteError(path) when the file cannot be replaced, or is there and
// takes no writes (read-only), or is no plain file (a FIFO, a device, a
// folder); the old file, if any, is then untouched and no temporary file is
// left behind.
void ReplaceFileAtomically(const std::string& path, std::string_view bytes);

#if PELM_TEST_HOOKS
// For tests: the next replacement writes only the first `bytesBeforeFault`
// bytes of the temporary file, then either stops the process on the spot
// (Crash, exit code CrashExitCode, nothing cleaned up) or fails as on a full
// disk (DiskFull). The fault fires once.
struct WriteFault {
    enum class Kind { DiskFull, Crash };
    size_t bytesBeforeFault = 0;
    Kind kind = Kind::DiskFull;
};
inline constexpr int CrashExitCode = 86;
void InjectWriteFault(std::optional<WriteFault> fault);
#endif

}  // namespace pelm
