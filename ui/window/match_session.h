// A match in play in the window: the two-sided match of the rules
// (game/match.h) on a precise timer of wall time, its sides shown by a
// MatchView and sounded through the window's effects. The session pauses it
// as a whole: the player's pause (P, the pause button, a dialog, an unplugged
// gamepad) and the window's holds (a menu open, the window minimised).
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "game/effect.h"
#include "game/match.h"

namespace pelm {

class MatchView;

class MatchSession : public QObject {
public:
    // What stops the match besides the player's pause: each counts once.
    enum class Hold : uint8_t { Menu = 1, Minimised = 2 };

    // Starts `setup` on `view`; `play` sounds the sides' effects, `changed`
    // is called after every run of the match (the window refreshes its lamp).
    MatchSession(const MatchSetup& setup, MatchView& view, std::function<void(Effect)> play,
                 std::function<void()> changed);
    // Plays a saved match again on `view`, up to the time it was recorded to;
    // no side takes keys.
    MatchSession(const MatchReplay& replay, MatchView& view, std::function<void(Effect)> play,
                 std::function<void()> changed);
    ~MatchSession() override;
    MatchSession(const MatchSession&) = delete;
    MatchSession& operator=(const MatchSession&) = delete;

    const Match& Rules() const { return *match_; }
    const MatchSetup& Setup() const { return setup_; }
    bool Person(Side side) const { return !replayEnd_ && !setup_.sides[static_cast<size_t>(side)].computer; }
    // A replay is shown rather than a match played.
    bool Replaying() const { return replayEnd_.has_value(); }
    // The match is over, or the replay has played to its end.
    bool Ended() const;

    // A person's action on its side, at the match's time now; none while paused.
    void Act(Side side, const PlayerAction& action);
    // The player's pause: the wells show "Пауза" until it is lifted.
    void SetPlayerPaused(bool paused);
    bool PlayerPaused() const { return playerPaused_; }
    void SetHeld(Hold why, bool held);
    // Nothing runs: paused, held or over.
    bool Standing() const;

    // Runs the match up to the wall clock now and waits for its next event
    // (the timer calls it; tests may too).
    void RunToNow();
    // Runs the match `ms` of match time on at once, as if that much wall time
    // had passed (nothing runs while it stands).
    void Advance(uint64_t ms);
    // Shows what the match holds now: counters, plates, the round.
    void ShowState();

private:
    class SideOut;
    MatchSession(const MatchSetup& setup, const MatchReplay* replay, MatchView& view, std::function<void(Effect)> play,
                 std::function<void()> changed);
    void Schedule();
    void ApplyStanding();

    MatchSetup setup_;
    MatchView& view_;
    std::function<void()> changed_;
    std::function<void(Effect)> play_;
    std::array<std::unique_ptr<SideOut>, SideCount> outs_;
    std::unique_ptr<Match> match_;
    QTimer timer_;
    QElapsedTimer wall_;
    qint64 ranToMs_ = 0;  // the wall clock's time the match has run up to
    bool playerPaused_ = false;
    uint8_t holds_ = 0;
    std::array<int32_t, SideCount> shownWins_{};
    std::optional<Side> lastRoundWinner_;
    std::optional<uint64_t> replayEnd_;  // a replay's recorded end, in match time
};

}  // namespace pelm
