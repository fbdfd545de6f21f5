// How a game begins, goes on column by column, and ends.
#pragma once

#include "game/colour_draws.h"
#include "game/host.h"
#include "game/state.h"

namespace pelm {

// Once at start-up: the whole Board empty, the generator seeded from the
// clock, the first NextPiece drawn.
void InitialiseAtStartup(GameState& state, Host& host, ColourDraws& draws);

// The lowest and highest level a game may start at.
inline constexpr int32_t FirstStartLevel = 1;
inline constexpr int32_t LastStartLevel = 10;

// A new game: the well and the floor row empty, score 0, the stored best
// score (kept when unreadable), not over. It starts at `startLevel`
// (brought into FirstStartLevel..LastStartLevel) with what the level-ups to
// it give: level 1 has interval 200 and 3 bombs, each level above it the
// next interval (NextInterval) and one bomb more. The next level-up still
// comes when the score crosses a multiple of LevelStep.
// The falling and next column, MagicPending, Marks and Frames stay, and so
// does whether the tick runs (Paused, Halted, SuspendedFor).
void ResetGame(GameState& state, Host& host, int32_t startLevel = FirstStartLevel);

// The previewed column starts falling above column 5; a new one is drawn
// from a generator freshly seeded from the clock, and previewed.
void SpawnColumn(GameState& state, Host& host, ColourDraws& draws);

// A landed column rests above the well: show the final well, stop the tick
// (Over and Halted), and hand over to the window's records panel.
void EndGame(GameState& state, Host& host);

}  // namespace pelm
