// The counters (score, level, bombs, best score) as the game's files hold
// them: plain decimal texts. The rules count in whole numbers; a text is read
// into one when a saved game or the records are loaded, and written from one
// when they are saved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelm {

// The largest magnitude a counter read from a file may have: 2^53, up to
// which every whole number is exact in the double a text is read as.
inline constexpr int64_t MaxStoredCounter = int64_t{1} << 53;

// The number a text stands for: the whole text as one finite decimal number
// ("12.5", "1e3", "007", "-2"); nullopt for anything else (empty, blanks,
// a sign "+", "nan", "inf", trailing junk, out of range). The records
// compare their scores by it.
std::optional<double> ParseNumber(std::string_view text);

// A counter from a file: a text that ParseNumber reads as a whole number of
// at most MaxStoredCounter either way ("12", "-2", "2.0", "1e3"); nullopt for
// any other text, also a fraction ("2.5"): the game never writes one.
std::optional<int64_t> ParseCounter(std::string_view text);

// The text a counter is stored as: plain digits, "-" before a negative one.
std::string CounterText(int64_t value);

}  // namespace pelm
