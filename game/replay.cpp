/*
 * Converts a game between the live GameState and the compact records a replay stores. Fields and
 * well travel separately, so the fields can be put back without touching the well. The interval is
 * passed in on capture because GameState does not hold it, and RestoreState leaves it to the
 * caller.
 */
#include "game/replay.h"

#include <cmath>

namespace pelm {

ReplayState CaptureState(const GameState& s, uint16_t interval) {
    return {.piece = s.Piece,
            .nextPiece = s.NextPiece,
            .pieceX = s.PieceX,
            .pieceY = s.PieceY,
            .fallQuarters = static_cast<int32_t>(std::lround(s.FallOffset * 4.0)),
            .tickPhase = s.TickPhase,
            .magicPending = s.MagicPending,
            .over = s.Over,
            .paused = s.Paused,
            .halted = s.Halted,
            .suspendedFor = s.SuspendedFor,
            .clearKind = s.ClearKind,
            .scoreBefore = s.ScoreBefore,
            .dropSoundToggle = s.DropSoundToggle,
            .score = s.Score,
            .level = s.Level,
            .bombs = s.Bombs,
            .bestScore = s.BestScore,
            .startLevel = s.StartLevel,
            .interval = interval};
}

// Cell (x, y) lands at index x * RowCount + y, the order RestoreWell relies on. The floor row is
// left out.
ReplayWell CaptureWell(const GameState& state) {
    ReplayWell well;
    well.reserve(ColCount * RowCount);
    for (int32_t x = 0; x < ColCount; ++x)
        for (int32_t y = 0; y < RowCount; ++y) well.push_back(static_cast<int8_t>(state.Board[x][y]));
    return well;
}

void RestoreState(const ReplayState& from, GameState& s) {
    s.Piece = from.piece;
    s.NextPiece = from.nextPiece;
    s.PieceX = from.pieceX;
    s.PieceY = from.pieceY;
    s.FallOffset = from.fallQuarters / 4.0;
    s.TickPhase = from.tickPhase;
    s.MagicPending = from.magicPending;
    s.Over = from.over;
    s.Paused = from.paused;
    s.Halted = from.halted;
    s.SuspendedFor = from.suspendedFor;
    s.ClearKind = from.clearKind;
    s.ScoreBefore = from.scoreBefore;
    s.DropSoundToggle = from.dropSoundToggle;
    s.Score = from.score;
    s.Level = from.level;
    s.Bombs = from.bombs;
    s.BestScore = from.bestScore;
    s.StartLevel = from.startLevel;
    for (auto& column : s.Marks) column.fill(0);
    for (auto& column : s.Frames) column.fill(0);
}

void RestoreWell(const ReplayWell& from, GameState& state) {
    // Filling first also empties the floor row, which the record lacks, and leaves an empty well
    // when the size does not match.
    for (auto& column : state.Board) column.fill(EmptyCell);
    if (from.size() != static_cast<size_t>(ColCount * RowCount)) return;
    for (int32_t x = 0; x < ColCount; ++x)
        for (int32_t y = 0; y < RowCount; ++y) state.Board[x][y] = from[static_cast<size_t>(x * RowCount + y)];
}

uint8_t RunFlagsOf(const GameState& s) {
    // Paused with SuspendedFor 2 gives 1 + 8 = 9. The mask keeps two suspension bits, so the
    // result stays within AllRunFlags.
    return static_cast<uint8_t>((s.Paused ? 1 : 0) | (s.Halted ? 2 : 0) | ((s.SuspendedFor & 3) << 2));
}

void SetRunFlags(uint8_t flags, GameState& s) {
    s.Paused = (flags & 1) != 0;
    s.Halted = (flags & 2) != 0;
    s.SuspendedFor = static_cast<uint8_t>((flags >> 2) & 3);
}

}  // namespace pelm
