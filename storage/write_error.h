// The one error of the profile files: a file that could not be written.
#pragma once

#include <stdexcept>
#include <string>

namespace pelm {

// "Unable to write to <full path>"; Path() is the path the game asked for.
class WriteError : public std::runtime_error {
public:
    explicit WriteError(const std::string& path) : std::runtime_error("Unable to write to " + path), path_(path) {}
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace pelm
