/*
 * Drops balls through the gaps in each column by repeated sweeps from top to bottom.
 */
#include "game/settle.h"

namespace pelm {

bool SettleStep(GameState& state, Host& host) {
    bool moved = false;
    for (int32_t x = 0; x < ColCount; ++x) {
        auto& column = state.Board[x];
        for (int32_t y = 1; y < RowCount; ++y) {
            // A moved ball is tested again at the next y: in a, b, empty, empty, b reaches row 3
            // while a waits for the next step.
            if (column[y] == EmptyCell && column[y - 1] != EmptyCell) {
                column[y] = column[y - 1];
                column[y - 1] = EmptyCell;
                moved = true;
            }
        }
    }
    if (moved) {
        state.DropSoundToggle = !state.DropSoundToggle;
        host.PlayEffect(state.DropSoundToggle ? Effect::SettleFirst : Effect::SettleSecond);
    }
    return moved;
}

void SettleWell(GameState& state, Host& host) {
    for (int32_t step = 0; step < RowCount; ++step) SettleStep(state, host);
}

}  // namespace pelm
