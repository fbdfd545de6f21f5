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

    GameState& State();
    const GameState& State() const;

    // Start-up: clear the whole Board, seed from the clock, draw NextPiece.
    void InitialiseAtStartup();
    // A new game: clear the well, interval 200, counters "1", "3", "0", best score.
    void ResetGame();
    // The next column starts falling from row -3 in column 5; a new one is previewed.
    void SpawnColumn();
    // A saved game has just been loaded into State(). One whose falling
    // column is empty had ended when it was saved: it is over again and the
    // tick stops, so that column never lands twice and the score is not
    // entered into the records a second time. Any other is a game in progress.
    void TakeLoadedGame();

    // Handlers.
    void main_timerTimer();                       // one tick of the timer
    void FormKeyDown(uint16_t key);               // every key the window sees
    void Image20Click();                          // pause toggle; ignored while State().Over
    void ApplicationEvents1Minimize();            // suspend
    void ApplicationEvents1Restore();             // resume; the timer stays off while State().Over
    void PaintBox1MouseDown(int32_t x, int32_t y);  // bomb click, any button; ignored while Resolving()
    // Cursor hint: slot 1 over a ball of the well, else slot 0 (the arrow),
    // also for every position outside the well's pixels.
    void PaintBox1MouseMove(int32_t x, int32_t y);

    // A resolution (a landing's or a bomb's) is in progress. While it is, the
    // tick that started it has not finished: the timer's next wait starts
    // only when Resolving() turns false again (check it after every
    // main_timerTimer() and Step()). A landing's resolution ends with the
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
