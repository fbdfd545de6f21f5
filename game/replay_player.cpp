/*
 * Feeds a recorded game's events and seeds back into a live Game and compares where it ends with
 * the recording. Advance applies the events stamped with the current clock, then moves the game by
 * one Step or Tick, while the relay answers the game's requests for a seed. A mismatch goes
 * through Fail, which ends the replay for good.
 */
#include "game/replay_player.h"

#include <utility>

#include "game/clocked_relay.h"
#include "game/silent_host.h"

namespace pelm {

// The colours come from the recorded seeds, in order.
class ReplayPlayer::Relay : public ClockedRelay {
public:
    Relay(Host& out, const std::vector<uint32_t>& seeds) : ClockedRelay(out), seeds_(seeds) {}

    uint32_t TimeOfDayMs() override {
        if (nextSeed_ < seeds_.size()) return seeds_[nextSeed_++];
        // The caller can only be given a number, so the shortage is kept in a flag that Advance
        // tests before its next clock event.
        outOfSeeds_ = true;
        return 0;
    }

    bool OutOfSeeds() const { return outOfSeeds_; }
    bool AllSeedsUsed() const { return nextSeed_ == seeds_.size(); }

private:
    const std::vector<uint32_t>& seeds_;
    size_t nextSeed_ = 0;
    bool outOfSeeds_ = false;
};

// Relies on the declaration order in the header: the relay refers to the seeds inside replay_, and
// game_ refers to the relay, so each must be built after the one it uses.
ReplayPlayer::ReplayPlayer(Replay replay, Host& out)
    : replay_(std::move(replay)), relay_(std::make_unique<Relay>(out, replay_.seeds)), game_(*relay_) {
    game_.StartFrom(replay_.well, replay_.start);
}

// Defined here because unique_ptr needs the complete Relay type to delete it.
ReplayPlayer::~ReplayPlayer() = default;

void ReplayPlayer::Fail(std::string why) {
    over_ = true;
    // The first reason is kept. It must not be empty, since RanToEnd takes an empty error_ for
    // success.
    if (error_.empty()) error_ = std::move(why);
}

void ReplayPlayer::ApplyDueEvents() {
    const auto& events = replay_.events;
    while (nextEvent_ < events.size() && events[nextEvent_].at == game_.Clock()) {
        const ReplayEvent& e = events[nextEvent_++];
        switch (e.kind) {
            case ReplayEvent::Kind::Act: game_.Act({e.action, e.col, e.row}); break;
            case ReplayEvent::Kind::RunFlags: game_.ApplyRunFlags(e.flags); break;
            case ReplayEvent::Kind::Load:
                // Loaded states are matched to Load events by order alone: the second Load takes
                // loads[1].
                if (nextLoad_ >= replay_.loads.size()) return Fail("a load with no state");
                game_.ApplyLoad(replay_.loads[nextLoad_++]);
                break;
        }
    }
    // With events at 5 and then 3, the one at 3 would never equal the clock again and would block
    // those behind it.
    if (nextEvent_ < events.size() && events[nextEvent_].at < game_.Clock()) Fail("the events are out of order");
}

bool ReplayPlayer::Advance() {
    if (over_) return false;
    ApplyDueEvents();
    if (over_) return false;
    if (relay_->OutOfSeeds()) {
        Fail("more columns than recorded colours");
        return false;
    }
    // Events stamped with the end clock itself were applied above, so those still left here lie
    // beyond the end.
    if (game_.Clock() >= replay_.end.clock) {
        over_ = true;
        if (nextEvent_ != replay_.events.size())
            Fail("events after the end");
        else if (!relay_->AllSeedsUsed())
            Fail("fewer columns than recorded colours");
        else if (Result() != replay_.end)
            Fail("the game went otherwise than recorded");
        return false;
    }
    const uint32_t before = game_.Clock();
    if (game_.Resolving())
        game_.Step();
    else
        game_.Tick();
    // Events are found by an exact clock match, so a clock event must count exactly one.
    if (game_.Clock() != before + 1) {
        Fail("the game ended before the recording did");
        return false;
    }
    return true;
}

bool ReplayPlayer::PlayToEnd() {
    while (Advance()) {
    }
    return RanToEnd();
}

uint16_t ReplayPlayer::Interval() const { return relay_->TimerInterval(); }

int ReplayPlayer::NextDelayMs() const { return game_.Resolving() ? relay_->StepDelay() : relay_->TimerInterval(); }

ReplayEnd ReplayPlayer::Result() const {
    const GameState& s = game_.State();
    return {.clock = game_.Clock(),
            .score = s.Score,
            .level = s.Level,
            .columns = game_.Columns(),
            .over = s.Over,
            .well = CaptureWell(s)};
}

bool ReplayLeadsTo(const Replay& replay, const GameState& loaded, uint16_t interval) {
    SilentHost silent;
    ReplayPlayer player(replay, silent);
    if (!player.PlayToEnd()) return false;
    // The interval is not a field of GameState, so it is compared apart, through the player.
    const GameState& s = player.Played().State();
    if (CaptureWell(s) != CaptureWell(loaded)) return false;
    return s.Piece == loaded.Piece && s.NextPiece == loaded.NextPiece && s.PieceX == loaded.PieceX &&
           s.PieceY == loaded.PieceY && s.Level == loaded.Level && s.Bombs == loaded.Bombs && s.Score == loaded.Score &&
           player.Interval() == interval;
}

}  // namespace pelm
