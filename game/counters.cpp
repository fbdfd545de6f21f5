/*
 * Converts counter texts to doubles and back. AddToCounter chains the two, so an unreadable
 * counter counts as 0 and is overwritten with a number: "abc" plus 5 becomes "5".
 */
#include "game/counters.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace pelm {

std::optional<double> ParseCounter(std::string_view text) {
    double value = 0.0;
    const char* const first = text.data();
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars stops quietly at the first character it cannot use, so "12abc" is caught only by
    // end != last; "inf" and "nan" parse without error, hence the finite test.
    if (error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

double ReadCounter(std::string_view text) { return ParseCounter(text).value_or(0.0); }

std::string WriteCounter(double value) {
    // Fixed notation of the largest double needs 309 digits, a sign and a point.
    std::array<char, 400> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (error != std::errc{}) return "0";
    return std::string(buffer.data(), end);
}

int32_t RoundToInt32(double value) {
    if (std::isnan(value)) return 0;
    const double nearest = std::nearbyint(value);  // the default mode: ties to even
    // Clamping comes before the cast, because converting a double outside the int32 range is
    // undefined behaviour.
    if (nearest <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (nearest >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(nearest);
}

void AddToCounter(std::string& counter, double delta) { counter = WriteCounter(ReadCounter(counter) + delta); }

}  // namespace pelm
