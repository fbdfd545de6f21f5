#include "game/levels_bombs.h"

#include <cmath>

#include "game/counters.h"
#include "game/settle.h"

namespace pelm {

void AddBomb(GameState& state) { AddToCounter(state.bombs, 1.0); }

void SpendBomb(GameState& state) { AddToCounter(state.bombs, -1.0); }

uint16_t NextInterval(uint16_t interval) {
    if (interval == 0) return 1;
    // interval / 1.3 is at most interval and, rounded, at least 1.
    return static_cast<uint16_t>(std::nearbyint(static_cast<double>(interval) / 1.3));
}

void LevelUp(GameState& state, Host& host) {
    state.MagicPending = true;
    AddToCounter(state.level, 1.0);
    host.SetTimerInterval(NextInterval(host.TimerInterval()));
    AddBomb(state);
}

void AwardPoints(GameState& state, Host& host, int32_t award) {
    const double score = ReadCounter(state.scores);
    state.ScoreBefore = RoundToInt32(score);
    const double after = score + award;
    state.scores = WriteCounter(after);
    if (state.ScoreBefore / LevelStep < RoundToInt32(after) / LevelStep) LevelUp(state, host);
}

void BlastColour(GameState& state, Host& host, int32_t colour) {
    for (int32_t x = 0; x < ColCount; ++x) {
        for (int32_t y = 0; y < RowCount; ++y) {
            if (state.Board[x][y] != colour) continue;
            state.Board[x][y] = EmptyCell;
            AddToCounter(state.scores, 1.0);
            if (ReadCounter(state.scores) > ReadCounter(state.hightscore)) state.hightscore = state.scores;
        }
    }
    SettleWell(state, host);
    host.PlayEffect(Effect::ClearFive);
    host.PaintField();
}

}  // namespace pelm
