/*
 * Plays a landing or a bomb on a byte copy of the well and adds up what it yields. LandColumn and
 * ThrowBomb change the given well in place and pass it to Resolve, which repeats marking, removal
 * and settling until a pass scores nothing. Nothing is kept between calls, so a caller comparing
 * places needs a fresh copy for each.
 */
#include "game/simulated_well.h"

#include "game/matching.h"

namespace pelm {

namespace {

using Marks = std::array<std::array<uint8_t, RowCount>, ColCount>;

// A ball that runs form with: a colour, not junk and not an empty cell.
bool Matches(int8_t cell) { return cell >= 0 && cell < ColourCount; }

// Gathers one pass over many WalkLine calls. Marks only flag cells while points add up per run, so
// a ball where two runs cross is removed once but both runs are paid.
class PassMarker {
public:
    PassMarker(const SimulatedWell& well, Marks& marks, SimulatedOutcome& outcome)
        : well_(well), marks_(marks), outcome_(outcome) {}

    // The line of `length` cells from (x, y) in steps of (dx, dy).
    void WalkLine(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t length) {
        int32_t run = 1;
        // Goes one step past the line, where an empty cell stands in, so a run touching the edge
        // is closed like any other. In a row of 11 with one colour at 8, 9 and 10, i = 11 ends the
        // run and credits it from x = 10 backwards.
        for (int32_t i = 1; i <= length; ++i) {
            const int8_t previous = well_[x + (i - 1) * dx][y + (i - 1) * dy];
            const int8_t current = i < length ? well_[x + i * dx][y + i * dy] : int8_t{EmptyCell};
            // Testing the colour as well as equality keeps neighbouring junk or empty cells from
            // counting as a run.
            if (Matches(current) && current == previous) {
                ++run;
                continue;
            }
            if (run >= 3) Credit(x + (i - 1) * dx, y + (i - 1) * dy, dx, dy, run);
            run = 1;
        }
    }

    int32_t Points() const { return points_; }

private:
    void Credit(int32_t endX, int32_t endY, int32_t dx, int32_t dy, int32_t length) {
        for (int32_t k = 0; k < length; ++k) marks_[endX - k * dx][endY - k * dy] = 1;
        const RunValue value = ValueOfRun(length);
        points_ += value.points;
        if (value.grantsBomb) ++outcome_.bombsGained;
    }

    const SimulatedWell& well_;
    Marks& marks_;
    SimulatedOutcome& outcome_;
    int32_t points_ = 0;
};

// One pass's marks over the whole well, as MarkRuns finds them; the points before the pass factor.
int32_t MarkPass(const SimulatedWell& well, Marks& marks, SimulatedOutcome& outcome) {
    // Resolve reuses one array without initialising it, so old marks must go before each pass.
    marks = {};
    PassMarker marker(well, marks, outcome);
    for (int32_t y = 0; y < RowCount; ++y) marker.WalkLine(0, y, 1, 0, ColCount);
    for (int32_t x = 0; x < ColCount; ++x) marker.WalkLine(x, 0, 0, 1, RowCount);
    // Diagonals rising to the right, where x + y = s. For s = 20, x runs from 6 to 10, giving five
    // cells from (6, 14) to (10, 10).
    for (int32_t s = 0; s <= ColCount + RowCount - 2; ++s) {
        const int32_t firstX = s - (RowCount - 1) > 0 ? s - (RowCount - 1) : 0;
        const int32_t lastX = s < ColCount - 1 ? s : ColCount - 1;
        marker.WalkLine(firstX, s - firstX, 1, -1, lastX - firstX + 1);
    }
    // Diagonals falling to the right, where y - x = d. For d = 10, x runs from 0 to 4, from (0,
    // 10) to (4, 14).
    for (int32_t d = -(ColCount - 1); d <= RowCount - 1; ++d) {
        const int32_t firstX = -d > 0 ? -d : 0;
        const int32_t lastX = RowCount - 1 - d < ColCount - 1 ? RowCount - 1 - d : ColCount - 1;
        marker.WalkLine(firstX, firstX + d, 1, 1, lastX - firstX + 1);
    }
    return marker.Points();
}

bool Inside(int32_t x, int32_t y) { return x >= 0 && x < ColCount && y >= 0 && y < RowCount; }

// The ball at (x, y) lies on a run of three or more in one of the four directions.
bool OnRun(const SimulatedWell& well, int32_t x, int32_t y) {
    const int8_t colour = well[x][y];
    if (!Matches(colour)) return false;
    static constexpr std::array<std::array<int32_t, 2>, 4> directions{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};
    for (const auto& [dx, dy] : directions) {
        // The ball itself counts as one, then both directions add to it, so a ball in the middle
        // of a run is found too.
        int32_t length = 1;
        for (int32_t k = 1; Inside(x + k * dx, y + k * dy) && well[x + k * dx][y + k * dy] == colour; ++k) ++length;
        for (int32_t k = 1; Inside(x - k * dx, y - k * dy) && well[x - k * dx][y - k * dy] == colour; ++k) ++length;
        if (length >= 3) return true;
    }
    return false;
}

// Gravity: every column's balls down to the floor, in their order.
void Settle(SimulatedWell& well) {
    for (auto& column : well) {
        int32_t to = RowCount - 1;
        for (int32_t y = RowCount - 1; y >= 0; --y) {
            if (column[y] == EmptyCell) continue;
            const int8_t ball = column[y];
            // Emptied before the write because `to` may equal y, when the ball must stay. `to` is
            // never above y, so no ball still to be visited is overwritten.
            column[y] = EmptyCell;
            column[to--] = ball;
        }
    }
}

// Passes 1 .. RowCount until one finds nothing.
void Resolve(SimulatedWell& well, SimulatedOutcome& outcome) {
    Marks marks;
    for (int32_t pass = 1; pass <= RowCount; ++pass) {
        const int32_t points = MarkPass(well, marks, outcome);
        if (points == 0) return;
        for (int32_t x = 0; x < ColCount; ++x) {
            for (int32_t y = 0; y < RowCount; ++y) {
                if (marks[x][y] == 0) continue;
                well[x][y] = EmptyCell;
                ++outcome.cleared;
            }
        }
        Settle(well);
        // A pass worth 3 points adds 3 as the first pass and 6 as the second.
        outcome.points += points * pass;
    }
}

}  // namespace

int32_t TopRow(const SimulatedWell& well, int32_t x) {
    // Junk stops the search like a coloured ball.
    int32_t y = 0;
    while (y < RowCount && well[x][y] == EmptyCell) ++y;
    return y;
}

bool HasRuns(const SimulatedWell& well) {
    for (int32_t x = 0; x < ColCount; ++x)
        for (int32_t y = 0; y < RowCount; ++y)
            if (OnRun(well, x, y)) return true;
    return false;
}

SimulatedOutcome LandColumn(SimulatedWell& well, int32_t x, const Column& colours, bool magic, bool wellHasRuns) {
    SimulatedOutcome outcome;
    const int32_t top = TopRow(well, x);
    // An empty column gives 15 - 3 = 12, so the balls fill rows 12 to 14. A top ball in row 3
    // still leaves room; one in row 2 gives -1, and the well is left untouched.
    const int32_t landedRow = top - 3;
    if (landedRow < 0) {
        outcome.overflow = true;  // the rules end the game whatever the landing clears
        return outcome;
    }
    // Read before resolving, which may clear this ball or move another into its place. The blast
    // still goes by the colour the column landed on.
    const int8_t below = top < RowCount ? well[x][top] : int8_t{EmptyCell};
    for (int32_t k = 0; k < 3; ++k) well[x][landedRow + k] = static_cast<int8_t>(colours[k]);
    // Older runs elsewhere would not show in the three new balls, so the flag forces a resolution.
    // With no run at all, the full scan is skipped.
    bool found = wellHasRuns;
    for (int32_t k = 0; k < 3 && !found; ++k) found = OnRun(well, x, landedRow + k);
    if (found) Resolve(well, outcome);
    if (magic && below != EmptyCell) {
        for (auto& column : well) {
            for (auto& cell : column) {
                if (cell != below) continue;
                cell = EmptyCell;
                ++outcome.cleared;
                // The blast pays one point a ball with no pass factor, and the Resolve after it
                // counts from pass 1 again.
                ++outcome.points;
            }
        }
        Settle(well);
        Resolve(well, outcome);
    }
    return outcome;
}

SimulatedOutcome ThrowBomb(SimulatedWell& well, int32_t x, int32_t y) {
    SimulatedOutcome outcome;
    // A throw outside the well or at an empty cell changes nothing and returns a zero outcome.
    if (!Inside(x, y) || well[x][y] == EmptyCell) return outcome;
    well[x][y] = EmptyCell;
    // The ball hit counts as cleared but earns no points; those come only from runs formed after
    // settling.
    ++outcome.cleared;
    Settle(well);
    Resolve(well, outcome);
    return outcome;
}

}  // namespace pelm
