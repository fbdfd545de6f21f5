// A game that starts above level 1: the interval and the bombs of the
// level-ups to it, the score from 0 and the next level-up at the next
// multiple of LevelStep.
#include <gtest/gtest.h>

#include "game/levels_bombs.h"
#include "game/lifecycle.h"
#include "tests/game/game_fixture.h"

namespace pelm::test {
namespace {

// The climbed interval and bombs are copied out before the direct start, because both runs use the
// same state and host.
TEST_F(GameTest, ANewGameAtAStartingLevelHasWhatItsLevelUpsGive) {
    for (int32_t start = FirstStartLevel; start <= LastStartLevel; ++start) {
        // The level reached from level 1 by real level-ups, one per LevelStep.
        game.NewGame();
        // Level 5 takes four awards; level 1 takes none.
        for (int32_t up = 1; up < start; ++up) AwardPoints(s, host, LevelStep);
        ASSERT_EQ(s.Level, start);
        const uint16_t climbedInterval = host.interval;
        const int64_t climbedBombs = s.Bombs;

        // A leftover score, so that the zero expected below must come from the new game, even at
        // level 1.
        s.Score = 999;
        game.NewGame(start);
        EXPECT_EQ(s.Level, start);
        EXPECT_EQ(s.StartLevel, start);
        EXPECT_EQ(host.interval, climbedInterval) << "level " << start;
        EXPECT_EQ(s.Bombs, climbedBombs) << "level " << start;
        EXPECT_EQ(s.Score, 0);
        EXPECT_TRUE(s.TickRuns());
    }
}

TEST_F(GameTest, StartingLevelsHaveTheseIntervals) {
    struct Case {
        // Starts outside 1 to 10 are clamped: -5 gives level 1, 1000 gives level 10.
        int32_t start;
        int64_t level;
        // Each level divides the interval already rounded: level 7 is 54 / 1.3 = 41.5, so 42,
        // where 200 / 1.3^6 = 41.4 would give 41.
        uint16_t interval;
        // Three at level 1 and one more per level-up: 3 + 6 = 9 at level 7.
        int64_t bombs;
    };
    // 200 / 1.3 = 153.8 -> 154, 118.5 -> 118, 90.8 -> 91, 70, 53.8 -> 54,
    // 41.5 -> 42, 32.3 -> 32, 24.6 -> 25, 19.2 -> 19.
    const Case cases[] = {{1, 1, 200, 3},   {2, 2, 154, 4}, {3, 3, 118, 5},   {5, 5, 70, 7},   {7, 7, 42, 9},
                          {10, 10, 19, 12}, {0, 1, 200, 3}, {11, 10, 19, 12}, {-5, 1, 200, 3}, {1000, 10, 19, 12}};
    for (const auto& c : cases) {
        game.ResetGame(c.start);
        EXPECT_EQ(s.Level, c.level) << "start " << c.start;
        EXPECT_EQ(host.interval, c.interval) << "start " << c.start;
        EXPECT_EQ(s.Bombs, c.bombs) << "start " << c.start;
    }
}

TEST_F(GameTest, TheNextLevelUpComesAtTheNextMultipleOfTheLevelStep) {
    game.NewGame(5);
    AwardPoints(s, host, LevelStep - 1);
    EXPECT_EQ(s.Level, 5);
    EXPECT_EQ(host.interval, 70);
    // Reaching the multiple exactly is enough.
    AwardPoints(s, host, 1);
    EXPECT_EQ(s.Level, 6);
    EXPECT_EQ(host.interval, 54);
    EXPECT_EQ(s.Bombs, 8);
    EXPECT_TRUE(s.MagicPending);
}

TEST_F(GameTest, ALoadedGameCountsAsStartedAtLevelOne) {
    game.NewGame(4);
    // The loader sets only the level, so the load itself must replace the starting level 4 with 1.
    game.LoadSavedGame([](GameState& state) { state.Level = 7; });
    EXPECT_EQ(s.StartLevel, 1);
    EXPECT_EQ(s.Level, 7);
}

}  // namespace
}  // namespace pelm::test
