// Two wells side by side ("Игра вдвоём"): two games on one clock of match
// time, each side played by a person (through Act) or the computer, joined by
// the versus rule (game/versus_rules.h): a clear past a resolution's first
// pass sends the other side junk, dropped from the top before its next column;
// the side whose well overflows first loses the round. Best of three: the
// next round starts by itself NextRoundDelayMs after a round ends.
//
// Match time is whole milliseconds. Each side's next clock event is due a step's
// delay or its tick's interval after its last one; RunFor runs every event due,
// in time order (the left side first on a tie), so the same setup and the same
// actions at the same match times give the same match. A person's action
// counts at the match time of the call, after every event due by then.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/computer_player.h"
#include "game/game.h"
#include "game/host.h"
#include "game/player_action.h"

namespace pelm {

enum class Side : uint8_t { Left = 0, Right = 1 };
inline constexpr int32_t SideCount = 2;
inline constexpr int32_t RoundsToWin = 2;          // best of three
inline constexpr int32_t NextRoundDelayMs = 3000;  // the pause between two rounds

struct SideSetup {
    bool computer = false;
    Strength strength = Strength::Amateur;  // for a computer side

    friend bool operator==(const SideSetup&, const SideSetup&) = default;
};

struct MatchSetup {
    std::array<SideSetup, SideCount> sides;
    uint32_t seed = 1;  // every round's colours and the computer players' choices come from it
    int32_t startLevel = 1;

    friend bool operator==(const MatchSetup&, const MatchSetup&) = default;
};

// One action of either side (a person's or the computer's) at a match time.
struct MatchEvent {
    uint64_t atMs = 0;
    Side side = Side::Left;
    PlayerAction action{Action::MoveLeft};

    friend bool operator==(const MatchEvent&, const MatchEvent&) = default;
};

// A whole match: played again from its setup and events through the same
// rules, it gives the same match; `rounds` is what it must come to.
struct MatchReplay {
    MatchSetup setup;
    std::vector<MatchEvent> events;
    struct Round {
        std::array<int64_t, SideCount> scores{};
        Side winner = Side::Left;
        friend bool operator==(const Round&, const Round&) = default;
    };
    std::vector<Round> rounds;  // the rounds that ended
    uint64_t endMs = 0;         // the match time it was recorded to

    friend bool operator==(const MatchReplay&, const MatchReplay&) = default;
};

class Match {
public:
    // `out[i]` shows and sounds side i (paints, previews, effects); the
    // timers, steps and clock stay in the match.
    Match(MatchSetup setup, std::array<Host*, SideCount> out);
    // Plays `replay` again: its events are fed back at their times, and the
    // computer sides do not think (their recorded actions stand).
    Match(const MatchReplay& replay, std::array<Host*, SideCount> out);
    ~Match();
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // Runs every clock event of both sides due within the next `ms` of match
    // time. Nothing runs while paused or once the match is over, and time
    // stands still then: Now() stays at the moment the match ended.
    void RunFor(uint64_t ms);
    // Match time until the next clock event of either side (or the next
    // round); 0 once the match is over.
    uint64_t NextDelayMs() const;
    uint64_t Now() const;

    // A person's action for `side` now. TogglePause is not a side's: the
    // match pauses as a whole (SetPaused); it is ignored here, as is any
    // action for a computer side, while paused, between two rounds, once the
    // match is over and in a replay played again.
    void Act(Side side, const PlayerAction& action);
    // Pause, a dialog, the help, an unplugged gamepad: both sides stand still.
    void SetPaused(bool paused);
    bool Paused() const;

    const Game& SideGame(Side side) const;
    // Junk waiting to drop on `side` before its next column.
    int32_t PendingJunk(Side side) const;
    // Rounds won so far, the round in play (1 ..), and whether it has ended.
    int32_t Wins(Side side) const;
    int32_t Round() const;
    bool RoundOver() const;
    bool Over() const;
    std::optional<Side> Winner() const;

    // The match so far (a replay played again: the one it plays).
    MatchReplay Recording() const;
    // The rounds that ended in this play (a replay played again: as it played them).
    const std::vector<MatchReplay::Round>& PlayedRounds() const;
    // A replay played again has fed every recorded event (a live match: always true).
    bool FedEveryEvent() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Plays `replay` to its end (endMs) as fast as it goes and tells whether it
// fed every event and came to the recorded rounds.
bool MatchReplayRunsTrue(const MatchReplay& replay);

}  // namespace pelm
