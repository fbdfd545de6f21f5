// The counters are texts; a text brought in by a saved game or the records
// file may be anything, and must read as a number without stopping play.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "game/counters.h"

namespace pelm {
namespace {

struct ReadCase {
    const char* text;
    std::optional<double> value;  // nullopt: no number
};

// The records table needs "no number" told apart from 0; everything else
// reads such a text as 0.
TEST(CounterText, ReadsDecimalNumbersAndTakesEverythingElseAsZero) {
    const ReadCase cases[] = {
        {"0", 0.0},  {"3", 3.0},  {"190", 190.0},    {"-2", -2.0},  {"12.5", 12.5}, {"1e3", 1000.0}, {"007", 7.0},
        {"", {}},    {" 5", {}},  {"5 ", {}},        {"+5", {}},    {"5x", {}},     {"abc", {}},     {"nan", {}},
        {"NaN", {}}, {"inf", {}}, {"-infinity", {}}, {"1e400", {}}, {"0x10", {}},   {"1,5", {}},     {"12abc", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseCounter(c.text), c.value) << '"' << c.text << '"';
        EXPECT_EQ(ReadCounter(c.text), c.value.value_or(0.0)) << '"' << c.text << '"';
    }
}

struct WriteCase {
    double value;
    const char* text;
};

TEST(CounterText, WritesTheShortestPlainDecimalText) {
    const WriteCase cases[] = {
        {0.0, "0"},
        {3.0, "3"},
        {205.0, "205"},
        {-1.0, "-1"},
        {100000.0, "100000"},
        {1e6, "1000000"},
        {2147483648.0, "2147483648"},
        {15.5, "15.5"},
        {0.1, "0.1"},
    };
    for (const auto& c : cases) EXPECT_EQ(WriteCounter(c.value), c.text) << c.value;
}

TEST(CounterText, WritingAndReadingBackGivesTheSameNumber) {
    for (double v : {0.0, 1.0, 199.0, 1e15, 123456789.25, std::numeric_limits<double>::max()}) {
        EXPECT_EQ(ReadCounter(WriteCounter(v)), v) << v;
    }
}

struct RoundCase {
    double value;
    int32_t rounded;
};

TEST(CounterText, RoundsTiesToEvenAndClampsToInt32) {
    const RoundCase cases[] = {
        {82.5, 82},
        {241.5, 242},
        {0.5, 0},
        {1.5, 2},
        {-16.5, -16},
        {153.846, 154},
        {2.4, 2},
        {1e12, std::numeric_limits<int32_t>::max()},
        {-1e12, std::numeric_limits<int32_t>::min()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundToInt32(c.value), c.rounded) << c.value;
}

TEST(CounterText, AddingToATextThatIsNoNumberStartsFromZero) {
    const std::pair<const char*, const char*> cases[] = {{"3", "4"}, {"", "1"}, {"junk", "1"}, {"-1", "0"}};
    for (const auto& [before, after] : cases) {
        std::string counter = before;
        AddToCounter(counter, 1.0);
        EXPECT_EQ(counter, after) << '"' << before << '"';
    }
}

}  // namespace
}  // namespace pelm
