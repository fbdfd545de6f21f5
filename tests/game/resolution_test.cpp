// A landing's resolution: passes, chains, sounds, the animation's frames and
// the points; and the rewards that it triggers.
#include <gtest/gtest.h>

#include "game/levels_bombs.h"
#include "tests/game/game_fixture.h"

namespace pelm::test {
namespace {

// One landing and what it must leave behind. The column's balls fill rows y to y + 2 of column x,
// so y = 12 rests on the floor and y = 11 on a single ball. Score and bombs are totals counted
// from 0 and 3, and clearSounds holds one entry for each pass that found a run.
struct LandingCase {
    const char* name;
    std::vector<std::string> well;  // standing on the floor
    int32_t x, y;
    Column column;
    int64_t score;
    int64_t bombs;
    std::vector<std::string> clearSounds;
    std::vector<std::string> after;  // the lowest rows after the resolution
};

// A run's points are multiplied by the number of its pass. In the worked example the landed 0
// completes four in a row for 5; the two 1s then drop onto the 1 below and make three for 3 * 2,
// so 11. The chain of three gives 3 + 6 + 9 = 18. Runs in the same pass share one factor and one
// sound: 10 + 3 = 13 with WAVE3 alone, since the column is found after the row.
const LandingCase kLandings[] = {
    {"row of four, then a column of three (the worked example)",
     {"000........", "2321......."},
     3,
     11,
     {1, 1, 0},
     11,
     4,
     {"WAVE4", "WAVE3"},
     {"...........", "232........"}},
    {"row of five and a column of three in one pass",
     {"00000......"},
     8,
     12,
     {1, 1, 1},
     13,
     4,
     {"WAVE3"},
     {"...........", "..........."}},
    {"L of two runs: five balls go, six points",
     {"000........"},
     0,
     11,
     {2, 0, 0},
     6,
     3,
     {"WAVE3"},
     {"...........", "2.........."}},
    {"full row of eleven", {"22222.22222"}, 5, 12, {3, 4, 2}, 15, 4, {"WAVE5"}, {".....3.....", ".....4....."}},
    {"a landed column of one colour", {}, 0, 12, {4, 4, 4}, 3, 3, {"WAVE3"}, {"...........", "..........."}},
    {"a chain of three passes counts 1, 2, 3",
     {"1..........", "1.2........", "002........", "153........"},
     2,
     9,
     {4, 0, 2},
     18,
     3,
     {"WAVE3", "WAVE3", "WAVE3"},
     {"...........", "..4........", ".53........"}},
    {"a landing that forms nothing",
     {"01........."},
     5,
     12,
     {2, 3, 4},
     0,
     3,
     {},
     {".....2.....", ".....3.....", "01...4....."}},
};

TEST_F(GameTest, LandingResolvesPassByPass) {
    for (const auto& c : kLandings) {
        SCOPED_TRACE(c.name);
        // The game object is shared by the whole table, so score and bombs must go back to 0 and 3
        // before each landing.
        game.ResetGame();
        host.Forget();
        Draw(s, c.well);
        // Taken before the landing, because the spawn at its end moves this column into Piece and
        // draws another NextPiece.
        const Column next = s.NextPiece;
        Land(c.x, c.y, c.column);
        EXPECT_EQ(s.Score, c.score);
        EXPECT_EQ(s.Bombs, c.bombs);
        EXPECT_EQ(host.ClearSounds(), c.clearSounds);
        EXPECT_EQ(BoardRows(s, static_cast<int32_t>(c.after.size())), c.after);

        // Landing paint, then per awarding pass frames 1 .. 5 and the repaint.
        std::vector<int32_t> frames{0};
        // The closing pass that finds nothing adds no frame. Two awarding passes give 0, 1 to 5,
        // 0, 1 to 5, 0: thirteen paints, but only ten delayed steps.
        for (size_t pass = 0; pass < c.clearSounds.size(); ++pass) frames.insert(frames.end(), {1, 2, 3, 4, 5, 0});
        EXPECT_EQ(host.fieldFrames, frames);
        EXPECT_EQ(host.stepDelays, std::vector<int>(5 * c.clearSounds.size(), ClearDelay));
        EXPECT_TRUE(AllFramesZero(s));
        // An empty board and a mark table full of zeros both draw as dots, so the picture of a new
        // game's board serves as the expected marks.
        EXPECT_EQ(MarkRows(s, RowCount), BoardRows(GameState{}, RowCount)) << "marks all 0 after a quiet pass";
        EXPECT_EQ(s.Piece, next) << "the next column falls";
        EXPECT_EQ(s.PieceY, -3);
        EXPECT_FALSE(game.Resolving());
    }
}

// The log holds paints, sounds, steps and the preview in one sequence, so this catches a changed
// order that separate lists of frames and sounds would miss.
TEST_F(GameTest, ResolutionKeepsTheOrderOfItsEffects) {
    // Sound, five frames ClearDelay apart, removal and settling (its sounds),
    // repaint; then the next pass; the next column is previewed last.
    Draw(s, {"000........", "2321......."});
    Land(3, 11, {1, 1, 0});
    const std::vector<std::string> expected = {
        "field 0",  // the column lands
        "WAVE4",   "field 1", "step 20", "field 2", "step 20", "field 3", "step 20", "field 4", "step 20",
        "field 5", "step 20", "WAVE1",   "WAVE2",   "field 0", "WAVE3",   "field 1", "step 20", "field 2",
        "step 20", "field 3", "step 20", "field 4", "step 20", "field 5", "step 20", "field 0", "preview",
    };
    EXPECT_EQ(host.log, expected);
}

// Calls Step by hand instead of using Land, which would run the resolution to its end and hide the
// states in between.
TEST_F(GameTest, ScoringWaitsForTheEndOfTheAnimation) {
    Draw(s, {"000........", "2321......."});
    PlaceColumn(3, 11, {1, 1, 0});
    game.Tick();
    EXPECT_EQ(s.Bombs, 4) << "the bomb of a long run comes when the run is found";
    // The tick has already shown frame 1, so these four steps bring frames 2 to 5. The fifth step,
    // after the loop, removes the balls and pays 5 for the first pass.
    for (int32_t step = 0; step < 4; ++step) {
        game.Step();
        EXPECT_EQ(s.Score, 0);
        EXPECT_EQ(s.Board[0][13], 0) << "the balls stay until the last frame has shown";
    }
    game.Step();
    EXPECT_EQ(s.Score, 5);
    EXPECT_EQ(s.Board[0][13], EmptyCell);
}

// Every case starts at level 1 with the host's interval at 200, so level 2 and interval 154
// together mean exactly one level-up.
struct AwardCase {
    int64_t before;
    int32_t award;
    int64_t after;
    int64_t level;
    uint16_t interval;
};

// What counts is whether the award passes into another block of 200, not how many it passes: 190 +
// 420 goes over 200, 400 and 600 and still gives one level. Landing exactly on 200 counts, while
// starting from 200 does not count again. For -5 + 10, division rounding toward zero gives 0 on
// both sides; rounding down would go from -1 to 0 and look like a crossing.
TEST(AwardPoints, OneLevelUpWhenAnAwardCrossesMultiplesOf200) {
    const AwardCase cases[] = {
        {190, 15, 205, 2, 154},
        {190, 420, 610, 2, 154},
        {0, 3, 3, 1, 200},
        {199, 1, 200, 2, 154},
        {200, 3, 203, 1, 200},
        {399, 2, 401, 2, 154},
        {-5, 10, 5, 1, 200},                   // a saved game's negative score: no multiple of 200 is crossed
        {8589934390, 15, 8589934405, 2, 154},  // far past 2^31, as a saved game may bring it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.award));
        FakeHost host;
        GameState state;
        state.Score = c.before;
        state.Level = 1;
        state.Bombs = 3;
        state.MagicPending = false;
        AwardPoints(state, host, c.award);
        EXPECT_EQ(state.Score, c.after);
        EXPECT_EQ(state.Level, c.level);
        EXPECT_EQ(host.interval, c.interval);
        const bool levelled = c.level == 2;
        EXPECT_EQ(state.MagicPending, levelled);
        EXPECT_EQ(state.Bombs, levelled ? 4 : 3);
        // Nothing here sets BestScore, so 100 is the value a new GameState starts with.
        EXPECT_EQ(state.BestScore, 100) << "awards leave the best score alone";
    }
}

TEST_F(GameTest, ALevelUpAfterALandingMakesTheNextColumnMagic) {
    s.Score = 190;
    Draw(s, {"444.444...."});
    Land(3, 12, {1, 2, 4});  // a row of seven: 15 points
    EXPECT_EQ(s.Score, 205);
    EXPECT_EQ(s.Level, 2);
    EXPECT_EQ(host.interval, 154);
    EXPECT_EQ(s.Bombs, 5) << "one for the long run, one for the level";
    EXPECT_TRUE(s.MagicPending);
    EXPECT_EQ(s.PieceY, -3) << "the magic column is the one just spawned";
}

// Each interval is the one before divided by 1.3 and rounded to the nearest whole number: 200
// gives 153.8, so 154, then 118.5, so 118. At 2 the quotient 1.54 rounds back to 2, which is why
// the sequence stays there.
TEST(LevelUp, IntervalShrinksLevelByLevelDownToTwo) {
    FakeHost host;
    GameState state;
    const uint16_t expected[] = {154, 118, 91, 70, 54, 42, 32, 25, 19, 15, 12, 9, 7, 5, 4, 3, 2, 2, 2, 2};
    for (uint16_t interval : expected) {
        LevelUp(state, host);
        EXPECT_EQ(host.interval, interval);
    }
    EXPECT_EQ(state.Level, 21);
    EXPECT_EQ(state.Bombs, 23);
    // Intervals below the sequence's resting point: 0 must still give 1, and 1 stays 1. The
    // largest 16-bit value checks that the calculation does not overflow.
    EXPECT_EQ(NextInterval(0), 1);
    EXPECT_EQ(NextInterval(1), 1);
    EXPECT_EQ(NextInterval(65535), 50412);
}

TEST_F(GameTest, MagicColumnOnTheFloorBlastsNothing) {
    struct Case {
        bool magic;
        std::vector<std::string> log;
    };
    // Without a ball below there is no blast; a magic landing is not painted
    // before it is written.
    const Case cases[] = {{false, {"field 0", "preview"}}, {true, {"preview"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.magic);
        game.ResetGame();
        host.Forget();
        s.MagicPending = c.magic;
        Land(4, 12, {1, 2, 3});
        EXPECT_EQ(host.log, c.log);
        // The landing uses up the flag even when there was nothing to blast, so the following
        // column is an ordinary one.
        EXPECT_FALSE(s.MagicPending);
        EXPECT_EQ(BoardRows(s, 3), (std::vector<std::string>{"....1......", "....2......", "....3......"}));
    }
}

// The colour blasted is that of the ball the column lands on, here the 4 on the floor, not one
// chosen from the column. The blast pays one point per ball, 3 here, and the row of 6s another 3.
TEST_F(GameTest, MagicColumnOnColourFourBlastsItThenResolvesAgain) {
    Draw(s, {"6..........", "466..4....."});
    s.MagicPending = true;
    Land(5, 11, {1, 4, 2});
    // The first resolution finds nothing; the blast takes the three 4s (one
    // of them the column's own), the 6 above settles into a row of three,
    // which the second resolution takes with pass factor 1.
    EXPECT_EQ(host.ClearSounds(), (std::vector<std::string>{"WAVE5", "WAVE3"}));
    EXPECT_EQ(s.Score, 6);
    EXPECT_EQ(BoardRows(s, 3), (std::vector<std::string>{"...........", ".....1.....", ".....2....."}));
    EXPECT_FALSE(s.MagicPending);
    EXPECT_EQ(s.PieceY, -3);
    EXPECT_TRUE(AllFramesZero(s));
}

// A blast adds one point per ball and raises the best score only when the new score exceeds it.
// Unlike AwardPoints it gives no level: 198 + 4 passes 200, yet level and interval stay as they
// were.
TEST(BlastColour, BestScoreFollowsTheScoreAndNoLevelUpComes) {
    struct Case {
        int64_t score;
        int64_t best;
        int32_t balls;
        int64_t scoreAfter;
        int64_t bestAfter;
    };
    const Case cases[] = {
        {198, 199, 4, 202, 202}, {10, 100, 3, 13, 100}, {195, 500, 10, 205, 500},
        {100, 100, 0, 100, 100}, {0, -7, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + " best " + std::to_string(c.best));
        FakeHost host;
        GameState state;
        // The balls lie side by side on the floor, leaving the last column for the other colour,
        // so a case can have at most ColCount - 1 of them.
        for (int32_t k = 0; k < c.balls; ++k) state.Board[k][RowCount - 1] = 3;
        state.Board[ColCount - 1][RowCount - 1] = 5;
        state.Score = c.score;
        state.BestScore = c.best;
        BlastColour(state, host, 3);
        EXPECT_EQ(state.Score, c.scoreAfter);
        EXPECT_EQ(CountBalls(state), 1) << "only the other colour stays";
        EXPECT_EQ(state.BestScore, c.bestAfter);
        EXPECT_EQ(state.Level, 1);
        EXPECT_FALSE(state.MagicPending);
        EXPECT_EQ(host.interval, 200);
        EXPECT_EQ(host.log.back(), "field 0");
        // The sound does not depend on the number of balls; it plays even in the case with none.
        EXPECT_EQ(host.ClearSounds(), std::vector<std::string>{"WAVE5"});
    }
}

}  // namespace
}  // namespace pelm::test
