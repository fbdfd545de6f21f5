// The computer player's copy of the resolution against the rules' own: on
// random wells, a landing (plain or magic) and a bomb leave the same well,
// score the same points and grant the same bombs in both, and a landing above
// the well ends the game in both.
#include <gtest/gtest.h>

#include <random>

#include "game/simulated_well.h"
#include "tests/game/game_fixture.h"

namespace pelm::test {
namespace {

class SimulatedWellTest : public GameTest {
protected:
    // A settled well of random heights (up to `tallest`) in `colours` colours.
    void DrawRandomWell(std::mt19937& random, int32_t tallest, int32_t colours) {
        for (int32_t x = 0; x < ColCount; ++x) {
            const auto height = static_cast<int32_t>(random() % static_cast<uint32_t>(tallest + 1));
            for (int32_t y = 0; y < RowCount; ++y)
                s.Board[x][y] = y >= RowCount - height ? static_cast<int32_t>(random() % static_cast<uint32_t>(colours))
                                                       : EmptyCell;
        }
    }

    SimulatedWell Copy() const {
        SimulatedWell well{};
        for (int32_t x = 0; x < ColCount; ++x)
            for (int32_t y = 0; y < RowCount; ++y) well[x][y] = static_cast<int8_t>(s.Board[x][y]);
        return well;
    }

    void ExpectSameWell(const SimulatedWell& well) const {
        for (int32_t x = 0; x < ColCount; ++x)
            for (int32_t y = 0; y < RowCount; ++y) ASSERT_EQ(well[x][y], s.Board[x][y]) << "cell " << x << ", " << y;
    }
};

TEST_F(SimulatedWellTest, LandsAndResolvesAsTheRulesDo) {
    std::mt19937 random(4242);
    int32_t withPoints = 0;
    int32_t chains = 0;
    int32_t overflows = 0;
    for (int32_t round = 0; round < 600; ++round) {
        SCOPED_TRACE(round);
        // Few colours make runs and chains common; tall wells make overflows.
        DrawRandomWell(random, round % 3 == 0 ? 14 : 9, 3 + round % 4);
        s.Score = 0;
        s.Bombs = 3;
        const bool magic = round % 5 == 0;
        s.MagicPending = magic;
        const auto x = static_cast<int32_t>(random() % ColCount);
        const Column colours{static_cast<int32_t>(random() % 5), static_cast<int32_t>(random() % 5),
                             static_cast<int32_t>(random() % 5)};
        SimulatedWell well = Copy();
        const int32_t landingRow = TopRow(well, x) - 3;
        const SimulatedOutcome outcome = LandColumn(well, x, colours, magic, HasRuns(well));
        PlaceColumn(x, landingRow, colours);
        game.Tick();
        ASSERT_GE(RunResolution(game, host), 0);
        ASSERT_EQ(outcome.overflow, s.Over);
        if (s.Over) {
            ++overflows;
            game.ResetGame();
            game.SpawnColumn();
            continue;
        }
        ExpectSameWell(well);
        EXPECT_EQ(outcome.points, s.Score);
        EXPECT_EQ(outcome.bombsGained, s.Bombs - 3);
        withPoints += outcome.points > 0;
        chains += outcome.points > 15 && !magic;
    }
    // The cases cover what they are meant to.
    EXPECT_GT(withPoints, 150);
    EXPECT_GT(chains, 10);
    EXPECT_GT(overflows, 20);
}

TEST_F(SimulatedWellTest, BombsAsTheRulesDo) {
    std::mt19937 random(777);
    int32_t withPoints = 0;
    for (int32_t round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        DrawRandomWell(random, 12, 3 + round % 3);
        const auto x = static_cast<int32_t>(random() % ColCount);
        if (s.Board[x][RowCount - 1] == EmptyCell) continue;
        const int32_t top = TopRow(Copy(), x);
        const int32_t y = top + static_cast<int32_t>(random() % static_cast<uint32_t>(RowCount - top));
        s.Score = 0;
        s.Bombs = 3;
        SimulatedWell well = Copy();
        const SimulatedOutcome outcome = ThrowBomb(well, x, y);
        game.Act({Action::Bomb, x, y});
        ASSERT_GE(RunResolution(game, host), 0);
        ExpectSameWell(well);
        EXPECT_EQ(outcome.points, s.Score);
        EXPECT_EQ(outcome.bombsGained, s.Bombs - 2);  // one spent
        withPoints += outcome.points > 0;
    }
    EXPECT_GT(withPoints, 50);
}

TEST(SimulatedWell, JunkIsInNoRun) {
    SimulatedWell well{};
    for (auto& column : well) column.fill(EmptyCell);
    // Two junk balls on the floor beside where a third falls, and two reds under it.
    well[0][RowCount - 1] = JunkBall;
    well[1][RowCount - 1] = JunkBall;
    well[2][RowCount - 1] = 0;
    well[2][RowCount - 2] = 0;
    SimulatedWell junkOnTop = well;
    const SimulatedOutcome none = LandColumn(well, 2, {1, 2, JunkBall}, false, false);
    EXPECT_EQ(none.points, 0);
    EXPECT_EQ(none.cleared, 0);
    EXPECT_EQ(well[2][RowCount - 3], JunkBall);
    // The same reds finished by a red: the run goes and the junk stays.
    const SimulatedOutcome three = LandColumn(junkOnTop, 2, {1, 2, 0}, false, false);
    EXPECT_EQ(three.points, 3);
    EXPECT_EQ(junkOnTop[0][RowCount - 1], JunkBall);
    EXPECT_EQ(junkOnTop[1][RowCount - 1], JunkBall);
}

}  // namespace
}  // namespace pelm::test
