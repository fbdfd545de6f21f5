// A match between two persons pressing keys from a script, for the tests of
// the match and of its file.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "game/match.h"

namespace pelm::test {

inline constexpr uint64_t Hour = 3'600'000;

inline int32_t JunkIn(const Game& game) {
    int32_t n = 0;
    for (int32_t x = 0; x < ColCount; ++x)
        for (int32_t y = 0; y < RowCount; ++y) n += game.State().Board[x][y] == JunkBall;
    return n;
}

// Two persons pressing keys from a script: every 40 ms each side sends a
// move, a turn or a drop, now and then a bomb, picked by a small generator.
class ScriptedPersons {
public:
    explicit ScriptedPersons(uint32_t script) : rng_(script) {}

    // What the junk did while it played.
    int32_t mostPending = 0;
    int32_t mostJunkInAWell = 0;
    // Times it found a game still resolving between two rounds.
    int32_t resolvingBetweenRounds = 0;

    void Play(Match& match, uint64_t limitMs) {
        while (!match.Over() && match.Now() < limitMs) {
            match.RunFor(40);
            if (match.RoundOver())
                resolvingBetweenRounds +=
                    match.SideGame(Side::Left).Resolving() || match.SideGame(Side::Right).Resolving();
            for (Side side : {Side::Left, Side::Right}) {
                if (const std::optional<PlayerAction> action = Next()) match.Act(side, *action);
                mostPending = std::max(mostPending, match.PendingJunk(side));
                mostJunkInAWell = std::max(mostJunkInAWell, JunkIn(match.SideGame(side)));
            }
        }
    }

private:
    std::optional<PlayerAction> Next() {
        rng_ = rng_ * 1664525u + 1013904223u;
        const uint32_t r = rng_ >> 24;
        if (r < 70) return PlayerAction{Action::MoveLeft};
        if (r < 140) return PlayerAction{Action::MoveRight};
        if (r < 180) return PlayerAction{Action::Rotate};
        if (r < 240) return PlayerAction{Action::StepDown};
        if (r < 243) return PlayerAction{Action::Bomb, static_cast<int32_t>(r % ColCount), RowCount - 1};
        return std::nullopt;
    }
    uint32_t rng_;
};

}  // namespace pelm::test
