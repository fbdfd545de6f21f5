// The colours of new columns: a small deterministic generator, seeded from
// the time of day the host reports, with uniform draws over the ball colours.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace pelm {

class ColourDraws {
public:
    void Seed(uint32_t seed);
    int32_t Next();  // 0 .. ColourCount - 1
    // Every later seed is appended to `seeds` (a replay's record); nullptr stops that.
    void LogSeedsTo(std::vector<uint32_t>* seeds) { log_ = seeds; }

private:
    std::mt19937 engine_;
    std::vector<uint32_t>* log_ = nullptr;
};

}  // namespace pelm
