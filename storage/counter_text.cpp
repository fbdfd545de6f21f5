/*
 * Reads stored counters through a double, so "2.0" and "1e3" give the whole numbers 2 and 1000,
 * and writes them back as plain digits.
 */
#include "storage/counter_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace pelm {

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const char* const first = text.data();
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int64_t> ParseCounter(std::string_view text) {
    const std::optional<double> value = ParseNumber(text);
    if (!value || std::trunc(*value) != *value) return std::nullopt;
    // The bound comes before the cast, since converting a double that int64_t cannot hold is
    // undefined.
    if (std::fabs(*value) > static_cast<double>(MaxStoredCounter)) return std::nullopt;
    return static_cast<int64_t>(*value);
}

std::string CounterText(int64_t value) { return std::to_string(value); }

}  // namespace pelm
