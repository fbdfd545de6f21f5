// Rewards and the player's one special action: level-ups, the bomb counter,
// the magic column's colour blast, and the award of a matching pass.
#pragma once

#include <cstdint>

#include "game/host.h"
#include "game/state.h"

namespace pelm {

void AddBomb(GameState& state);    // bombs + 1, no upper bound
void SpendBomb(GameState& state);  // bombs - 1; a bomb is thrown only while bombs != 0

// MagicPending, level + 1, a shorter tick (interval / 1.3 to the nearest,
// ties to even; 0 becomes 1), one more bomb.
void LevelUp(GameState& state, Host& host);

// The interval that follows `interval` at a level-up.
uint16_t NextInterval(uint16_t interval);

// Adds `award` to the score and makes the level test: one LevelUp when the
// old and the new score lie on different sides of a multiple of LevelStep,
// however many multiples lie between.
void AwardPoints(GameState& state, Host& host, int32_t award);

// The magic column's blast: every ball of `colour` in the well goes at once,
// one point each, the best score following the score ball by ball; then the
// well settles, ClearFive plays, the well is repainted.
// No level test.
void BlastColour(GameState& state, Host& host, int32_t colour);

}  // namespace pelm
