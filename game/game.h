// The rules of the game as the window sees them: the handlers of the tick,
// the player's actions, the pointer and the window's suspensions, and the
// resolution that the window drives one step at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/host.h"
#include "game/player_action.h"
#include "game/replay.h"
#include "game/state.h"
#include "game/versus_link.h"

namespace pelm {

class Game {
public:
    explicit Game(Host& host);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // What the rules hold now, for painting and saving.
    const GameState& State() const;
    // Direct access for tests and measuring harnesses that set up a position;
    // the window changes the state only through the operations below.
    GameState& EditState();

    // Start-up: clear the whole Board, seed from the clock, draw NextPiece.
    void InitialiseAtStartup();
    // A new game: clear the well, score 0, best score, at `startLevel` with
    // its interval and bombs (interval 200 and 3 bombs at level 1; see
    // pelm::ResetGame).
    void ResetGame(int32_t startLevel = 1);
    // The next column starts falling from row -3 in column 5; a new one is previewed.
    void SpawnColumn();
    // A new game replaces the one in play (ResetGame at `startLevel`, then the first column
    // falls) and runs under the green lamp: the pause toggle's hold, the
    // halt of a game's end and the records' suspension end with the old
    // game. Only a minimised window still holds it, until it is restored.
    void NewGame(int32_t startLevel = 1);
    // A saved game replaces the one in play: `read` fills the well, the
    // columns and the counters from the file. One whose falling column is
    // empty had ended when it was saved: it is over again and the tick stops,
    // so that column never lands twice and the score is not entered into the
    // records a second time. Any other is a game in progress; it runs when
    // the tick ran before, and stands still (Halted) after a game's end.
    void LoadSavedGame(const std::function<void(GameState&)>& read);

    // One tick of the timer.
    void Tick();
    // What the player does:
    //   MoveLeft, MoveRight, Rotate, StepDown steer the falling column while
    //     the tick runs (StepDown: one quarter row, as a tick, and only a
    //     column that can still fall, so it never lands one);
    //   TogglePause pauses a game that would run, and starts one that is
    //     paused or halted; during a suspension it only flips Paused, and the
    //     tick waits for the suspension's end; ignored while State().Over;
    //   Bomb at (col, row) spends a bomb on that ball while the tick runs and
    //     bombs are not 0; ignored while Resolving(), outside the well and on
    //     an empty cell.
    void Act(const PlayerAction& action);
    // The tick stops while the window is minimised or the records are shown
    // over the game, and goes on when the last of these ends, unless the
    // game is paused, halted or over. Each reason counts once.
    void Suspend(Suspension why);
    void Resume(Suspension why);
    // The pointer is over a cell (the window maps pixels to cells): the ball
    // cursor over a ball of the well, else the arrow, also outside the well.
    void HoverAt(int32_t x, int32_t y);

    // A resolution (a landing's or a bomb's) is in progress. While it is, the
    // tick that started it has not finished: the timer's next wait starts
    // only when Resolving() turns false again (check it after every
    // Tick() and Step()). A landing's resolution ends with the
    // next column's spawn or with the game over, both done inside the last
    // Step(). Meanwhile ticks (timer or StepDown) and bombs do nothing;
    // the pause toggle, minimise and restore act on the timer at once;
    // during a bomb's resolution MoveLeft, MoveRight and Rotate still steer
    // the column.
    bool Resolving() const;
    // Advance the resolution by one step; the host calls it when the delay it
    // was asked for in ScheduleStep has passed.
    void Step();
    // Run a command that replaces the board (new game, load) now, or, during
    // a resolution, as soon as that resolution is over: in order, inside the
    // Step() that ends it, after the spawn or game over, with Resolving()
    // already false, so before any further tick.
    void WhenIdle(std::function<void()> command);

    // The recording of the game in play. It begins with every game (NewGame,
    // the start-up's SpawnColumn, LoadSavedGame, StartFrom) and ends at its
    // game over; appending an event is all it costs while the game runs.
    Replay Recording() const;
    // Clock events (ticks that ran, steps of a resolution) since it began.
    uint32_t Clock() const;
    // Columns landed since it began.
    uint32_t Columns() const;
    // A saved game was opened whose replay `prior` plays to the well and the
    // counters now loaded: the recording goes on from it, the load one of its
    // events, so one replay covers the game before and after.
    void ContinueRecording(Replay prior);

    // What a replay feeds back besides the player's actions (Act):
    // the game from its start, the window's pause, halt and suspensions, and a load.
    void StartFrom(const ReplayWell& well, const ReplayState& start);
    void ApplyRunFlags(uint8_t flags);
    void ApplyLoad(const ReplayState& loaded);

    // One side of a match: `link` carries the junk its chains send and the
    // junk it takes before each column (game/versus_rules.h). nullptr, the
    // default, is the single game. The link must outlive the game or be unset.
    void LinkVersus(VersusLink* link);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pelm
