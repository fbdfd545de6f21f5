// The counters' texts in the game's files: a text brought in by a saved game
// or the records file may be anything, and must read as a number (the
// records) or a counter (the saved game, the best score) without stopping
// play; the game writes its counters back as plain digits.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "storage/counter_text.h"

namespace pelm {
namespace {

struct ReadCase {
    const char* text;
    std::optional<double> number;    // nullopt: no number
    std::optional<int64_t> counter;  // nullopt: no counter
};

TEST(CounterText, ReadsDecimalNumbersAndWholeOnesAsCounters) {
    constexpr int64_t Max = MaxStoredCounter;
    const ReadCase cases[] = {
        {"0", 0.0, 0},
        {"3", 3.0, 3},
        {"190", 190.0, 190},
        {"-2", -2.0, -2},
        {"007", 7.0, 7},
        {"1e3", 1000.0, 1000},
        {"2.0", 2.0, 2},
        {"-0", 0.0, 0},
        {"9007199254740992", 9007199254740992.0, Max},
        {"-9007199254740992", -9007199254740992.0, -Max},
        {"12.5", 12.5, {}},  // a fraction: the game never writes one
        {"-0.5", -0.5, {}},
        {"18014398509481984", 18014398509481984.0, {}},  // beyond 2^53
        {"1e300", 1e300, {}},
        {"", {}, {}},
        {" 5", {}, {}},
        {"5 ", {}, {}},
        {"+5", {}, {}},
        {"5x", {}, {}},
        {"abc", {}, {}},
        {"nan", {}, {}},
        {"NaN", {}, {}},
        {"inf", {}, {}},
        {"-infinity", {}, {}},
        {"1e400", {}, {}},
        {"0x10", {}, {}},
        {"1,5", {}, {}},
        {"12abc", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseNumber(c.text), c.number) << '"' << c.text << '"';
        EXPECT_EQ(ParseCounter(c.text), c.counter) << '"' << c.text << '"';
    }
}

TEST(CounterText, WritesPlainDigitsThatReadBackAsTheSameCounter) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {3, "3"},
        {205, "205"},
        {-1, "-1"},
        {100000, "100000"},
        {2147483648, "2147483648"},
        {MaxStoredCounter, "9007199254740992"},
        {-MaxStoredCounter, "-9007199254740992"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(CounterText(value), text) << value;
        EXPECT_EQ(ParseCounter(text), value) << text;
    }
}

}  // namespace
}  // namespace pelm
