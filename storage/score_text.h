// Reading a score or counter text as a number. The game writes plain decimal
// integers; a hand-edited file can bring anything. The rule is the one the
// game's counters use (game/counters.h ReadCounter: a text that is no number
// reads as 0), with "no number" told apart from 0.
#pragma once

#include <optional>
#include <string_view>

namespace pelm {

// The whole text as one finite decimal number (optional '-', digits, an
// optional fraction and exponent; no blanks, no '+', no hex, no nan or inf);
// nullopt for anything else. ParseScoreText(t).value_or(0) == ReadCounter(t).
std::optional<double> ParseScoreText(std::string_view text);

}  // namespace pelm
