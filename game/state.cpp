/*
 * Fills the grids explicitly, because a zero in Board would be colour 0.
 */
#include "game/state.h"

namespace pelm {

GameState::GameState() {
    for (auto& column : Board) column.fill(EmptyCell);
    for (auto& column : Marks) column.fill(0);
    for (auto& column : Frames) column.fill(0);
}

}  // namespace pelm
