/*
 * Parses a score with std::from_chars, which ignores the locale, and gives nullopt for leftover
 * characters, a value out of range, nan or inf.
 */
#include "storage/score_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace pelm {

std::optional<double> ParseScoreText(std::string_view text) {
    double value = 0.0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, std::chars_format::general);
    if (error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace pelm
