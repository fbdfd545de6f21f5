// One rounding for the whole game: to the nearest whole number, ties to the
// even one, in any floating-point rounding mode.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "game/rounding.h"

namespace pelm {
namespace {

TEST(RoundHalfEven, TakesTheNearestAndTiesGoToTheEvenOne) {
    const std::pair<double, double> cases[] = {
        {82.5, 82.0},
        {241.5, 242.0},
        {0.5, 0.0},
        {1.5, 2.0},
        {2.5, 2.0},
        {-16.5, -16.0},
        {-2.5, -2.0},
        {-0.5, 0.0},
        {-1.5, -2.0},
        {153.846, 154.0},
        {2.4, 2.0},
        {2.6, 3.0},
        {-2.6, -3.0},
        {1e12 + 0.5, 1e12},
        {4503599627370497.0, 4503599627370497.0},
        {0.49999999999999994, 0.0},
    };
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

// The same as the C library's nearest-even rounding in its default mode,
// and unchanged in the other modes.
TEST(RoundHalfEven, AgreesWithTheDefaultModeInEveryMode) {
    std::vector<double> values;
    for (int k = -4000; k <= 4000; ++k) values.push_back(k / 8.0);
    for (int interval = 0; interval <= 1000; ++interval) values.push_back(interval / 1.3);
    std::vector<double> expected;
    for (double v : values) expected.push_back(std::nearbyint(v));
    for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        for (size_t i = 0; i < values.size(); ++i)
            ASSERT_EQ(RoundHalfEven(values[i]), expected[i]) << values[i] << " in mode " << mode;
    }
    std::fesetround(FE_TONEAREST);
}

}  // namespace
}  // namespace pelm
