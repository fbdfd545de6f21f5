// Every key the game keeps in its three INI files, with the value read when
// the key is missing.
//   scores.ini   [names]  "0".."9" the name of row k, [scores] "0".."9" its score
//   options.ini  [options] the keys of the table of options (option_table.h);
//                [keys] the player's keys by action name (ui/window/stored_bindings.h)
//   game.ini     [pole] "x|y" for x 0..10, y 0..14: one cell of the well;
//                [putting] / [coming] "1".."3": the column and the next one,
//                top to bottom; [coordinates] putx, puty; [game] speed,
//                level, bombs, scores
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/state.h"

namespace pelm::stored {

struct TextKey {
    std::string_view section;
    std::string_view key;
    std::string_view fallback;
};
struct IntKey {
    std::string_view section;
    std::string_view key;
    int32_t fallback;
};

// scores.ini: row k of the table is key RowKey(k) in both sections.
inline constexpr std::string_view NamesSection = "names";
inline constexpr std::string_view ScoresSection = "scores";
// The starting level of a row's game, when it was not 1 (records_table.h).
inline constexpr std::string_view StartLevelsSection = "startlevels";
// The file name of row k's replay in the replays folder, when it has one.
inline constexpr std::string_view ReplaysSection = "replays";
inline constexpr std::string_view EmptyName = " ";
inline constexpr std::string_view EmptyScore = "0";
std::string RowKey(int row);

// options.ini: every key of [options] is a row of the table of options
// (option_table.h); [keys] holds the player's keys, one key an action.
inline constexpr std::string_view KeysSection = "keys";

// game.ini: the well, one key a cell, named "x|y"; an empty cell when missing.
inline constexpr std::string_view WellSection = "pole";
std::string CellKey(int32_t x, int32_t y);
// The falling column and the next one: ball i (0 top .. 2 bottom) is key
// BallKey(i), "1".."3"; an empty cell when missing.
inline constexpr std::string_view PieceSection = "putting";
inline constexpr std::string_view NextPieceSection = "coming";
std::string BallKey(size_t i);
inline constexpr int32_t EmptyBall = EmptyCell;
inline constexpr IntKey PieceX{"coordinates", "putx", ColCount / 2};
inline constexpr IntKey PieceY{"coordinates", "puty", -3};
inline constexpr IntKey TickInterval{"game", "speed", 200};  // ms
inline constexpr TextKey Level{"game", "level", "1"};
inline constexpr TextKey Bombs{"game", "bombs", "3"};
inline constexpr TextKey Score{"game", "scores", "0"};

// Calls `visit` with every section and key a saved game writes, in the order
// it writes them; stops early when `visit` returns true. Returns whether it
// stopped.
bool AnySavedGameKey(const std::function<bool(std::string_view section, std::string_view key)>& visit);

}  // namespace pelm::stored
