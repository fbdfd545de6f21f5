// A recorded game: where it started, the seeds its columns' colours were
// drawn from, and what happened on the rules' clock. The rules' clock counts
// the ticks that ran (Game::Tick past its guard, the one a StepDown gives
// included) and the steps of a resolution (Game::Step with a step due); each
// event carries the count of clock events it came after. Fed back through the
// same Game, the events and the clock give the same game again: while a
// resolution runs the next clock event is a step, otherwise a tick.
#pragma once

#include <cstdint>
#include <vector>

#include "game/player_action.h"
#include "game/state.h"

namespace pelm {

// Everything of a game between two clock events but the well: what a saved
// game keeps and what it does not (the tick's quarter, the magic column, the
// sound toggle, the run flags, the best score shown, the tick's interval).
struct ReplayState {
    Column piece{EmptyCell, EmptyCell, EmptyCell};
    Column nextPiece{EmptyCell, EmptyCell, EmptyCell};
    int32_t pieceX = ColCount / 2;
    int32_t pieceY = -3;
    int32_t fallQuarters = -12;  // FallOffset * 4: always a whole number of quarter rows
    int32_t tickPhase = 0;
    bool magicPending = false;
    bool over = false;
    bool paused = false;
    bool halted = false;
    uint8_t suspendedFor = 0;
    int32_t clearKind = 3;
    int64_t scoreBefore = 0;
    bool dropSoundToggle = false;
    int64_t score = 0;
    int64_t level = 1;
    int64_t bombs = 3;
    int64_t bestScore = 100;
    int32_t startLevel = 1;
    uint16_t interval = 200;

    friend bool operator==(const ReplayState&, const ReplayState&) = default;
};

// The well's ColCount x RowCount cells, column by column.
using ReplayWell = std::vector<int8_t>;

ReplayState CaptureState(const GameState& state, uint16_t interval);
ReplayWell CaptureWell(const GameState& state);
// Puts the captured fields back; the grids' scratch (Marks, Frames) is cleared.
void RestoreState(const ReplayState& from, GameState& state);
void RestoreWell(const ReplayWell& from, GameState& state);

struct ReplayEvent {
    enum class Kind : uint8_t {
        Act,       // the player's action (action, col, row)
        RunFlags,  // the pause, halt and suspensions became `flags` (RunFlagsOf) by the window's doing
        Load,      // a saved game of this game was opened: loads[n] for the n-th Load
    };
    uint32_t at = 0;  // clock events before it
    Kind kind = Kind::Act;
    Action action = Action::MoveLeft;
    int8_t col = -1;  // Bomb: the cell; -1, -1 for one outside the well (the rules ignore it)
    int8_t row = -1;
    uint8_t flags = 0;  // RunFlags

    friend bool operator==(const ReplayEvent&, const ReplayEvent&) = default;
};

// paused 1, halted 2, the suspensions' bits shifted by 2.
uint8_t RunFlagsOf(const GameState& state);
void SetRunFlags(uint8_t flags, GameState& state);
inline constexpr uint8_t AllRunFlags = 0x0F;

// How the recorded game stood at its last clock event: the check a replay is
// played against.
struct ReplayEnd {
    uint32_t clock = 0;  // clock events in all
    int64_t score = 0;
    int64_t level = 1;
    uint32_t columns = 0;  // columns that landed
    bool over = false;     // the game had ended
    ReplayWell well;       // the well at the end

    friend bool operator==(const ReplayEnd&, const ReplayEnd&) = default;
};

struct Replay {
    ReplayWell well;
    ReplayState start;
    std::vector<uint32_t> seeds;  // each reseed of the colours, in order
    std::vector<ReplayEvent> events;
    std::vector<ReplayState> loads;  // the state after each Load event (its well is the one played to)
    ReplayEnd end;

    friend bool operator==(const Replay&, const Replay&) = default;
};

}  // namespace pelm
