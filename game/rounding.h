// Rounding to the nearest whole number, a tie going to the even one
// (82.5 -> 82, 241.5 -> 242), the same on every machine whatever the
// floating-point rounding mode: the level's tick interval and the window's
// pixel positions are all rounded by it.
#pragma once

#include <cmath>

namespace pelm {

inline double RoundHalfEven(double value) {
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5) return lower;
    if (diff > 0.5) return lower + 1.0;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

}  // namespace pelm
