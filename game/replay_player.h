// Plays a recorded game again through the rules: the game starts where the
// recording started, every event is fed back after the clock events it came
// after, and each clock event is a step while a resolution runs, else a tick.
// The colours are drawn from the recorded seeds. What a window would show and
// sound (paints, the preview, effects) goes to `out`; the timer, the steps
// and the clock stay here, so the caller paces the game (NextDelayMs) or
// plays it as fast as it can (PlayToEnd).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/game.h"
#include "game/replay.h"

namespace pelm {

class ReplayPlayer {
public:
    ReplayPlayer(Replay replay, Host& out);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // The events due now, then one clock event. False once the replay is
    // over (ran to its end or broke off); nothing happens after that.
    bool Advance();
    // Advance until the replay is over. True when it ran to its end.
    bool PlayToEnd();

    bool Over() const { return over_; }
    // It played every clock event and every event, and the game stood as
    // recorded at its end (score, level, columns, over).
    bool RanToEnd() const { return over_ && error_.empty(); }
    // Why it broke off (empty while it runs or when it ran to its end).
    const std::string& Error() const { return error_; }

    const Game& Played() const { return game_; }
    const Replay& Recorded() const { return replay_; }
    uint32_t Clock() const { return game_.Clock(); }
    // Milliseconds a window waits before the next clock event: a resolution's
    // step delay, else the tick's interval.
    int NextDelayMs() const;
    // The tick's interval the played game has now.
    uint16_t Interval() const;
    // How the played game stands now, in the terms of ReplayEnd.
    ReplayEnd Result() const;

private:
    class Relay;
    void ApplyDueEvents();
    void Fail(std::string why);

    Replay replay_;
    std::unique_ptr<Relay> relay_;
    Game game_;
    size_t nextEvent_ = 0;
    size_t nextLoad_ = 0;
    bool over_ = false;
    std::string error_;
};

// Whether playing `replay` to its end leaves what a saved game keeps as it
// is in `loaded` with `interval`: the well, the two columns and where the
// falling one is, the tick's interval, level, bombs and score.
bool ReplayLeadsTo(const Replay& replay, const GameState& loaded, uint16_t interval);

}  // namespace pelm
