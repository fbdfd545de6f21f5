/*
 * Writes a game's state key by key into an INI file and reads it back. The functions that take a
 * path open a ProfileFile and hand it to the ones that do the work, which also serve callers with
 * a file already open. Loading checks cells, balls, position and counters before they reach the
 * state. A recording is written along with the game, but LoadGame does not read it.
 */
#include "storage/saved_game.h"

#include "storage/counter_text.h"
#include "storage/profile_file.h"
#include "storage/replay_file.h"
#include "storage/stored_keys.h"

#include <utility>

namespace pelm {
namespace {

// A cell or a ball from the file: anything but -1..7 would index past the
// sprite sheet, so it becomes an empty cell.
int32_t BallOrEmpty(int32_t value) { return value >= EmptyCell && value < ColourCount ? value : EmptyCell; }

// A counter from the file, or its default when the text is no counter.
int64_t CounterOr(const std::string& text, std::string_view fallback) {
    // The default is a text too and goes through the same parser: "abc" for the bombs gives 3. The
    // 0 is reached only if the default itself were no counter.
    return ParseCounter(text).value_or(ParseCounter(fallback).value_or(0));
}

constexpr int32_t SpawnX = stored::PieceX.fallback;
constexpr int32_t SpawnY = stored::PieceY.fallback;
// The column is three balls high, so at row 12 it fills rows 12 to 14, the last of the well.
constexpr int32_t LowestPieceY = RowCount - 3;

}  // namespace

void SaveGame(const std::string& path, const GameState& state, uint16_t interval, const Replay* replay) {
    ProfileFile file(path);
    SaveGame(file, state, interval, replay);
}

void SaveGame(ProfileFile& file, const GameState& state, uint16_t interval, const Replay* replay) {
    // The recording's keys are written before CommitBatch too, so the game and its recording go
    // into the file in one batch.
    file.BeginBatch();
    for (int32_t x = 0; x < ColCount; ++x)
        for (int32_t y = 0; y < RowCount; ++y)
            file.WriteInteger(stored::WellSection, stored::CellKey(x, y), state.Board[x][y]);
    for (size_t i = 0; i < 3; ++i) {
        const std::string key = stored::BallKey(i);
        file.WriteInteger(stored::PieceSection, key, state.Piece[i]);
        file.WriteInteger(stored::NextPieceSection, key, state.NextPiece[i]);
    }
    file.WriteInteger(stored::PieceX.section, stored::PieceX.key, state.PieceX);
    file.WriteInteger(stored::PieceY.section, stored::PieceY.key, state.PieceY);
    file.WriteInteger(stored::TickInterval.section, stored::TickInterval.key, interval);
    file.WriteString(stored::Level.section, stored::Level.key, CounterText(state.Level));
    file.WriteString(stored::Bombs.section, stored::Bombs.key, CounterText(state.Bombs));
    file.WriteString(stored::Score.section, stored::Score.key, CounterText(state.Score));
    if (replay != nullptr)
        for (const auto& [key, value] : SavedReplayKeys(*replay)) file.WriteString(SavedReplaySection, key, value);
    file.CommitBatch();
}

void LoadGame(const std::string& path, GameState& state, uint16_t& interval) {
    LoadGame(ProfileFile(path), state, interval);
}

void LoadGame(const ProfileFile& file, GameState& state, uint16_t& interval) {
    for (int32_t x = 0; x < ColCount; ++x)
        for (int32_t y = 0; y < RowCount; ++y)
            state.Board[x][y] =
                BallOrEmpty(file.ReadInteger(stored::WellSection, stored::CellKey(x, y), stored::EmptyBall));
    for (size_t i = 0; i < 3; ++i) {
        const std::string key = stored::BallKey(i);
        state.Piece[i] = BallOrEmpty(file.ReadInteger(stored::PieceSection, key, stored::EmptyBall));
        state.NextPiece[i] = BallOrEmpty(file.ReadInteger(stored::NextPieceSection, key, stored::EmptyBall));
    }
    const int32_t x = file.ReadInteger(stored::PieceX.section, stored::PieceX.key, SpawnX);
    // A bad position goes back to the start and not to the nearest edge: column 11 becomes 5, not
    // 10.
    state.PieceX = x >= 0 && x < ColCount ? x : SpawnX;
    const int32_t y = file.ReadInteger(stored::PieceY.section, stored::PieceY.key, SpawnY);
    state.PieceY = y >= SpawnY && y <= LowestPieceY ? y : SpawnY;
    // The part of a row already fallen is not saved, so the fall goes on from a whole row.
    state.FallOffset = static_cast<double>(state.PieceY);
    // Going through an unsigned type keeps the low 16 bits, also of a negative number: 65736 gives
    // 200 and -1 gives 65535.
    interval = static_cast<uint16_t>(
        static_cast<uint32_t>(
            file.ReadInteger(stored::TickInterval.section, stored::TickInterval.key, stored::TickInterval.fallback)) &
        0xFFFFu);
    // The pairs hold pointers, so writing through them changes the state although the list itself
    // holds copies.
    for (const auto& [key, counter] : {std::pair{stored::Level, &state.Level}, std::pair{stored::Bombs, &state.Bombs},
                                       std::pair{stored::Score, &state.Score}})
        *counter = CounterOr(file.ReadString(key.section, key.key, key.fallback), key.fallback);
    // A loaded game is a game in progress, also when the last one had ended:
    // once the player lets the tick run again, it plays on.
    state.Over = false;
}

}  // namespace pelm
