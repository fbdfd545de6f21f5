// The side panel's counters (score, level, bombs, best score) live as texts.
// Every change reads the text as a number, computes, and writes the result
// back as the shortest plain decimal text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelm {

// The number a counter text stands for. A text that is not wholly one
// finite decimal number (empty, blanks, a sign "+", "nan", "inf", trailing
// junk, out of range) reads as 0, so a bad saved game cannot stop the play.
double ReadCounter(std::string_view text);

// The same reading with "no number" told apart from 0: the whole text as one
// finite decimal number, nullopt for anything else.
// ReadCounter(t) == ParseCounter(t).value_or(0).
std::optional<double> ParseCounter(std::string_view text);

// The shortest decimal text that reads back as `value`, never in exponent
// form: integral values come out as plain digits ("100000", "-3").
std::string WriteCounter(double value);

// Nearest integer, ties to even (82.5 -> 82, 241.5 -> 242), clamped to the
// int32 range; NaN gives 0.
int32_t RoundToInt32(double value);

// Read `counter`, add `delta`, write it back.
void AddToCounter(std::string& counter, double delta);

}  // namespace pelm
