/*
 * Sets the GameState fields for each stage of a game: start-up, new game, next column, end.
 * InitialiseAtStartup has to come before the first SpawnColumn, because each spawn takes the
 * NextPiece drawn earlier and draws its successor. ResetGame leaves both columns alone.
 */
#include "game/lifecycle.h"

#include <algorithm>

#include "game/levels_bombs.h"

namespace pelm {

namespace {

void DrawNextPiece(GameState& state, ColourDraws& draws) {
    for (auto& colour : state.NextPiece) colour = draws.Next();  // top, middle, bottom
}

}  // namespace

void InitialiseAtStartup(GameState& state, Host& host, ColourDraws& draws) {
    for (auto& column : state.Board) column.fill(EmptyCell);
    draws.Seed(host.TimeOfDayMs());
    DrawNextPiece(state, draws);
}

void ResetGame(GameState& state, Host& host, int32_t startLevel) {
    for (int32_t x = 0; x < ColCount; ++x) {
        for (int32_t y = 0; y <= RowCount; ++y) state.Board[x][y] = EmptyCell;
    }
    startLevel = std::clamp(startLevel, FirstStartLevel, LastStartLevel);
    uint16_t interval = 200;
    // Start level 3 takes two steps, 200 to 154 to 118, and begins with 5 bombs.
    for (int32_t level = FirstStartLevel; level < startLevel; ++level) interval = NextInterval(interval);
    host.SetTimerInterval(interval);
    state.Level = startLevel;
    state.StartLevel = startLevel;
    state.Bombs = 3 + (startLevel - FirstStartLevel);
    state.Score = 0;
    if (const auto best = host.ReadBestScore()) state.BestScore = *best;
    state.Over = false;
}

void SpawnColumn(GameState& state, Host& host, ColourDraws& draws) {
    draws.Seed(host.TimeOfDayMs());
    // The copy must precede the draw, which overwrites NextPiece.
    state.Piece = state.NextPiece;
    DrawNextPiece(state, draws);
    host.PaintPreview();
    state.PieceX = ColCount / 2;
    // Three cells from row -3 fill rows -3 to -1, just above the well.
    state.PieceY = -3;
    state.FallOffset = -3.0;
}

void EndGame(GameState& state, Host& host) {
    host.PaintField();
    state.Over = true;
    state.Halted = true;
    // TickRuns is asked only after the flags are set, so that the timer gets the new answer.
    host.SetTimerEnabled(state.TickRuns());
    host.GameOver();
}

}  // namespace pelm
