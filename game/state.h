// The whole state of one run of the game: the well, the falling and the next
// column, the sub-row counters, whether the tick runs and why not, and the
// counters that the side panel shows. One plain struct, so that every test
// can start from a fresh one.
#pragma once

#include <array>
#include <cstdint>

namespace pelm {

// Dimensions and fixed numbers of the game.
inline constexpr int32_t ColCount = 11;    // width of the well in cells
inline constexpr int32_t RowCount = 15;    // height of the well in cells
inline constexpr int32_t ColourCount = 8;  // ball colours 0 .. 7
inline constexpr int32_t ClearDelay = 20;  // ms between two frames of the vanish animation
inline constexpr int32_t LevelStep = 200;  // points per level
inline constexpr int32_t GridSize = 100;   // the grids are GridSize x GridSize
inline constexpr int32_t EmptyCell = -1;
// Junk ("грязь"), sent by the other side in a match: a ball of no colour,
// which no run can form with. It becomes an ordinary ball when a run next to
// it clears. The single-player game never has any.
inline constexpr int32_t JunkBall = ColourCount;

// What stops the tick besides the pause toggle and the game's end: bits of
// GameState::SuspendedFor.
enum class Suspension : uint8_t { Minimised = 1, RecordsShown = 2 };

// A grid indexed [x][y]: x the column from the left, y the row from the top.
// Only the ColCount x RowCount cells of the well are in play; every cell
// outside the well is EmptyCell (Board) or 0 (Marks, Frames) at all times.
using Grid = std::array<std::array<int32_t, GridSize>, GridSize>;

// Three colours of a column, top to bottom.
using Column = std::array<int32_t, 3>;

struct GameState {
    GameState();

    Grid Board;   // EmptyCell or a colour 0 .. 7
    Grid Marks;   // 0 keep, -1 remove (scratch of a matching pass)
    Grid Frames;  // sprite row to draw: 0 the whole ball, 1 .. 5 the vanish frames

    Column Piece{EmptyCell, EmptyCell, EmptyCell};  // Piece[0] == EmptyCell: no column is falling
    Column NextPiece{EmptyCell, EmptyCell, EmptyCell};
    int32_t PieceX = 0;
    int32_t PieceY = 0;         // row of the top ball, -3 .. RowCount - 3
    double FallOffset = 0.0;    // row at which the top ball is drawn
    int32_t TickPhase = 0;      // quarter rows taken in the current row, 0 .. 3 between ticks
    bool MagicPending = false;  // the falling (or next) column is magic
    bool Over = false;          // a landed column came to rest above the well; cleared by ResetGame

    // The tick runs only while none of these holds (TickRuns).
    bool Paused = false;       // the player's pause toggle: the red lamp and "Пауза" over the well
    bool Halted = false;       // stopped at a game's end: also a game loaded after it stands still
                               // until the pause toggle (or a new game) starts it
    uint8_t SuspendedFor = 0;  // Suspension bits: the window minimised, the records shown over the game

    // Whether the tick timer runs now.
    bool TickRuns() const { return !Over && !Paused && !Halted && SuspendedFor == 0; }

    int32_t ClearKind = 3;         // kind of the run found last in the current pass
    int64_t ScoreBefore = 0;       // score before the latest awarding pass
    bool DropSoundToggle = false;  // which settling sound comes next; never reset

    // The side panel's counters. A saved game may bring in any whole number
    // up to 2^53 either way, so none of them can overflow in play.
    int64_t Score = 0;
    int64_t Level = 1;
    int64_t Bombs = 3;
    int64_t BestScore = 100;
    // The level this game started at (the records show it when it is not 1);
    // a saved game does not keep it, and one loaded counts as started at 1.
    int32_t StartLevel = 1;
};

}  // namespace pelm
