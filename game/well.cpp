/*
 * Tests where the falling column can go and writes it on landing; the tests read through CellAt.
 */
#include "game/well.h"

namespace pelm {

bool InWell(int32_t x, int32_t y) { return x >= 0 && x < ColCount && y >= 0 && y < RowCount; }

int32_t CellAt(const Grid& board, int32_t x, int32_t y) {
    if (x < 0 || x >= GridSize || y < 0 || y >= GridSize) return EmptyCell;
    return board[x][y];
}

bool CanFall(const GameState& state) {
    // The row limit is needed because cells below the well also read as EmptyCell; at PieceY 12
    // the bottom ball is in row 14.
    return CellAt(state.Board, state.PieceX, state.PieceY + 3) == EmptyCell && state.PieceY < RowCount - 3;
}

int32_t LandingRow(const GameState& state) {
    const Grid& board = state.Board;
    int32_t y = state.PieceY;
    while (CellAt(board, state.PieceX, y + 3) == EmptyCell && y < RowCount - 3) ++y;
    return y;
}

// A column just outside the well also passes, so this does not bound sideways moves.
bool SideCellsFree(const GameState& state, int32_t column) {
    for (int32_t k = 0; k < 3; ++k) {
        if (CellAt(state.Board, column, state.PieceY + k) != EmptyCell) return false;
    }
    return true;
}

void WriteColumn(GameState& state) {
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t y = state.PieceY + k;
        // With PieceY at -1, Piece[0] is dropped and the others go to rows 0 and 1.
        if (InWell(state.PieceX, y)) state.Board[state.PieceX][y] = state.Piece[k];
    }
}

void ClearMarks(GameState& state) {
    for (int32_t x = 0; x <= ColCount; ++x) {
        for (int32_t y = 0; y <= RowCount; ++y) state.Marks[x][y] = 0;
    }
}

}  // namespace pelm
