// Gravity after every removal: what one step moves, and the two settling
// sounds that take turns for as long as the program runs.
#include <gtest/gtest.h>

#include "game/lifecycle.h"
#include "game/settle.h"
#include "tests/game/board_pictures.h"
#include "tests/game/fake_host.h"

namespace pelm::test {
namespace {

struct SettleCase {
    const char* name;
    std::vector<std::string> before;  // column 0, top to bottom, on the floor
    int32_t steps;
    std::vector<std::string> after;
};

const SettleCase kSettleCases[] = {
    {"the lowest ball above a gap drops to its rest", {"1", "2", ".", "."}, 1, {"1", ".", ".", "2"}},
    {"the ball above follows at the next step", {"1", "2", ".", "."}, 2, {".", ".", "1", "2"}},
    {"a block over a gap: one step lands its lowest ball",
     {"1", "2", "3", ".", ".", "4"},
     1,
     {"1", "2", ".", ".", "3", "4"}},
    {"a block over a gap closes up in as many steps as it has balls",
     {"1", "2", "3", ".", ".", "4"},
     3,
     {".", ".", "1", "2", "3", "4"}},
    {"a ball in the top row falls to the floor",
     {"5", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."},
     1,
     {".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "5"}},
};

TEST(SettleStep, MovesTheLowestBallAboveEachGap) {
    for (const auto& c : kSettleCases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        GameState state;
        std::vector<std::string> picture;
        for (const auto& cell : c.before) picture.push_back(cell + "..........");
        Draw(state, picture);
        for (int32_t k = 0; k < c.steps; ++k) EXPECT_TRUE(SettleStep(state, host));
        std::vector<std::string> column;
        for (const auto& row : BoardRows(state, static_cast<int32_t>(c.after.size()))) {
            EXPECT_EQ(row.substr(1), "..........");
            column.push_back(row.substr(0, 1));
        }
        EXPECT_EQ(column, c.after);
    }
}

TEST(SettleStep, SoundsTakeTurnsAcrossGamesAndASettledWellIsSilent) {
    FakeHost host;
    GameState state;
    const auto dropOneBall = [&] {
        state.Board[2][0] = 1;  // over an empty column: one step takes it to the floor
        EXPECT_TRUE(SettleStep(state, host));
        state.Board[2][RowCount - 1] = EmptyCell;
    };
    dropOneBall();
    dropOneBall();
    EXPECT_FALSE(SettleStep(state, host)) << "nothing left to fall";
    dropOneBall();
    EXPECT_EQ(host.effects, (std::vector<Effect>{Effect::SettleFirst, Effect::SettleSecond, Effect::SettleFirst}));
    EXPECT_TRUE(state.DropSoundToggle);

    ResetGame(state, host);  // the turn carries over into the next game
    host.Forget();
    state.Board[7][0] = 6;
    state.Board[8][RowCount - 3] = 6;  // two balls, one step
    SettleWell(state, host);
    EXPECT_EQ(host.effects, std::vector<Effect>{Effect::SettleSecond});
    EXPECT_FALSE(state.DropSoundToggle);
}

}  // namespace
}  // namespace pelm::test
