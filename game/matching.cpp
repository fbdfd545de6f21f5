#include "game/matching.h"

#include <algorithm>

#include "game/levels_bombs.h"
#include "game/well.h"

namespace pelm {

RunValue ValueOfRun(int32_t length) {
    if (length == 3) return {3, 3, false};
    if (length == 4) return {5, 4, true};
    if (length == 5) return {10, 5, true};
    return {15, 5, true};
}

Effect ClearEffect(int32_t kind) {
    if (kind == 4) return Effect::ClearFour;
    if (kind == 5) return Effect::ClearFive;
    return Effect::ClearThree;
}

namespace {

// Walks one line of `length` cells from (x, y) in steps of (dx, dy) and
// credits every run when it closes: at a change of colour or at the line's
// end. Outside the well every cell is empty, so walking only the part of a
// line inside the well finds exactly the runs of the whole line, in the
// same order.
class RunFinder {
public:
    explicit RunFinder(GameState& state) : state_(state) {}

    void WalkLine(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t length) {
        int32_t run = 1;
        for (int32_t i = 1; i <= length; ++i) {
            const int32_t previous = state_.Board[x + (i - 1) * dx][y + (i - 1) * dy];
            const int32_t current = i < length ? state_.Board[x + i * dx][y + i * dy] : EmptyCell;
            // Junk matches nothing, not even junk.
            if (current != EmptyCell && current != JunkBall && current == previous) {
                ++run;
                continue;
            }
            if (run >= 3) Credit(x + (i - 1) * dx, y + (i - 1) * dy, dx, dy, run);
            run = 1;
        }
    }

    int32_t Points() const { return points_; }

private:
    // The run of `length` cells that ends at (endX, endY).
    void Credit(int32_t endX, int32_t endY, int32_t dx, int32_t dy, int32_t length) {
        for (int32_t k = 0; k < length; ++k) state_.Marks[endX - k * dx][endY - k * dy] = -1;
        const RunValue value = ValueOfRun(length);
        points_ += value.points;
        state_.ClearKind = value.kind;
        if (value.grantsBomb) AddBomb(state_);
    }

    GameState& state_;
    int32_t points_ = 0;
};

}  // namespace

int32_t MarkRuns(GameState& state) {
    ClearMarks(state);
    RunFinder finder(state);
    for (int32_t y = 0; y < RowCount; ++y) finder.WalkLine(0, y, 1, 0, ColCount);
    for (int32_t x = 0; x < ColCount; ++x) finder.WalkLine(x, 0, 0, 1, RowCount);
    // Rising diagonals x + y = s, from the lower-left end upwards and right.
    for (int32_t s = 0; s <= ColCount + RowCount - 2; ++s) {
        const int32_t firstX = std::max(0, s - (RowCount - 1));
        const int32_t lastX = std::min(s, ColCount - 1);
        finder.WalkLine(firstX, s - firstX, 1, -1, lastX - firstX + 1);
    }
    // Falling diagonals y - x = d, from the upper-left end downwards and right.
    for (int32_t d = -(ColCount - 1); d <= RowCount - 1; ++d) {
        const int32_t firstX = std::max(0, -d);
        const int32_t lastX = std::min(ColCount - 1, RowCount - 1 - d);
        finder.WalkLine(firstX, firstX + d, 1, 1, lastX - firstX + 1);
    }
    return finder.Points();
}

}  // namespace pelm
