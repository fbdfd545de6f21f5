// Moving one file to another folder, maybe on another file system: a rename
// where it can be, else a copy (written whole, never half) and the removal of
// the old file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

namespace pelm {

// 0 when `from` is now at `to`; else the reason (errno), and `from` is where
// it was, unchanged. A copy whose old file cannot be removed counts as moved
// (both then hold the same bytes). Files larger than `maxBytes` are not
// copied (EFBIG). `rename` is the system's, or a stand-in in tests.
int MoveFile(const std::string& from, const std::string& to, size_t maxBytes,
             const std::function<int(const char*, const char*)>& rename = std::rename);

}  // namespace pelm
