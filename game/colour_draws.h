// The colours of new columns: a small deterministic generator, seeded from
// the time of day the host reports, with uniform draws over the ball colours.
#pragma once

#include <cstdint>
#include <random>

namespace pelm {

class ColourDraws {
public:
    void Seed(uint32_t seed);
    int32_t Next();  // 0 .. ColourCount - 1

private:
    std::mt19937 engine_;
};

}  // namespace pelm
