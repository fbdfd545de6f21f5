// Gravity: balls fall into the gaps below them, one step at a time.
#pragma once

#include "game/host.h"
#include "game/state.h"

namespace pelm {

// One gravity step over the well, walking each column downwards, so the
// lowest ball above each gap drops until it rests. A step that moves
// anything plays the two settling sounds in turn (SettleFirst, SettleSecond:
// DropSoundToggle); one that moves nothing plays nothing. Returns whether
// anything moved.
bool SettleStep(GameState& state, Host& host);

// RowCount steps: always enough to settle the whole well.
void SettleWell(GameState& state, Host& host);

}  // namespace pelm
