// The one error of the profile files: a file that could not be written.
#pragma once

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace pelm {

// "Unable to write to <full path>"; Path() is the path the game asked for.
// Reason() is the system's word for why (strerror of the error number at the
// throw, "Permission denied", "No space left on device"), empty when none is
// known; what() stays the one line above, the report puts the reason under it.
class WriteError : public std::runtime_error {
public:
    explicit WriteError(const std::string& path, int error = errno)
        : std::runtime_error("Unable to write to " + path),
          path_(path),
          reason_(error != 0 ? std::string(std::strerror(error)) : std::string()) {}
    const std::string& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

}  // namespace pelm
