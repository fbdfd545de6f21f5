/*
 * Turns a recorded game into key=value text and back, for a file of its own or for a section of
 * the saved game. ReplayKeys builds the values once; ReplayFileText writes them whole, while
 * SavedReplayKeys cuts them into pieces short enough for an INI value. Both ways back meet in
 * ReadKeys, which rejoins the pieces, parses key by key and checks each number against its range.
 * The parsers report trouble by throwing Fault, which ReadKeys catches and turns into
 * ReplayFault::Damaged, so a caller gets either a complete replay or a fault, not half a
 * recording. Writers and parsers share one word order by position alone, so a change to one side
 * needs the same change on the other.
 */
#include "storage/replay_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "storage/atomic_file.h"
#include "storage/profile_text.h"
#include "storage/replay_words.h"
#include "storage/write_error.h"

namespace pelm {
namespace {

using replay_words::ActionLetter;
using replay_words::ActionOfLetter;
using replay_words::BombCell;
using replay_words::Fault;
using replay_words::Number;
using replay_words::ReadBombCell;
using replay_words::Split;
using replay_words::Trimmed;

// That is 9007199254740992, up to which a double holds every integer exactly. Number takes both
// ends, so the bound itself still reads.
constexpr int64_t MaxCounter = int64_t{1} << 53;  // a counter's range either way, as the saved game's

// --- writing

char CellChar(int32_t v) { return v == EmptyCell ? '.' : static_cast<char>('0' + v); }

// The well is stored column by column but written row by row: column 2 of row 3 is cell 2 * 15 + 3
// = 33. The text is 15 * 11 cells and 14 slashes, 179 characters, so it fits in one saved piece.
std::string WellText(const ReplayWell& well) {
    std::string text;
    for (int32_t y = 0; y < RowCount; ++y) {
        if (y > 0) text += '/';
        for (int32_t x = 0; x < ColCount; ++x) {
            const size_t i = static_cast<size_t>(x * RowCount + y);
            // A well with fewer cells than the grid, even an empty one, is filled up with empty
            // cells, so ParseWell still finds its 15 full rows.
            text += CellChar(i < well.size() ? well[i] : EmptyCell);
        }
    }
    return text;
}

// No blanks between the three balls: ParseState splits at blanks and counts a column as one word.
std::string ColumnText(const Column& c) { return {CellChar(c[0]), CellChar(c[1]), CellChar(c[2])}; }

// Puts a blank before a number only where one is needed, so a list does not begin with one: 7 and
// then 12 give "7 12".
void Add(std::string& out, int64_t v) {
    if (!out.empty() && out.back() != ' ' && out.back() != ';') out += ' ';
    out += std::to_string(v);
}

// piece next pieceX pieceY fallQuarters tickPhase magic over paused halted
// suspended clearKind scoreBefore dropToggle score level bombs best startLevel interval
std::string StateText(const ReplayState& s) {
    // Two columns and 18 numbers make the 20 words that ParseState picks out by index; a value
    // added or moved here shifts every index after it there.
    std::string out = ColumnText(s.piece) + ' ' + ColumnText(s.nextPiece);
    for (int64_t v : {int64_t{s.pieceX}, int64_t{s.pieceY}, int64_t{s.fallQuarters}, int64_t{s.tickPhase},
                      int64_t{s.magicPending}, int64_t{s.over}, int64_t{s.paused}, int64_t{s.halted},
                      int64_t{s.suspendedFor}, int64_t{s.clearKind}, s.scoreBefore, int64_t{s.dropSoundToggle}, s.score,
                      s.level, s.bombs, s.bestScore, int64_t{s.startLevel}, int64_t{s.interval}})
        Add(out, v);
    return out;
}

// Each event carries the clock events since the one before, not its own time: a left at 3, a right
// at 3 and a drop at 10 give "3l 0r 7d". The events must be in clock order, since the unsigned
// difference would wrap to a huge number for one that goes back.
std::string EventsText(const std::vector<ReplayEvent>& events) {
    std::string out;
    out.reserve(events.size() * 4);
    uint32_t at = 0;
    for (const ReplayEvent& e : events) {
        if (!out.empty()) out += ' ';
        out += std::to_string(e.at - at);
        at = e.at;
        switch (e.kind) {
            case ReplayEvent::Kind::Act:
                out += ActionLetter(e.action);
                if (e.action == Action::Bomb) out += std::to_string(e.col) + '.' + std::to_string(e.row);
                break;
            case ReplayEvent::Kind::RunFlags: out += 'f' + std::to_string(e.flags); break;
            case ReplayEvent::Kind::Load: out += 'L'; break;
        }
    }
    return out;
}

// --- reading

int32_t CellOf(char c, const char* what) {
    if (c == '.') return EmptyCell;
    if (c >= '0' && c < '0' + ColourCount) return c - '0';
    throw Fault(std::string(what) + ": no ball '" + std::string(1, c) + "'");
}

// The inverse of WellText. Split leaves out empty words, so a blank row is not seen as a row of
// width 0 but makes the count fall short of 15.
ReplayWell ParseWell(std::string_view text, const char* what) {
    const std::vector<std::string_view> rows = Split(text, '/');
    if (rows.size() != static_cast<size_t>(RowCount)) throw Fault(std::string(what) + ": not 15 rows");
    ReplayWell well(static_cast<size_t>(ColCount * RowCount));
    for (int32_t y = 0; y < RowCount; ++y) {
        if (rows[static_cast<size_t>(y)].size() != static_cast<size_t>(ColCount))
            throw Fault(std::string(what) + ": a row not 11 cells wide");
        for (int32_t x = 0; x < ColCount; ++x)
            well[static_cast<size_t>(x * RowCount + y)] =
                static_cast<int8_t>(CellOf(rows[static_cast<size_t>(y)][static_cast<size_t>(x)], what));
    }
    return well;
}

Column ParseColumn(std::string_view word, const char* what) {
    if (word.size() != 3) throw Fault(std::string(what) + ": a column not 3 balls");
    return {CellOf(word[0], what), CellOf(word[1], what), CellOf(word[2], what)};
}

ReplayState ParseState(std::string_view text, const char* what) {
    const std::vector<std::string_view> w = Split(text, ' ');
    if (w.size() != 20) throw Fault(std::string(what) + ": not 20 values");
    ReplayState s;
    s.piece = ParseColumn(w[0], what);
    s.nextPiece = ParseColumn(w[1], what);
    s.pieceX = Number<int32_t>(w[2], 0, ColCount - 1, what);
    // The row is that of the column's top ball: at -3 all three balls are above the well, at 12
    // the bottom one is on row 14, the last.
    s.pieceY = Number<int32_t>(w[3], -3, RowCount - 3, what);
    // The range hangs on the row just read, so pieceY has to be parsed first. It allows one row,
    // four quarters, either way: row 5 takes 16 to 24.
    s.fallQuarters = Number<int32_t>(w[4], s.pieceY * 4 - 4, s.pieceY * 4 + 4, what);
    s.tickPhase = Number<int32_t>(w[5], 0, 3, what);
    s.magicPending = Number<int32_t>(w[6], 0, 1, what) != 0;
    s.over = Number<int32_t>(w[7], 0, 1, what) != 0;
    s.paused = Number<int32_t>(w[8], 0, 1, what) != 0;
    s.halted = Number<int32_t>(w[9], 0, 1, what) != 0;
    s.suspendedFor = Number<uint8_t>(w[10], 0, 3, what);
    s.clearKind = Number<int32_t>(w[11], 3, 5, what);
    s.scoreBefore = Number<int64_t>(w[12], -MaxCounter, MaxCounter, what);
    s.dropSoundToggle = Number<int32_t>(w[13], 0, 1, what) != 0;
    s.score = Number<int64_t>(w[14], -MaxCounter, MaxCounter, what);
    s.level = Number<int64_t>(w[15], -MaxCounter, MaxCounter, what);
    s.bombs = Number<int64_t>(w[16], -MaxCounter, MaxCounter, what);
    s.bestScore = Number<int64_t>(w[17], -MaxCounter, MaxCounter, what);
    s.startLevel = Number<int32_t>(w[18], 1, 10, what);
    s.interval = Number<uint16_t>(w[19], 0, 65535, what);
    // The rules keep these together between two clock events: no falling
    // column only once the game is over, and an ended game halted.
    if (s.over != (s.piece[0] == EmptyCell) || (s.over && !s.halted))
        throw Fault(std::string(what) + ": a game over without its halt, or a falling column missing");
    return s;
}

// Adds the differences up again to absolute clock times. A word is digits, one letter and what
// that letter needs; anything else throws, with at most 40 characters of the word quoted.
std::vector<ReplayEvent> ParseEvents(std::string_view text, uint32_t endClock) {
    std::vector<ReplayEvent> events;
    // Wider than the clock, so that the sum cannot wrap before it is compared: both the time so
    // far and the next step are at most endClock, which fits in 32 bits.
    uint64_t at = 0;
    for (std::string_view word : Split(text, ' ')) {
        size_t digits = 0;
        while (digits < word.size() && word[digits] >= '0' && word[digits] <= '9') ++digits;
        if (digits == 0 || digits == word.size()) throw Fault("events: '" + std::string(word.substr(0, 40)) + "'");
        at += Number<uint32_t>(word.substr(0, digits), 0, endClock, "events");
        if (at > endClock) throw Fault("events: after the end");
        // An action sets no kind below and so relies on the default that ReplayEvent gives it.
        ReplayEvent e{.at = static_cast<uint32_t>(at)};
        const std::string_view rest = word.substr(digits + 1);
        const char letter = word[digits];
        // For letters that stand alone: "3l" passes, "3l5" is a fault.
        const auto actOnly = [&](Action a) {
            if (!rest.empty()) throw Fault("events: '" + std::string(word.substr(0, 40)) + "'");
            e.action = a;
        };
        // The action table is asked first, so 'f' and 'L' must stay out of it; an action given
        // either letter would hide the branch below.
        if (const std::optional<Action> action = ActionOfLetter(letter)) {
            if (*action == Action::Bomb) {
                const BombCell cell = ReadBombCell(rest);
                e.action = Action::Bomb;
                e.col = static_cast<int8_t>(cell.col);
                e.row = static_cast<int8_t>(cell.row);
            } else {
                actOnly(*action);
            }
        } else if (letter == 'f') {
            e.kind = ReplayEvent::Kind::RunFlags;
            e.flags = Number<uint8_t>(rest, 0, AllRunFlags, "events");
        } else if (letter == 'L') {
            if (!rest.empty()) throw Fault("events: '" + std::string(word.substr(0, 40)) + "'");
            e.kind = ReplayEvent::Kind::Load;
        } else {
            throw Fault("events: '" + std::string(word.substr(0, 40)) + "'");
        }
        events.push_back(e);
    }
    return events;
}

ReplayRead ReadKeys(std::string_view bytes, std::string_view section) {
    std::string joined;  // a value and the pieces that follow it
    // Returns a view into `joined`, which the next call overwrites. Each value must therefore be
    // fully parsed before another is asked for. A missing optional key reads as an empty value.
    const auto value = [&](std::string_view key, bool required = true) -> std::string_view {
        const std::optional<std::string_view> v = FindValue(bytes, section, key);
        if (!v) {
            if (required) throw Fault(std::string(key) + ": missing");
            return {};
        }
        joined = Trimmed(*v);
        for (int piece = 2;; ++piece) {
            const std::optional<std::string_view> more =
                FindValue(bytes, section, std::string(key) + '.' + std::to_string(piece));
            // The first missing or empty piece ends the value, even if higher numbers follow: with
            // ".2" filled and ".3" empty, a ".4" is not looked at.
            if (!more || Trimmed(*more).empty()) break;
            joined += Trimmed(*more);
        }
        return joined;
    };
    ReplayRead read;
    try {
        // Looked up directly rather than through `value`, because a missing version means there is
        // no recording here, not a damaged one.
        const std::optional<std::string_view> version = FindValue(bytes, section, "version");
        if (!version) {
            read.fault = ReplayFault::NotAReplay;
            return read;
        }
        const int64_t v = Number<int64_t>(Trimmed(*version), 1, std::numeric_limits<int32_t>::max(), "version");
        // Leaves before any other key is read, so a newer layout is reported as newer and not as
        // damaged.
        if (v > ReplayVersion) {
            read.fault = ReplayFault::FutureVersion;
            read.detail = "version " + std::to_string(v) + ", this game reads up to " + std::to_string(ReplayVersion);
            return read;
        }
        Replay r;
        r.well = ParseWell(value("well"), "well");
        r.start = ParseState(value("start"), "start");
        // Seeds, events and loads may be empty or missing, as in a recording where nothing has
        // happened yet; the other keys are required.
        for (std::string_view word : Split(value("seeds", false), ' '))
            r.seeds.push_back(Number<uint32_t>(word, 0, std::numeric_limits<uint32_t>::max(), "seeds"));
        // Read ahead of the events, though written after them, because ParseEvents needs the end's
        // clock as its bound. The five words are views into `joined`, so they must all become
        // numbers before "final" is fetched.
        const std::vector<std::string_view> end = Split(value("end"), ' ');
        if (end.size() != 5) throw Fault("end: not 5 values");
        r.end.clock = Number<uint32_t>(end[0], 0, std::numeric_limits<uint32_t>::max(), "end");
        r.end.score = Number<int64_t>(end[1], -MaxCounter, MaxCounter, "end");
        r.end.level = Number<int64_t>(end[2], -MaxCounter, MaxCounter, "end");
        r.end.columns = Number<uint32_t>(end[3], 0, std::numeric_limits<uint32_t>::max(), "end");
        r.end.over = Number<int32_t>(end[4], 0, 1, "end") != 0;
        r.end.well = ParseWell(value("final"), "final");
        r.events = ParseEvents(value("events", false), r.end.clock);
        for (std::string_view state : Split(value("loads", false), ';')) r.loads.push_back(ParseState(state, "loads"));
        // The loaded states are kept apart from the 'L' events and matched only by order, so the
        // first state belongs to the first 'L'. Equal counts keep either list from running out
        // before the other.
        size_t loadEvents = 0;
        for (const ReplayEvent& e : r.events) loadEvents += e.kind == ReplayEvent::Kind::Load;
        if (loadEvents != r.loads.size()) throw Fault("loads: not one for each load");
        // Set last, once every check has passed, so a Fault thrown earlier leaves the replay
        // empty.
        read.replay = std::move(r);
    } catch (const Fault& fault) {
        read.fault = ReplayFault::Damaged;
        read.detail = fault.Detail();
    }
    return read;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ReplayKeys(const Replay& r) {
    std::string loads;
    for (const ReplayState& s : r.loads) {
        if (!loads.empty()) loads += ';';
        loads += StateText(s);
    }
    std::string seeds;
    for (uint32_t seed : r.seeds) Add(seeds, seed);
    std::string end;
    for (int64_t v : {int64_t{r.end.clock}, r.end.score, r.end.level, int64_t{r.end.columns}, int64_t{r.end.over}})
        Add(end, v);
    return {
        {"version", std::to_string(ReplayVersion)},
        {"well", WellText(r.well)},
        {"start", StateText(r.start)},
        {"seeds", seeds},
        {"events", EventsText(r.events)},
        {"loads", loads},
        {"end", end},
        {"final", WellText(r.end.well)},
    };
}

std::vector<std::pair<std::string, std::string>> SavedReplayKeys(const Replay& replay) {
    std::vector<std::pair<std::string, std::string>> keys;
    for (const auto& entry : ReplayKeys(replay)) {
        const std::string& key = entry.first;
        const std::string& value = entry.second;
        // Cut inside a word, never beside a blank, which the reading trims.
        const auto cut = [&](size_t from) {
            // If the blank is at index 2000, the piece ends at 1999, inside the word before it.
            // Trimming at a cut beside a blank would turn "12l 3r" into "12l3r". The floor of from
            // + 2 keeps each piece from shrinking to nothing, so the loop below moves on.
            size_t end = std::min(from + MaxSavedValueLength, value.size());
            while (end < value.size() && end > from + 2 && (value[end - 1] == ' ' || value[end] == ' ')) --end;
            return end;
        };
        size_t end = cut(0);
        keys.emplace_back(key, value.substr(0, end));
        // Counting starts at 2 because the first piece has the plain key. A value of 4500
        // characters with no blank at its cuts gives 2000, 2000 in ".2", 500 in ".3" and an empty
        // ".4"; a short one gives itself and an empty ".2".
        int piece = 2;
        for (; end < value.size(); ++piece) {
            const size_t from = end;
            end = cut(from);
            keys.emplace_back(key + '.' + std::to_string(piece), value.substr(from, end - from));
        }
        // An empty piece ends the value: the pieces of a longer one saved before stay unread.
        keys.emplace_back(key + '.' + std::to_string(piece), "");
    }
    return keys;
}

// Values go out whole here, whatever their length. The mark doubles as the INI section header
// under which ReadKeys looks the keys up, so ReplayFileMark and ReplayFileSection must keep the
// same name.
std::string ReplayFileText(const Replay& replay) {
    std::string text = std::string(ReplayFileMark) + "\r\n";
    for (const auto& [key, value] : ReplayKeys(replay)) text += key + '=' + value + "\r\n";
    return text;
}

ReplayRead ReadReplayFile(std::string_view bytes) {
    // Comes before the size check, so a huge file of another kind is called no replay rather than
    // a damaged one.
    if (bytes.substr(0, ReplayFileMark.size()) != ReplayFileMark) return {.fault = ReplayFault::NotAReplay};
    if (bytes.size() > MaxReplayFileSize) return {.fault = ReplayFault::Damaged, .detail = "larger than any replay"};
    ReplayRead read = ReadKeys(bytes, ReplayFileSection);
    // The mark has already shown that this is a replay, so a missing version is damage here, while
    // ReadReplaySection passes the same result on as NotAReplay.
    if (read.fault == ReplayFault::NotAReplay) {
        read.fault = ReplayFault::Damaged;
        read.detail = "version: missing";
    }
    return read;
}

ReplayRead ReadReplaySection(std::string_view bytes, std::string_view section) { return ReadKeys(bytes, section); }

void SaveReplayFile(const std::string& path, const Replay& replay) {
    std::error_code ignored;  // a folder that cannot be made fails the write, which tells why
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    ReplaceFileAtomically(path, ReplayFileText(replay));
}

}  // namespace pelm
