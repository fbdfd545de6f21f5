// The font configuration read on a thread of its own while the program
// connects to the display: the window's first text would otherwise wait for
// it (reading the configuration and the font caches takes a few ms).
#pragma once

#include <thread>

namespace pelm {

class FontsAhead {
public:
    FontsAhead();
    // Waits for it, as Wait().
    ~FontsAhead();
    FontsAhead(const FontsAhead&) = delete;
    FontsAhead& operator=(const FontsAhead&) = delete;

    // Returns once the configuration is read; then the toolkit finds it made.
    void Wait();

private:
    std::thread thread_;
};

}  // namespace pelm
