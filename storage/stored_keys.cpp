/*
 * Builds the key names of rows, cells and balls from their numbers, and walks the saved game's
 * keys until a visitor stops it.
 */
#include "storage/stored_keys.h"

namespace pelm::stored {

std::string RowKey(int row) { return std::to_string(row); }

std::string CellKey(int32_t x, int32_t y) { return std::to_string(x) + "|" + std::to_string(y); }

std::string BallKey(size_t i) { return std::to_string(i + 1); }

// The walk has to follow SaveGame: a key added there needs a visit here. Keys of the recording are
// not visited.
bool AnySavedGameKey(const std::function<bool(std::string_view, std::string_view)>& visit) {
    for (int32_t x = 0; x < ColCount; ++x)
        for (int32_t y = 0; y < RowCount; ++y)
            if (visit(WellSection, CellKey(x, y))) return true;
    for (size_t i = 0; i < 3; ++i)
        if (visit(PieceSection, BallKey(i)) || visit(NextPieceSection, BallKey(i))) return true;
    for (const IntKey& key : {PieceX, PieceY, TickInterval})
        if (visit(key.section, key.key)) return true;
    for (const TextKey& key : {Level, Bombs, Score})
        if (visit(key.section, key.key)) return true;
    return false;
}

}  // namespace pelm::stored
