// The words of the replay files' values (storage/replay_file.h,
// storage/match_replay_file.h): splitting a value, reading a number in its
// range, and the fault that names the key a damaged file fails at.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelm::replay_words {

// A damaged value: the key at fault and what is wrong, in English.
class Fault {
public:
    explicit Fault(std::string detail) : detail_(std::move(detail)) {}
    const std::string& Detail() const { return detail_; }

private:
    std::string detail_;
};

// The words of a value, split at `sep`; empty words are left out.
inline std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> words;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find(sep, start);
        const std::string_view word = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!word.empty()) words.push_back(word);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return words;
}

// A whole decimal number in low .. high, else a Fault naming `what`.
template <typename T>
T Number(std::string_view word, int64_t low, int64_t high, const char* what) {
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || v < low || v > high)
        throw Fault(std::string(what) + ": '" + std::string(word.substr(0, 40)) + "' is no number in its range");
    return static_cast<T>(v);
}

// A value without the blanks around it and the CR of a CR LF line end.
inline std::string_view Trimmed(std::string_view v) {
    while (!v.empty() && (v.back() == '\r' || v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    return v;
}

}  // namespace pelm::replay_words
