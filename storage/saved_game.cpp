#include "storage/saved_game.h"

#include "storage/profile_file.h"
#include "game/counters.h"

namespace pelm {
namespace {

std::string CellKey(int32_t x, int32_t y) { return std::to_string(x) + "|" + std::to_string(y); }

// A cell or a ball from the file: anything but -1..7 would index past the
// sprite sheet, so it becomes an empty cell.
int32_t BallOrEmpty(int32_t value) {
    return value >= EmptyCell && value < ColourCount ? value : EmptyCell;
}

// A counter keeps its text when the game can read it as a number.
std::string CounterOr(std::string text, const char* fallback) {
    return ParseCounter(text) ? text : std::string(fallback);
}

constexpr int32_t SpawnX = ColCount / 2;
constexpr int32_t SpawnY = -3;
constexpr int32_t LowestPieceY = RowCount - 3;

}  // namespace

void SaveGame(const std::string& path, const GameState& state, uint16_t interval) {
    ProfileFile file(path);
    SaveGame(file, state, interval);
}

void SaveGame(ProfileFile& file, const GameState& state, uint16_t interval) {
    file.BeginBatch();
    for (int32_t x = 0; x < ColCount; ++x)
        for (int32_t y = 0; y < RowCount; ++y)
            file.WriteInteger("pole", CellKey(x, y), state.Board[x][y]);
    for (size_t i = 0; i < 3; ++i) {
        const std::string key = std::to_string(i + 1);
        file.WriteInteger("putting", key, state.Piece[i]);
        file.WriteInteger("coming", key, state.NextPiece[i]);
    }
    file.WriteInteger("coordinates", "putx", state.PieceX);
    file.WriteInteger("coordinates", "puty", state.PieceY);
    file.WriteInteger("game", "speed", interval);
    file.WriteString("game", "level", state.level);
    file.WriteString("game", "bombs", state.bombs);
    file.WriteString("game", "scores", state.scores);
    file.CommitBatch();
}

void LoadGame(const std::string& path, GameState& state, uint16_t& interval) {
    LoadGame(ProfileFile(path), state, interval);
}

void LoadGame(const ProfileFile& file, GameState& state, uint16_t& interval) {
    for (int32_t x = 0; x < ColCount; ++x)
        for (int32_t y = 0; y < RowCount; ++y)
            state.Board[x][y] = BallOrEmpty(file.ReadInteger("pole", CellKey(x, y), EmptyCell));
    for (size_t i = 0; i < 3; ++i) {
        const std::string key = std::to_string(i + 1);
        state.Piece[i] = BallOrEmpty(file.ReadInteger("putting", key, EmptyCell));
        state.NextPiece[i] = BallOrEmpty(file.ReadInteger("coming", key, EmptyCell));
    }
    const int32_t x = file.ReadInteger("coordinates", "putx", SpawnX);
    state.PieceX = x >= 0 && x < ColCount ? x : SpawnX;
    const int32_t y = file.ReadInteger("coordinates", "puty", SpawnY);
    state.PieceY = y >= SpawnY && y <= LowestPieceY ? y : SpawnY;
    state.FallOffset = static_cast<double>(state.PieceY);
    interval = static_cast<uint16_t>(static_cast<uint32_t>(file.ReadInteger("game", "speed", 200)) & 0xFFFFu);
    state.level = CounterOr(file.ReadString("game", "level", "1"), "1");
    state.bombs = CounterOr(file.ReadString("game", "bombs", "3"), "3");
    state.scores = CounterOr(file.ReadString("game", "scores", "0"), "0");
    // A loaded game is a game in progress, also when the last one had ended:
    // once the player lets the tick run again, it plays on.
    state.Over = false;
}

}  // namespace pelm
