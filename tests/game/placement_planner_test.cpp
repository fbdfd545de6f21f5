// Where the computer thinks a column can still get to: one action now and
// one every few ticks, moves before turns, past the columns beside it only
// while the three cells there are free, and only until it lands.
#include <gtest/gtest.h>

#include "game/placement_planner.h"

namespace pelm {
namespace {

// A wall in column 3 up to row 3 (twelve balls) and a stack of three in column 7.
SimulatedWell WallAndStack() {
    SimulatedWell well{};
    for (auto& column : well) column.fill(EmptyCell);
    for (int32_t y = 3; y < RowCount; ++y) well[3][y] = static_cast<int8_t>(y % 2);
    for (int32_t y = RowCount - 3; y < RowCount; ++y) well[7][y] = 2;
    return well;
}

struct ReachCase {
    const char* name;
    FallingAt from;
    int32_t targetX;
    int32_t turns;
    int32_t ticksBetweenActions;
    bool reached;
};

class CanReachTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(CanReachTest, AsTheColumnWouldMove) {
    const ReachCase& c = GetParam();
    EXPECT_EQ(CanReach(WallAndStack(), c.from, c.targetX, c.turns, c.ticksBetweenActions), c.reached);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanReachTest,
    ::testing::Values(
        // Over the wall while the column is still above row 3: every tick an action.
        ReachCase{"over_the_wall_quickly", {5, -3, 0}, 0, 2, 1, true},
        // One action every 50 ticks: the second move comes when the column is far below the wall's top.
        ReachCase{"over_the_wall_too_slowly", {5, -3, 0}, 2, 0, 50, false},
        // ... but one move, to the wall's side, is made at once.
        ReachCase{"one_move_at_once", {5, -3, 0}, 4, 0, 50, true},
        // Already beside the wall and below its top: it cannot pass.
        ReachCase{"beside_the_wall", {4, 4, 0}, 2, 0, 1, false},
        // Onto the stack of three from the side while above it.
        ReachCase{"onto_the_stack", {5, 8, 0}, 7, 0, 1, true},
        // Level with the stack: blocked.
        ReachCase{"into_the_stack", {6, 11, 0}, 7, 0, 1, false},
        // Turning at the floor: one turn before the landing quarter, not two at a slow pace.
        ReachCase{"one_turn_at_the_floor", {5, 12, 2}, 5, 1, 1, true},
        ReachCase{"two_turns_too_late", {5, 12, 2}, 5, 2, 4, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(WellValue, ATowerInTheMiddleIsWorseThanLowEvenColumns) {
    SimulatedWell even{};
    for (auto& column : even) column.fill(EmptyCell);
    SimulatedWell tower = even;
    // The same eleven balls of two colours, no two alike side by side.
    for (int32_t x = 0; x < ColCount; ++x) even[x][RowCount - 1] = static_cast<int8_t>(x % 2);
    for (int32_t y = RowCount - 11; y < RowCount; ++y) tower[ColCount / 2][y] = static_cast<int8_t>(y % 2 + 3);
    EXPECT_GT(WellValue(even), WellValue(tower));
}

}  // namespace
}  // namespace pelm
