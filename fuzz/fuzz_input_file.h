// The fuzzer's bytes as a file on disk, removed when done: the readers only
// take paths.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace pelm::fuzz {

class InputFile {
public:
    InputFile(const uint8_t* data, size_t size) {
        char name[] = "/tmp/pelm-fuzz-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) std::abort();
        size_t done = 0;
        while (done < size) {
            const ssize_t written = write(fd, data + done, size - done);
            if (written <= 0) std::abort();
            done += static_cast<size_t>(written);
        }
        close(fd);
        path_ = name;
    }
    ~InputFile() { unlink(path_.c_str()); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace pelm::fuzz
