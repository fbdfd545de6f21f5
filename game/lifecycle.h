// How a game begins, goes on column by column, and ends.
#pragma once

#include "game/colour_draws.h"
#include "game/host.h"
#include "game/state.h"

namespace pelm {

// Once at start-up: the whole Board empty, the generator seeded from the
// clock, the first NextPiece drawn.
void InitialiseAtStartup(GameState& state, Host& host, ColourDraws& draws);

// A new game: the well and the floor row empty, interval 200, level 1,
// 3 bombs, score 0, the stored best score (kept when unreadable), not over.
// The falling and next column, MagicPending, Marks and Frames stay, and so
// does whether the tick runs (Paused, Halted, SuspendedFor).
void ResetGame(GameState& state, Host& host);

// The previewed column starts falling above column 5; a new one is drawn
// from a generator freshly seeded from the clock, and previewed.
void SpawnColumn(GameState& state, Host& host, ColourDraws& draws);

// A landed column rests above the well: show the final well, stop the tick
// (Over and Halted), and hand over to the window's records panel.
void EndGame(GameState& state, Host& host);

}  // namespace pelm
