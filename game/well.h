// Reading and writing the well around the falling column: bounds, the
// "can fall" and side-cell tests, and writing a landed column.
#pragma once

#include <cstdint>

#include "game/state.h"

namespace pelm {

// Inside the ColCount x RowCount play area.
bool InWell(int32_t x, int32_t y);

// Board[x][y], or EmptyCell for a position outside the 100 x 100 grid (a row
// above the well, or a position brought in by a hand-edited saved game).
int32_t CellAt(const Grid& board, int32_t x, int32_t y);

// The cell under the column is free and its bottom ball is above the lowest
// row. (Written as "<" rather than "!=" so that a column loaded below the
// lowest row lands at once instead of falling out of the grid.)
bool CanFall(const GameState& state);

// The row of the top ball where the falling column comes to rest if it
// falls straight down from where it is now (CanFall, row after row): the
// landing guide's cells are that row and the two below it in column PieceX.
// PieceY itself when it cannot fall any more.
int32_t LandingRow(const GameState& state);

// The three cells beside the column in `column`, rows PieceY .. PieceY + 2,
// are empty; rows above the well count as empty.
bool SideCellsFree(const GameState& state, int32_t column);

// The landing: Piece into Board at PieceX, rows PieceY .. PieceY + 2. Balls
// outside the well are dropped, so nothing is ever stored outside it.
void WriteColumn(GameState& state);

// Set every mark of the well and its border to 0. Marks are only ever set
// inside the well, so the rest of the grid stays 0 without being touched.
void ClearMarks(GameState& state);

}  // namespace pelm
