// Any bytes as game.ini, held in memory: the loaded state must stay inside
// the grids, and saving it into the same text and loading that again must
// give the same game back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "storage/profile_file.h"
#include "storage/saved_game.h"

namespace {

// Compares the board, both columns, the position and the counters; the timer interval is not part
// of the state, so the caller checks it separately.
bool SameGame(const pelm::GameState& a, const pelm::GameState& b) {
    for (int32_t x = 0; x < pelm::ColCount; ++x)
        for (int32_t y = 0; y < pelm::RowCount; ++y)
            if (a.Board[x][y] != b.Board[x][y]) return false;
    return a.Piece == b.Piece && a.NextPiece == b.NextPiece && a.PieceX == b.PieceX && a.PieceY == b.PieceY &&
           a.FallOffset == b.FallOffset && a.Level == b.Level && a.Bombs == b.Bombs && a.Score == b.Score;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pelm::ProfileFile file = pelm::ProfileFile::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
    pelm::GameState state;
    uint16_t interval = 0;
    pelm::LoadGame(file, state, interval);
    // A cell holds either EmptyCell or a colour below ColourCount; empty cells pass, also in the
    // falling column.
    const auto ball = [](int32_t v) { return v >= pelm::EmptyCell && v < pelm::ColourCount; };
    for (int32_t x = 0; x < pelm::ColCount; ++x)
        for (int32_t y = 0; y < pelm::RowCount; ++y)
            if (!ball(state.Board[x][y])) std::abort();
    for (size_t i = 0; i < 3; ++i)
        if (!ball(state.Piece[i]) || !ball(state.NextPiece[i])) std::abort();
    if (state.PieceX < 0 || state.PieceX >= pelm::ColCount) std::abort();
    // The column covers rows PieceY to PieceY + 2: at -3 it is wholly above the well, at RowCount
    // - 3 its lowest ball is on the last row.
    if (state.PieceY < -3 || state.PieceY > pelm::RowCount - 3) std::abort();
    // A loaded column stands on a whole row, with no quarter steps of a fall in FallOffset.
    if (state.FallOffset != state.PieceY) std::abort();

    pelm::SaveGame(file, state, interval);
    pelm::GameState again;
    uint16_t intervalAgain = 0;
    // Parsing the saved bytes afresh proves that the text alone carries the game, not something
    // the saving object still holds.
    pelm::LoadGame(pelm::ProfileFile::FromBytes(file.Bytes()), again, intervalAgain);
    if (!SameGame(again, state) || intervalAgain != interval) std::abort();
    return 0;
}
