// How the computer player weighs where a column should go: every column of
// the well and every turn of its colours that it can still steer to in time,
// each landed and resolved on a copy of the well (game/simulated_well.h) and
// valued by its points and by the well it leaves: low and even heights, no
// tower near the top (above all in the middle, where the next column comes
// in), and pairs of one colour that the next columns can make into runs.
// Looking ahead, the best few places are weighed again with the best place
// of the previewed column on the well each leaves.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/computer_player.h"
#include "game/simulated_well.h"

namespace pelm {

// Where the falling column is now: the cell of its top ball and the quarter
// rows taken in that row.
struct FallingAt {
    int32_t x = 0;
    int32_t y = 0;
    int32_t tickPhase = 0;
};

// Whether a column at `from` gets to column `targetX` and turns `turns` times
// before it lands, sending its moves first and then its turns, one action now
// and one every `ticksBetweenActions` ticks after (four ticks a row; a move
// needs the three cells beside the column free, rows above the well count as
// free; a column that cannot fall lands at its fourth quarter).
bool CanReach(const SimulatedWell& well, FallingAt from, int32_t targetX, int32_t turns, int32_t ticksBetweenActions);

// The worth of a well left behind (higher is better).
double WellValue(const SimulatedWell& well);

// One place of the falling column.
struct Place {
    int32_t x = 0;
    Column colours{};  // as they land, top to bottom
    double value = 0;  // the points and the well it leaves, and with a look ahead the next column's best
    bool overflow = false;
};

inline constexpr int32_t MaxPlaces = ColCount * 3;

struct RankedPlaces {
    std::array<Place, MaxPlaces> places{};
    int32_t count = 0;  // places reached in time, best first
};

// Every place of the view's falling column it can reach in time, best first.
// `lookAhead`: the best few are weighed with the previewed column's best place after them.
RankedPlaces RankPlaces(const PlayerView& view, int32_t ticksBetweenActions, bool lookAhead);

struct BombTarget {
    int32_t x = 0;
    int32_t y = 0;
};

// A ball worth a bomb when the well is nearly full: one whose loss (and what
// it clears after) lowers the well by more than a bomb is worth. Only a ball
// of the well, and only while bombs are left.
std::optional<BombTarget> ChooseBomb(const PlayerView& view);

}  // namespace pelm
