// Any bytes as game.ini: the loaded state must stay inside the grids.
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_input_file.h"
#include "storage/saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const pelm::fuzz::InputFile input(data, size);
    pelm::GameState state;
    uint16_t interval = 0;
    pelm::LoadGame(input.Path(), state, interval);
    const auto ball = [](int32_t v) { return v >= pelm::EmptyCell && v < pelm::ColourCount; };
    for (int32_t x = 0; x < pelm::ColCount; ++x)
        for (int32_t y = 0; y < pelm::RowCount; ++y)
            if (!ball(state.Board[x][y])) std::abort();
    for (size_t i = 0; i < 3; ++i)
        if (!ball(state.Piece[i]) || !ball(state.NextPiece[i])) std::abort();
    if (state.PieceX < 0 || state.PieceX >= pelm::ColCount) std::abort();
    if (state.PieceY < -3 || state.PieceY > pelm::RowCount - 3) std::abort();
    if (state.FallOffset != state.PieceY) std::abort();
    return 0;
}
