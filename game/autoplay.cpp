/*
 * Drives one game from its clock: the constructor starts it, then Advance alternates between an
 * event of the game and the computer's answer to it. Relay stands between the game and the outside
 * host, supplying the seeds and holding the two delays that pace the loop. Time here is only a sum
 * of those delays, so nothing waits and a whole game runs as fast as it computes.
 */
#include "game/autoplay.h"

#include <utility>

#include "game/clocked_relay.h"

namespace pelm {

namespace {

// The computer's game with no window: the time of day, which seeds the
// colours, comes from a small generator of its own.
class Relay : public ClockedRelay {
public:
    Relay(Host& out, uint32_t seed) : ClockedRelay(out), seedState_(seed) {}

    // Moves the state on at each call, so two draws in a row differ with no real time between
    // them; the result is 0 to 86399999.
    uint32_t TimeOfDayMs() override {
        // A step of a 32-bit mixing generator, brought into a day's milliseconds.
        seedState_ += 0x9E3779B9u;
        uint32_t z = seedState_;
        z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
        z = (z ^ (z >> 13)) * 0xC2B2AE35u;
        z ^= z >> 16;
        return z % 86400000u;
    }

private:
    uint32_t seedState_;
};

// The computer's own choices are seeded apart from the colours.
uint32_t PlayerSeed(uint32_t seed) { return seed * 2654435761u + 0x68E31DA4u; }

}  // namespace

struct Autoplay::Impl {
    Impl(Setup s, Host& out) : setup(s), relay(out, s.seed), game(relay), player(s.strength, PlayerSeed(s.seed)) {
        game.InitialiseAtStartup();
        game.NewGame(s.startLevel);
    }

    bool Over() const {
        if (game.State().Over) return true;
        // A limit reached in mid-resolution waits for it: with a limit of 10, the tenth column's
        // clearing still plays out before this turns true.
        return setup.columnLimit != 0 && game.Columns() >= setup.columnLimit && !game.Resolving();
    }
    int NextDelayMs() const { return game.Resolving() ? relay.StepDelay() : relay.TimerInterval(); }

    Setup setup;
    // Must stay above game, which is built on it: members are constructed in this order.
    Relay relay;
    Game game;
    ComputerPlayer player;
    uint64_t elapsedMs = 0;
    std::function<void(const PlayerAction&)> watch;
};

Autoplay::Autoplay(Setup setup, Host& out) : impl_(std::make_unique<Impl>(setup, out)) {}
Autoplay::~Autoplay() = default;

bool Autoplay::Advance() {
    Impl& m = *impl_;
    if (m.Over()) return false;
    // Taken before the event, which may itself set a new interval or step delay: a 200 ms tick
    // that changes the interval to 180 still counts as 200.
    const int delay = m.NextDelayMs();
    if (m.game.Resolving())
        m.game.Step();
    else
        m.game.Tick();
    m.elapsedMs += static_cast<uint64_t>(delay);
    const PlayerView view = ViewOf(m.game.State(), m.game.Resolving(), m.relay.TimerInterval());
    if (const auto action = m.player.OnClock(view, delay)) {
        if (m.watch) m.watch(*action);
        m.game.Act(*action);
    }
    // Asked again because the event or the action just sent may have ended the game.
    return !m.Over();
}

void Autoplay::PlayToEnd() {
    while (Advance()) {
    }
}

bool Autoplay::Over() const { return impl_->Over(); }
int Autoplay::NextDelayMs() const { return impl_->NextDelayMs(); }
uint64_t Autoplay::ElapsedMs() const { return impl_->elapsedMs; }
const Game& Autoplay::Played() const { return impl_->game; }
const ComputerPlayer& Autoplay::Player() const { return impl_->player; }
Replay Autoplay::Recording() const { return impl_->game.Recording(); }
void Autoplay::WatchActions(std::function<void(const PlayerAction&)> watch) { impl_->watch = std::move(watch); }

}  // namespace pelm
