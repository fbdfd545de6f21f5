/*
 * Applies rewards to the shared GameState in place, while the tick interval stays with the host
 * and is read and written there. AwardPoints can lead to one LevelUp, which also hands out a bomb;
 * BlastColour does its own scoring and bypasses that path.
 */
#include "game/levels_bombs.h"

#include "game/rounding.h"
#include "game/settle.h"

namespace pelm {

void AddBomb(GameState& state) { ++state.Bombs; }

void SpendBomb(GameState& state) { --state.Bombs; }

// With 1.3 as divisor, 200 gives 153.85 and so 154, then 118.46 and so 118; 1 gives 0.77 and stays
// 1.
uint16_t NextInterval(uint16_t interval) {
    if (interval == 0) return 1;
    // interval / 1.3 is at most interval and, rounded, at least 1.
    return static_cast<uint16_t>(RoundHalfEven(static_cast<double>(interval) / 1.3));
}

void LevelUp(GameState& state, Host& host) {
    state.MagicPending = true;
    ++state.Level;
    host.SetTimerInterval(NextInterval(host.TimerInterval()));
    AddBomb(state);
}

void AwardPoints(GameState& state, Host& host, int32_t award) {
    state.ScoreBefore = state.Score;
    state.Score += award;
    // Integer division makes landing exactly on a multiple count as crossing it.
    if (state.ScoreBefore / LevelStep < state.Score / LevelStep) LevelUp(state, host);
}

void BlastColour(GameState& state, Host& host, int32_t colour) {
    for (int32_t x = 0; x < ColCount; ++x) {
        for (int32_t y = 0; y < RowCount; ++y) {
            if (state.Board[x][y] != colour) continue;
            state.Board[x][y] = EmptyCell;
            ++state.Score;
            if (state.Score > state.BestScore) state.BestScore = state.Score;
        }
    }
    // Settling waits until the scan is over, so no ball moves into a cell already passed.
    SettleWell(state, host);
    host.PlayEffect(Effect::ClearFive);
    host.PaintField();
}

}  // namespace pelm
