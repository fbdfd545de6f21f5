// Junk in the well (game/versus_rules.h): dropping it from the top, and
// turning it into ordinary balls beside a clear.
#pragma once

#include <cstdint>

#include "game/colour_draws.h"
#include "game/host.h"
#include "game/state.h"

namespace pelm {

// Drops `count` junk balls into the well from the top, one ball a column in
// JunkColumnOrder starting at `cursor` (left where the last ball went, for
// the next drop), a row of them at a time, the well settling after each row.
// False when a ball found its column full to the top: the well overflowed
// (the balls before it are in).
bool DropJunk(GameState& state, Host& host, int32_t count, int32_t& cursor);

// Every junk ball of the well beside (left, right, above, below) a marked
// ball (Marks -1) becomes a ball of a colour drawn from `draws`, in the order
// of the cells, column by column from the left, each from the top.
void TurnJunkBesideMarks(GameState& state, ColourDraws& draws);

}  // namespace pelm
