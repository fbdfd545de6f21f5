/*
 * Junk enters the well through row 0 and later turns into coloured balls in place, which relies on
 * Marks still being set when the turning runs.
 */
#include "game/junk.h"

#include <algorithm>

#include "game/settle.h"
#include "game/versus_rules.h"
#include "game/well.h"

namespace pelm {

bool DropJunk(GameState& state, Host& host, int32_t count, int32_t& cursor) {
    bool fits = true;
    while (count > 0 && fits) {
        const int32_t row = std::min(count, ColCount);
        for (int32_t k = 0; k < row; ++k) {
            const int32_t x = JunkColumnOrder[static_cast<size_t>(cursor)];
            cursor = (cursor + 1) % ColCount;
            if (state.Board[x][0] != EmptyCell) {
                // The cursor has already moved past this full column, and the balls placed before
                // it still settle after the break.
                fits = false;
                break;
            }
            state.Board[x][0] = JunkBall;
        }
        count -= row;
        SettleWell(state, host);
    }
    host.PaintField();
    return fits;
}

void TurnJunkBesideMarks(GameState& state, ColourDraws& draws) {
    const auto marked = [&](int32_t x, int32_t y) { return InWell(x, y) && state.Marks[x][y] == -1; };
    for (int32_t x = 0; x < ColCount; ++x) {
        for (int32_t y = 0; y < RowCount; ++y) {
            if (state.Board[x][y] != JunkBall || marked(x, y)) continue;  // a bombed junk ball goes
            // Only Marks is tested, so a ball turned here does not turn the junk next to it in the
            // same call.
            if (marked(x - 1, y) || marked(x + 1, y) || marked(x, y - 1) || marked(x, y + 1))
                state.Board[x][y] = draws.Next();
        }
    }
}

}  // namespace pelm
