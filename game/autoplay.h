// A game the computer plays by itself on the rules' clock, with no window:
// the demo, the benchmark and the tests. Each clock event is a step while a
// resolution runs, else a tick, as ReplayPlayer plays one; after each, the
// computer may act through Game::Act as a person would. The colours' seeds
// come from a generator of its own seeded with `seed`, so the same seed and
// strength give the same game, recorded as any game is (Game::Recording).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/computer_player.h"
#include "game/game.h"
#include "game/host.h"

namespace pelm {

class Autoplay {
public:
    struct Setup {
        Strength strength = Strength::Master;
        uint32_t seed = 1;
        int32_t startLevel = 1;
        // The game stops (Over) after this many columns landed; 0: only at its end.
        uint32_t columnLimit = 0;
    };
    // `out` shows and sounds what the game asks for (paints, the preview,
    // effects); the timer, the steps and the clock stay here.
    Autoplay(Setup setup, Host& out);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // One clock event and the computer's answer to it. False once over (also
    // when this event ended it); nothing happens after that.
    bool Advance();
    // Advance until it is over.
    void PlayToEnd();
    bool Over() const;
    // Milliseconds a window waits before the next clock event: a step's delay, else the tick's interval.
    int NextDelayMs() const;

    // The game time played so far: every tick's interval and every step's delay.
    uint64_t ElapsedMs() const;

    const Game& Played() const;
    const ComputerPlayer& Player() const;
    Replay Recording() const;

    // `watch` sees each of the computer's actions just before it goes to
    // Game::Act (Played() still as the computer saw it): the tests' look at
    // what the computer sends.
    void WatchActions(std::function<void(const PlayerAction&)> watch);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pelm
