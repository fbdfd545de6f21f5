// The computer player's own copy of the well, small enough to copy for every
// place it weighs: ColCount x RowCount bytes, with the rules' landing and
// resolution played on it at once (no frames, no sounds, no counters):
// runs of three or more of one colour in a row, a column or a diagonal go,
// a ball on two runs once; each pass's points (ValueOfRun) times the pass's
// number; the well settles between passes; at most RowCount passes; the
// magic column's blast of the colour it lands on. A junk ball is in no run.
#pragma once

#include <array>
#include <cstdint>

#include "game/state.h"

namespace pelm {

// [x][y], x from the left, y from the top: EmptyCell, a colour, JunkBall.
using SimulatedWell = std::array<std::array<int8_t, RowCount>, ColCount>;

// What a landing or a bomb did to the well.
struct SimulatedOutcome {
    bool overflow = false;    // the column came to rest above the well: the game is over
    int32_t points = 0;       // every pass's points times its number, and the blast's
    int32_t bombsGained = 0;  // runs of four or more
    int32_t cleared = 0;      // balls gone
};

// The row of the top ball in column x (RowCount when the column is empty).
int32_t TopRow(const SimulatedWell& well, int32_t x);

// Any run of three stands in the well (a resolution cut off after its last
// pass leaves one); a landing on such a well is resolved pass by pass over
// the whole well from the first pass.
bool HasRuns(const SimulatedWell& well);

// `colours` (top to bottom) falls straight down column x and lands, and the
// well is resolved as the rules resolve it. `wellHasRuns`: HasRuns of the
// well before; when false the first pass looks only at the lines through the
// three new balls, which is where any run must lie.
SimulatedOutcome LandColumn(SimulatedWell& well, int32_t x, const Column& colours, bool magic, bool wellHasRuns);

// A bomb on the ball at (x, y): it goes, the well settles and is resolved.
SimulatedOutcome ThrowBomb(SimulatedWell& well, int32_t x, int32_t y);

}  // namespace pelm
