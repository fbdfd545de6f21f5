// The versus rule of a match (game/match.h) in numbers: how much junk a
// chain sends the other side, how much of it drops at once, and the order in
// which it is spread over the columns.
//
// What sends junk: every awarding pass of a resolution past its first (pass
// 2, 3, ...) sends its award, points x pass, in junk: one ball per
// JunkPointsPerBall points, rounded down. A single run of three found by a
// landing sends nothing; the same run in the second pass sends 3 balls, in
// the third 4; a chain of four passes of three-runs sends 3 + 4 + 6 = 13,
// more than a row. This holds for every resolution alike:
//   - a bomb's: the ball it hits sends nothing, nor does the first pass
//     after it (the balls the bomb let fall), its later passes do;
//   - a magic column's: its blast sends nothing (it is the level-up's gift),
//     and the matching after the blast counts its passes from 1 again.
// What turns junk into a ball: a ball cleared by a pass or hit by a bomb
// turns each junk ball among its four neighbours into an ordinary ball of a
// colour from the game's own draws. A magic column that lands on junk blasts
// every junk ball of the well (one point each), as it would a colour.
#pragma once

#include <array>
#include <cstdint>

#include "game/state.h"

namespace pelm {

// Points of a pass's award for one junk ball.
inline constexpr int32_t JunkPointsPerBall = 2;
// The most junk that drops on one well before one column: three rows; the
// rest waits for the next column.
inline constexpr int32_t MaxJunkPerDrop = 3 * ColCount;

// The junk a pass sends: `points` (before the pass factor) found in pass `pass`.
constexpr int32_t JunkOfPass(int32_t points, int32_t pass) {
    if (pass < 2 || points <= 0) return 0;
    return points * pass / JunkPointsPerBall;
}

// The columns junk drops into, one ball a column, in this order; each drop
// goes on where the one before it left off, so a few balls at a time still
// spread over the whole well. The middle column, where the columns fall in,
// comes last.
inline constexpr std::array<int32_t, ColCount> JunkColumnOrder{0, 10, 2, 8, 4, 6, 1, 9, 3, 7, 5};

}  // namespace pelm
