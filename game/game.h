// The rules of the game as the window sees them: the handlers of the tick,
// the keys, the mouse and the pause button, and the resolution that the
// window drives one step at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/host.h"
#include "game/state.h"

namespace pelm {

// Key codes as the rules know them.
inline constexpr uint16_t KeyPause = 19;
inline constexpr uint16_t KeyLeft = 37;
inline constexpr uint16_t KeyUp = 38;
inline constexpr uint16_t KeyRight = 39;
inline constexpr uint16_t KeyDown = 40;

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
    // A new game: clear the well, interval 200, counters "1", "3", "0", best score.
    void ResetGame();
    // The next column starts falling from row -3 in column 5; a new one is previewed.
    void SpawnColumn();
    // A new game replaces the one in play (ResetGame, then the first column
    // falls) and runs under the green lamp: the pause toggle's hold and the
    // records' suspension end with the old game. Only a minimised window
    // still holds it, until it is restored.
    void NewGame();
    // A saved game replaces the one in play: `read` fills the well, the
    // columns and the counters from the file. One whose falling column is
    // empty had ended when it was saved: it is over again and the tick stops,
    // so that column never lands twice and the score is not entered into the
    // records a second time. Any other is a game in progress.
    void LoadSavedGame(const std::function<void(GameState&)>& read);

    // What the player and the timer do.
    void Tick();                    // one tick of the timer
    void KeyPressed(uint16_t key);  // every key the window sees
    void TogglePause();             // ignored while State().Over
    // The tick stops while the window is minimised or the records are shown
    // over the game, and goes on when the last of these ends, unless the game
    // was paused before the first began or is over. Each reason counts once.
    void Suspend(Suspension why);
    void Resume(Suspension why);
    // A bomb thrown at a cell of the well; ignored while Resolving(), outside
    // the well and on an empty cell.
    void BombAt(int32_t x, int32_t y);
    // The pointer is over a cell (the window maps pixels to cells): the ball
    // cursor over a ball of the well, else the arrow, also outside the well.
    void HoverAt(int32_t x, int32_t y);

    // A resolution (a landing's or a bomb's) is in progress. While it is, the
    // tick that started it has not finished: the timer's next wait starts
    // only when Resolving() turns false again (check it after every
    // Tick() and Step()). A landing's resolution ends with the
    // next column's spawn or with the game over, both done inside the last
    // Step(). Meanwhile ticks (timer or Down) and bomb clicks do nothing;
    // the pause toggle, minimise and restore act on the timer at once;
    // during a bomb's resolution Left, Right and Up still steer the column.
    bool Resolving() const;
    // Advance the resolution by one step; the host calls it when the delay it
    // was asked for in ScheduleStep has passed.
    void Step();
    // Run a command that replaces the board (new game, load) now, or, during
    // a resolution, as soon as that resolution is over: in order, inside the
    // Step() that ends it, after the spawn or game over, with Resolving()
    // already false, so before any further tick.
    void WhenIdle(std::function<void()> command);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pelm
