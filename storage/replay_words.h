// The words of the replay files' values (storage/replay_file.h,
// storage/match_replay_file.h): splitting a value, reading a number in its
// range, and the fault that names the key a damaged file fails at.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/player_action.h"
#include "game/state.h"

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

// The letter of each action in an event word ("3l": left after 3): one
// table for both files' writers and readers; a letter, once given, never changes.
inline constexpr std::array<std::pair<Action, char>, 6> ActionLetters{{
    {Action::MoveLeft, 'l'},
    {Action::MoveRight, 'r'},
    {Action::Rotate, 't'},
    {Action::StepDown, 'd'},
    {Action::TogglePause, 'p'},
    {Action::Bomb, 'b'},
}};

constexpr char ActionLetter(Action action) {
    for (const auto& [a, letter] : ActionLetters)
        if (a == action) return letter;
    return '?';
}

constexpr std::optional<Action> ActionOfLetter(char letter) {
    for (const auto& [a, l] : ActionLetters)
        if (l == letter) return a;
    return std::nullopt;
}

// A bomb's cell after its letter, "4.14" (-1.-1 for one outside the well);
// else a Fault.
struct BombCell {
    int32_t col = -1;
    int32_t row = -1;
};
inline BombCell ReadBombCell(std::string_view rest) {
    const size_t dot = rest.find('.');
    if (dot == std::string_view::npos) throw Fault("events: a bomb with no cell");
    const BombCell cell{Number<int32_t>(rest.substr(0, dot), -1, ColCount - 1, "events"),
                        Number<int32_t>(rest.substr(dot + 1), -1, RowCount - 1, "events")};
    if ((cell.col < 0) != (cell.row < 0)) throw Fault("events: a bomb half outside the well");
    return cell;
}

}  // namespace pelm::replay_words
