/*
 * Turns a recorded match into its text file and back. Writing builds one string of key=value lines
 * and hands it over to be replaced atomically. Reading first settles the mark, size and version,
 * then parses the values; the helpers throw Fault for a bad value, and the readers catch it and
 * return it as a Damaged result with its detail. Events hold times since the previous event in the
 * file but match times in memory, so writer and parser each keep a running time.
 */
#include "storage/match_replay_file.h"

#include <cctype>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "storage/atomic_file.h"
#include "storage/profile_text.h"
#include "storage/replay_words.h"

namespace pelm {
namespace {

using replay_words::ActionOfLetter;
using replay_words::BombCell;
using replay_words::Fault;
using replay_words::Number;
using replay_words::ReadBombCell;
using replay_words::Split;
using replay_words::Trimmed;

constexpr int64_t MaxCounter = int64_t{1} << 53;  // a score's range, a match time's too
constexpr std::string_view PersonName = "person";

// --- writing

std::string_view SideName(const SideSetup& side) {
    if (!side.computer) return PersonName;
    // ParseSide searches the same table the other way, so a strength added there is both written
    // and read.
    for (const auto& [strength, name] : StrengthNames)
        if (strength == side.strength) return name;
    return PersonName;
}

// One game's letters, small for the left side and capital for the right.
char ActionLetter(Action a, Side side) {
    // The cast to unsigned char matters: toupper is undefined for a negative char.
    const char letter = replay_words::ActionLetter(a);
    return side == Side::Right ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
}

// Expects events in time order: the subtraction is unsigned, so an earlier time after a later one
// would wrap to a huge number. Left l at 240, right r at 240 and left t at 280 become "240l 0R
// 40t".
std::string EventsText(const std::vector<MatchEvent>& events) {
    std::string out;
    out.reserve(events.size() * 5);
    uint64_t at = 0;
    for (const MatchEvent& e : events) {
        if (!out.empty()) out += ' ';
        out += std::to_string(e.atMs - at);
        at = e.atMs;
        out += ActionLetter(e.action.action, e.side);
        if (e.action.action == Action::Bomb) out += std::to_string(e.action.col) + '.' + std::to_string(e.action.row);
    }
    return out;
}

std::string RoundsText(const std::vector<MatchReplay::Round>& rounds) {
    std::string out;
    for (const MatchReplay::Round& r : rounds) {
        if (!out.empty()) out += ';';
        out += std::to_string(r.scores[0]) + ' ' + std::to_string(r.scores[1]) + ' ' +
               (r.winner == Side::Left ? "left" : "right");
    }
    return out;
}

// --- reading

SideSetup ParseSide(std::string_view word) {
    if (word == PersonName) return {};
    for (const auto& [strength, name] : StrengthNames)
        if (word == name) return {.computer = true, .strength = strength};
    throw Fault("sides: no player '" + std::string(word.substr(0, 40)) + "'");
}

// Undoes EventsText by adding up the differences: "240l 0R 40t" gives 240, 240 and 280. Any word
// that doesn't fit throws, so a match is never read with events skipped.
std::vector<MatchEvent> ParseEvents(std::string_view text, uint64_t endMs) {
    std::vector<MatchEvent> events;
    uint64_t at = 0;
    for (std::string_view word : Split(text, ' ')) {
        const auto bad = [&] { return Fault("events: '" + std::string(word.substr(0, 40)) + "'"); };
        size_t digits = 0;
        while (digits < word.size() && word[digits] >= '0' && word[digits] <= '9') ++digits;
        // A word needs both a time and a letter: "l", "240" and an empty word are refused. This
        // also keeps word[digits] below within bounds.
        if (digits == 0 || digits == word.size()) throw bad();
        // The sum can't overflow: the time so far and the new difference are each at most endMs,
        // which the caller limits to MaxCounter. The difference alone may fit while the sum
        // doesn't: with an end of 300, "240l 100r" reaches 340 and is refused.
        at += Number<uint64_t>(word.substr(0, digits), 0, static_cast<int64_t>(endMs), "events");
        if (at > endMs) throw Fault("events: after the end");
        const char letter = word[digits];
        const std::string_view rest = word.substr(digits + 1);
        MatchEvent e{.atMs = at, .side = std::isupper(static_cast<unsigned char>(letter)) ? Side::Right : Side::Left};
        // The pause is the whole match's, never a side's action.
        const std::optional<Action> action =
            ActionOfLetter(static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
        if (!action || *action == Action::TogglePause) throw bad();
        e.action = {*action};
        if (*action == Action::Bomb) {
            const BombCell cell = ReadBombCell(rest);
            e.action = {Action::Bomb, cell.col, cell.row};
        }
        // Only a bomb has text after its letter, so "40t5" is refused rather than read as "40t".
        if (e.action.action != Action::Bomb && !rest.empty()) throw bad();
        events.push_back(e);
    }
    return events;
}

std::vector<MatchReplay::Round> ParseRounds(std::string_view text) {
    std::vector<MatchReplay::Round> rounds;
    std::array<int32_t, SideCount> wins{};
    for (std::string_view round : Split(text, ';')) {
        const std::vector<std::string_view> w = Split(Trimmed(round), ' ');
        if (w.size() != 3) throw Fault("rounds: not 3 values in a round");
        // Checked before this round is counted, so the winning round itself is accepted and the
        // one after it throws. Were RoundsToWin 2, "left", "left" would pass and a third round
        // fail.
        if (wins[0] >= RoundsToWin || wins[1] >= RoundsToWin) throw Fault("rounds: a round after the match was won");
        MatchReplay::Round r;
        r.scores = {Number<int64_t>(w[0], 0, MaxCounter, "rounds"), Number<int64_t>(w[1], 0, MaxCounter, "rounds")};
        if (w[2] == "left")
            r.winner = Side::Left;
        else if (w[2] == "right")
            r.winner = Side::Right;
        else
            throw Fault("rounds: no winner '" + std::string(w[2].substr(0, 40)) + "'");
        ++wins[static_cast<size_t>(r.winner)];
        rounds.push_back(r);
    }
    return rounds;
}

// The version of a replay file: nullopt with `read` set when there is none to read.
template <typename Read>
std::optional<int64_t> VersionOf(std::string_view bytes, Read& read) {
    // The mark is checked before the size, so a huge file of another kind is reported as not a
    // replay, not as a damaged one. Bytes shorter than the mark simply compare unequal.
    if (bytes.substr(0, ReplayFileMark.size()) != ReplayFileMark) {
        read.fault = ReplayFault::NotAReplay;
        return std::nullopt;
    }
    if (bytes.size() > MaxReplayFileSize) {
        read.fault = ReplayFault::Damaged;
        read.detail = "larger than any replay";
        return std::nullopt;
    }
    try {
        const std::optional<std::string_view> version = FindValue(bytes, ReplayFileSection, "version");
        if (!version) throw Fault("version: missing");
        return Number<int64_t>(Trimmed(*version), 1, std::numeric_limits<int32_t>::max(), "version");
    } catch (const Fault& fault) {
        read.fault = ReplayFault::Damaged;
        read.detail = fault.Detail();
        return std::nullopt;
    }
}

}  // namespace

// Ranges aren't checked here: a start level outside 1 to 10, or a score or end outside 0 to
// MaxCounter, would be written and then refused by ReadMatchReplayFile.
std::string MatchReplayFileText(const MatchReplay& r) {
    const std::pair<std::string, std::string> keys[] = {
        {"version", std::to_string(MatchReplayVersion)},
        {"sides", std::string(SideName(r.setup.sides[0])) + ' ' + std::string(SideName(r.setup.sides[1]))},
        {"seed", std::to_string(r.setup.seed)},
        {"startlevel", std::to_string(r.setup.startLevel)},
        {"events", EventsText(r.events)},
        {"rounds", RoundsText(r.rounds)},
        {"end", std::to_string(r.endMs)},
    };
    std::string text = std::string(ReplayFileMark) + "\r\n";
    for (const auto& [key, value] : keys) text += key + '=' + value + "\r\n";
    return text;
}

MatchReplayRead ReadMatchReplayFile(std::string_view bytes) {
    MatchReplayRead read;
    const std::optional<int64_t> version = VersionOf(bytes, read);
    if (!version) return read;
    if (*version < MatchReplayVersion) {
        read.fault = ReplayFault::NotAReplay;
        read.detail = "one game's replay, not a match's";
        return read;
    }
    if (*version > MatchReplayVersion) {
        read.fault = ReplayFault::FutureVersion;
        read.detail =
            "version " + std::to_string(*version) + ", this game reads up to " + std::to_string(MatchReplayVersion);
        return read;
    }
    // Throws Fault for a missing key, so it may be called only inside the try below.
    const auto value = [&](std::string_view key) {
        const std::optional<std::string_view> v = FindValue(bytes, ReplayFileSection, key);
        if (!v) throw Fault(std::string(key) + ": missing");
        return Trimmed(*v);
    };
    try {
        // Filled apart and moved into the result last, so a fault halfway leaves no half-read
        // match there.
        MatchReplay r;
        const std::vector<std::string_view> sides = Split(value("sides"), ' ');
        if (sides.size() != static_cast<size_t>(SideCount)) throw Fault("sides: not 2 players");
        r.setup.sides = {ParseSide(sides[0]), ParseSide(sides[1])};
        r.setup.seed = Number<uint32_t>(value("seed"), 0, std::numeric_limits<uint32_t>::max(), "seed");
        r.setup.startLevel = Number<int32_t>(value("startlevel"), 1, 10, "startlevel");
        // Must come before the events, which are checked against it.
        r.endMs = Number<uint64_t>(value("end"), 0, MaxCounter, "end");
        r.events = ParseEvents(value("events"), r.endMs);
        r.rounds = ParseRounds(value("rounds"));
        read.replay = std::move(r);
    } catch (const Fault& fault) {
        read.fault = ReplayFault::Damaged;
        read.detail = fault.Detail();
    }
    return read;
}

AnyReplayRead ReadAnyReplayFile(std::string_view bytes) {
    AnyReplayRead read;
    const std::optional<int64_t> version = VersionOf(bytes, read);
    if (!version) return read;
    if (*version < MatchReplayVersion) {
        ReplayRead game = ReadReplayFile(bytes);
        return {.game = std::move(game.replay), .fault = game.fault, .detail = std::move(game.detail)};
    }
    // Also takes versions above 2: ReadMatchReplayFile reads the version again and reports
    // FutureVersion itself.
    MatchReplayRead match = ReadMatchReplayFile(bytes);
    return {.match = std::move(match.replay), .fault = match.fault, .detail = std::move(match.detail)};
}

void SaveMatchReplayFile(const std::string& path, const MatchReplay& replay) {
    std::error_code ignored;  // a folder that cannot be made fails the write, which tells why
    // Must precede the write, which needs the folder. A bare file name has an empty parent path;
    // an error from that is ignored too, and the write still goes ahead.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    ReplaceFileAtomically(path, MatchReplayFileText(replay));
}

}  // namespace pelm
