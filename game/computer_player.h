// The computer as a player: it sees what a person sees (the well, the falling
// column and where it is, the next column in the preview, the counters) and
// answers with the same actions a person sends, at a pace a person could
// keep. For each column it weighs every column of the well and every turn of
// the colours by what the landing clears and what it leaves (the heights,
// the runs in the making), looking one column ahead through the preview; then
// it steers the column there, one action at a time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "game/player_action.h"
#include "game/state.h"

namespace pelm {

enum class Strength : uint8_t {
    Novice,   // "Новичок": thinks one column, slowly, and now and then picks a worse place
    Amateur,  // "Любитель": thinks one column, quicker, and makes fewer mistakes
    Master,   // "Мастер": looks ahead through the preview and plays as well as it can at any speed
};

// The lasting names (match files, the command line): they never change.
inline constexpr std::array<std::pair<Strength, std::string_view>, 3> StrengthNames{{
    {Strength::Novice, "novice"},
    {Strength::Amateur, "amateur"},
    {Strength::Master, "master"},
}};

// What a person sees of a game: nothing of the colours still to be drawn.
struct PlayerView {
    std::array<std::array<int8_t, RowCount>, ColCount> well{};  // [x][y]: EmptyCell, a colour, JunkBall
    Column piece{EmptyCell, EmptyCell, EmptyCell};              // piece[0] == EmptyCell: no column is falling
    Column nextPiece{EmptyCell, EmptyCell, EmptyCell};
    int32_t pieceX = 0;
    int32_t pieceY = 0;     // row of the top ball
    int32_t tickPhase = 0;  // quarter rows taken in the current row
    bool magic = false;     // the falling column is magic
    bool running = false;   // the tick runs (GameState::TickRuns) and no resolution is in progress
    int64_t bombs = 0;
    int64_t level = 1;
    int64_t score = 0;         // the next level (and its magic column) comes at each LevelStep
    int32_t intervalMs = 200;  // the tick's interval: the column falls a row every four ticks

    friend bool operator==(const PlayerView&, const PlayerView&) = default;
};

// The view of `state`; `resolving`: a resolution is in progress (Game::Resolving);
// `intervalMs`: the tick's interval the host keeps (Host::TimerInterval), which
// the state does not hold. Pass it: the player times its moves against it.
PlayerView ViewOf(const GameState& state, bool resolving, int32_t intervalMs = 200);

class ComputerPlayer {
public:
    // `seed` feeds its own choices (the weaker ones' delays and mistakes), so
    // the same seed, strength and game give the same play.
    ComputerPlayer(Strength strength, uint32_t seed);
    ~ComputerPlayer();
    ComputerPlayer(ComputerPlayer&&) noexcept;
    ComputerPlayer& operator=(ComputerPlayer&&) noexcept;

    Strength Level() const;

    // Called after every clock event of its game (a tick that ran, a step of a
    // resolution), with `elapsedMs`, the game's time that event took (the
    // tick's interval, a step's delay). Gives at most one action to send now:
    // MoveLeft, MoveRight, Rotate, StepDown or Bomb, never TogglePause; none
    // while the view is not running or no column falls. Between two actions at
    // least MinActionGapMs(strength) of the game's time passes.
    std::optional<PlayerAction> OnClock(const PlayerView& view, int32_t elapsedMs);

    // Time spent choosing places so far and how many choices that was (the benchmark's figure).
    struct Thinking {
        uint64_t decisions = 0;
        uint64_t nanoseconds = 0;
    };
    const Thinking& Thought() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The least game time between two of its actions: a person's fastest key
// presses for the master (50 ms), slower hands for the amateur (120 ms) and
// the novice (250 ms).
int32_t MinActionGapMs(Strength strength);

}  // namespace pelm
