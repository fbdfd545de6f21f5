// The one saved game, game.ini:
//   [pole]        "x|y" for x 0..10 (outer), y 0..14 (inner): Board[x][y]
//   [putting]     "1".."3": Piece top, middle, bottom
//   [coming]      "1".."3": NextPiece top, middle, bottom
//   [coordinates] putx, puty
//   [game]        speed (the tick interval, ms), level, bombs, scores (counters, storage/counter_text.h)
//   [replay]      the game's recording so far (storage/replay_file.h); older saves have none
#pragma once

#include <cstdint>
#include <string>

#include "game/replay.h"
#include "game/state.h"

namespace pelm {

class ProfileFile;

// Writes every key in the order above ([putting] and [coming] interleaved by
// key) into the file, in one batch; [replay] when a recording is given.
// Throws WriteError; the file then holds what it held before this save.
void SaveGame(const std::string& path, const GameState& state, uint16_t interval, const Replay* replay = nullptr);
void SaveGame(ProfileFile& file, const GameState& state, uint16_t interval, const Replay* replay = nullptr);

// Reads the keys back into the well, Piece, NextPiece, PieceX, PieceY
// (FallOffset := PieceY), the interval (low 16 bits of speed) and the three
// counters; nothing else of the state changes. Missing keys give an empty
// well, -1 balls, column 5, row -3, 200 ms, level 1, 3 bombs, score 0. Never throws.
// Values the game never writes are made safe, so nothing reads or draws
// outside the grids:
//   a cell or a ball outside -1..7   -> EmptyCell
//   putx outside 0..10               -> 5
//   puty outside -3..12              -> -3
//   a counter text that is no counter -> its default (1, 3, 0): no number,
//     a fraction, beyond 2^53 either way (ParseCounter)
//   speed 0 stays 0 (the tick timer itself runs 0 as 1000 ms)
void LoadGame(const std::string& path, GameState& state, uint16_t& interval);
void LoadGame(const ProfileFile& file, GameState& state, uint16_t& interval);

}  // namespace pelm
