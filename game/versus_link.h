// How one game of a match reaches the other (game/match.h): the junk it sends
// when a chain clears (game/versus_rules.h) and the junk it takes before its
// next column. A game with no link (Game::LinkVersus(nullptr), the default)
// is the single-player game: it sends nothing and takes nothing.
#pragma once

#include <cstdint>

namespace pelm {

class VersusLink {
public:
    virtual ~VersusLink() = default;
    // A pass of this game's resolution sends `junk` (> 0) balls to the other side.
    virtual void Sent(int32_t junk) = 0;
    // The junk waiting for this game, at most `most` balls, taken from the
    // wait: it drops now, before the next column.
    virtual int32_t TakeJunk(int32_t most) = 0;
};

}  // namespace pelm
