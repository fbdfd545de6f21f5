// Wells drawn as text for the tests: one string per row, '.' an empty cell,
// '0' .. '7' a ball of that colour, '#' junk (JunkBall). Pictures are bottom-aligned unless a
// first row is given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/state.h"

namespace pelm::test {

inline void Draw(GameState& state, const std::vector<std::string>& rows, int32_t firstRow = -1) {
    if (firstRow < 0) firstRow = RowCount - static_cast<int32_t>(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        const int32_t y = firstRow + static_cast<int32_t>(r);
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const char ch = rows[r][c];
            state.Board[c][y] = ch == '.' ? EmptyCell : ch == '#' ? JunkBall : ch - '0';
        }
    }
}

// The rows firstRow .. firstRow + count - 1 of `grid`: '.' for `blank`, else
// the value as a digit ('x' for a mark of -1, '#' for junk).
inline std::vector<std::string> Rows(const Grid& grid, int32_t count, int32_t blank, int32_t firstRow = -1) {
    if (firstRow < 0) firstRow = RowCount - count;
    std::vector<std::string> rows;
    for (int32_t y = firstRow; y < firstRow + count; ++y) {
        std::string row;
        for (int32_t x = 0; x < ColCount; ++x) {
            const int32_t v = grid[x][y];
            row += v == blank ? '.' : v == -1 ? 'x' : v == JunkBall ? '#' : static_cast<char>('0' + v);
        }
        rows.push_back(row);
    }
    return rows;
}

inline std::vector<std::string> BoardRows(const GameState& state, int32_t count, int32_t firstRow = -1) {
    return Rows(state.Board, count, EmptyCell, firstRow);
}

inline std::vector<std::string> MarkRows(const GameState& state, int32_t count, int32_t firstRow = -1) {
    return Rows(state.Marks, count, 0, firstRow);
}

inline int32_t CountBalls(const GameState& state) {
    int32_t n = 0;
    for (int32_t x = 0; x < GridSize; ++x)
        for (int32_t y = 0; y < GridSize; ++y) n += state.Board[x][y] != EmptyCell;
    return n;
}

inline bool AllFramesZero(const GameState& state) {
    for (const auto& column : state.Frames)
        for (int32_t f : column)
            if (f != 0) return false;
    return true;
}

}  // namespace pelm::test
