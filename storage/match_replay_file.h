// A match (game/match.h) as text, in a file of its own with the extension
// and the first line of a single game's replay (storage/replay_file.h), so
// the desktop knows it as a replay, and version 2, which the older game,
// reading version 1 only, refuses as written by a newer version:
//
//   [pelm-balls replay]
//   version=2
//   sides=<left> <right>: person, or the computer's strength (novice, amateur, master)
//   seed=<the match's seed, decimal>
//   startlevel=<1 .. 10>
//   events=<one word an event: match ms since the one before, then the action's
//           letter, small for the left side, capital for the right: l r t d
//           (left, right, rotate, drop), b<col>.<row> (a bomb; -1.-1 outside the well)>
//   rounds=<left score> <right score> <the winner: left or right>, ';' between rounds
//   end=<the match ms it was recorded to>
//
// For example, a person against the master, the master winning the first
// round and the match still in play:
//
//   [pelm-balls replay]
//   version=2
//   sides=person master
//   seed=3141592
//   startlevel=1
//   events=240l 0R 40t 95D 410b4.14 3000r
//   rounds=36 112 right
//   end=61200
//
// Lines end with CR LF when written; LF alone reads as well.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/match.h"
#include "game/replay.h"
#include "storage/replay_file.h"

namespace pelm {

inline constexpr int MatchReplayVersion = 2;

struct MatchReplayRead {
    std::optional<MatchReplay> replay{};
    // NotAReplay also for a single game's replay (version 1: detail says so).
    ReplayFault fault = ReplayFault::None;
    std::string detail{};  // for Damaged: the key at fault and what is wrong, in English
};

std::string MatchReplayFileText(const MatchReplay& replay);
MatchReplayRead ReadMatchReplayFile(std::string_view bytes);

// Either kind of replay file, told by its version: one game's (1) or a match's (2).
struct AnyReplayRead {
    std::optional<Replay> game{};
    std::optional<MatchReplay> match{};
    ReplayFault fault = ReplayFault::None;
    std::string detail{};
};
AnyReplayRead ReadAnyReplayFile(std::string_view bytes);

// Writes the file at `path` at once (storage/atomic_file.h), its folder made
// when missing. Throws WriteError.
void SaveMatchReplayFile(const std::string& path, const MatchReplay& replay);

}  // namespace pelm
