// Runs a helper program and waits for it, so that a crash inside it is a
// result to look at rather than the end of the test runner.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace pelm::test {

struct ChildResult {
    bool timedOut = false;
    int exitCode = -1;   // when it exited
    int signal = 0;      // when a signal ended it
    std::string output;  // what it wrote to its standard output
    bool Crashed() const { return signal != 0 && !timedOut; }
};

// Kills the child once `limit` has passed.
ChildResult RunChild(const std::vector<std::string>& argv, std::chrono::milliseconds limit);

}  // namespace pelm::test
