// A recorded game as text (game/replay.h), in a file of its own or in the
// saved game's section. A file of its own, "*.pelmreplay":
//
//   [pelm-balls replay]          the first line, always: the file's mark
//   version=1
//   well=<15 rows of 11 cells, top first, '/' between rows; '.' empty, '0'..'7' a ball>
//   start=<the state: see ReplayStateText>
//   seeds=<the colours' seeds, decimal, space between>
//   events=<one word an event: clock events since the one before, then
//           l r t d p (left, right, rotate, drop, pause), b<col>.<row> (a bomb),
//           f<flags> (pause, halt and suspensions), L (a load)>
//   loads=<the state after each load, ';' between>
//   end=<clock events> <score> <level> <columns landed> <over 0/1>
//   final=<the well at the end, as well=>
//
// A saved game carries the same keys in its section [replay], a long value
// cut into pieces of at most 2000 characters, which follow it as "<key>.2",
// "<key>.3", ... (an INI value is read up to 2047 characters). Text, as the
// game's other files are: a minute of play is a few hundred words of a few
// letters, well under the few kilobytes a minute a binary form would save
// nothing worth having on, and a player can read it.
// Lines end with CR LF when written; LF alone reads as well.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/replay.h"

namespace pelm {

inline constexpr std::string_view ReplayExtension = ".pelmreplay";
inline constexpr std::string_view ReplayFileMark = "[pelm-balls replay]";
inline constexpr std::string_view ReplayFileSection = "pelm-balls replay";
inline constexpr std::string_view SavedReplaySection = "replay";
// The version this game writes and the newest it reads.
inline constexpr int ReplayVersion = 1;
// No game of ours writes more (a day of play is under 10 MiB).
inline constexpr size_t MaxReplayFileSize = size_t{64} << 20;

enum class ReplayFault {
    None,
    NotAReplay,     // no mark (a file) or no section (a saved game): an older save, or another file
    FutureVersion,  // written by a newer game
    Damaged,        // a key missing or a value out of place
};

struct ReplayRead {
    std::optional<Replay> replay{};
    ReplayFault fault = ReplayFault::None;
    std::string detail{};  // for Damaged: the key at fault and what is wrong, in English
};

// The whole file.
std::string ReplayFileText(const Replay& replay);
ReplayRead ReadReplayFile(std::string_view bytes);

// The keys and their values, in the order above; for a saved game's section,
// with the long values cut into pieces.
std::vector<std::pair<std::string, std::string>> ReplayKeys(const Replay& replay);
std::vector<std::pair<std::string, std::string>> SavedReplayKeys(const Replay& replay);
inline constexpr size_t MaxSavedValueLength = 2000;
// The keys from `section` of an INI text (game.ini's bytes).
ReplayRead ReadReplaySection(std::string_view bytes, std::string_view section);

// Writes the file at `path` at once (storage/atomic_file.h), its folder made
// when missing. Throws WriteError.
void SaveReplayFile(const std::string& path, const Replay& replay);

}  // namespace pelm
