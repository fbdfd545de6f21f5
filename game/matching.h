// Finding runs: straight lines of three or more balls of one colour in the
// rows, the columns and both diagonals, and what each run is worth.
#pragma once

#include <cstdint>

#include "game/host.h"
#include "game/state.h"

namespace pelm {

// What one run is worth before the pass factor.
struct RunValue {
    int32_t points;
    int32_t kind;  // 3, 4 or 5: picks the clear sound
    bool grantsBomb;
};
RunValue ValueOfRun(int32_t length);  // length >= 3

// The clear sound of a run kind: 3 -> ClearThree, 4 -> ClearFour, 5 -> ClearFive.
Effect ClearEffect(int32_t kind);

// One matching pass over the board as it stands: clears Marks, then scans
// rows, columns, rising and falling diagonals in that order. Every run, at
// the moment it is found, gets its cells marked -1, sets ClearKind and, when
// four or more long, adds a bomb. A ball on two runs counts for both and is
// marked once. Returns the points of the pass before the pass factor.
int32_t MarkRuns(GameState& state);

}  // namespace pelm
