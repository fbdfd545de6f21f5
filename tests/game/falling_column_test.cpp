// The falling column: how a game starts, how the tick moves and lands the
// column, the keys that steer it, and when the game ends.
#include <gtest/gtest.h>

#include "game/colour_draws.h"
#include "tests/game/game_fixture.h"

namespace pelm::test {
namespace {

TEST_F(GameTest, StartUpAndSpawnDrawColoursFromTheClock) {
    // This cell lies in the grid but outside the 11 by 15 well, so the count of 0 below holds only
    // if start-up empties the whole grid and not just the visible part.
    s.Board[50][50] = 3;  // anywhere in the grid
    host.clockMs = 4711;
    game.InitialiseAtStartup();
    EXPECT_EQ(CountBalls(s), 0);
    ColourDraws draws;
    draws.Seed(4711);
    // A braced list is evaluated left to right, so the three draws have a fixed order: the first
    // colour goes to index 0, the top ball. As function arguments their order would be
    // unspecified.
    const Column first{draws.Next(), draws.Next(), draws.Next()};
    EXPECT_EQ(s.NextPiece, first);

    // Every spawn seeds afresh: the same clock gives the same next column.
    host.clockMs = 99;
    draws.Seed(99);
    const Column second{draws.Next(), draws.Next(), draws.Next()};
    // The first spawn brings down the start-up colours and draws the next column from seed 99. The
    // second spawn brings that column down and draws the same three colours again, which would
    // differ if the draws simply ran on.
    for (int32_t spawn = 0; spawn < 2; ++spawn) {
        const Column previewed = s.NextPiece;
        host.Forget();
        game.SpawnColumn();
        EXPECT_EQ(s.Piece, previewed);
        EXPECT_EQ(s.NextPiece, second);
        EXPECT_EQ(s.PieceX, 5);
        EXPECT_EQ(s.PieceY, -3);
        EXPECT_EQ(s.FallOffset, -3.0);
        EXPECT_EQ(host.log, std::vector<std::string>{"preview"});
    }
}

// Every field gets a value that a fresh game would not have, so each expectation tells a field
// that was reset from one that was left alone.
TEST_F(GameTest, ResetGameClearsTheWellAndTheCountersOnly) {
    struct Case {
        std::optional<int64_t> stored;
        int64_t best;
    };
    // A stored 0 is a real record and replaces the 777 in memory; only the absence of a stored
    // value keeps it.
    const Case cases[] = {{523, 523}, {0, 0}, {std::nullopt, 777}};
    for (const auto& c : cases) {
        for (int32_t x = 0; x < ColCount; ++x)
            for (int32_t y = 0; y < RowCount; ++y) s.Board[x][y] = (x + y) % ColourCount;
        host.interval = 42;
        host.enabled = false;
        s.Level = 9;
        s.Bombs = 0;
        s.Score = 1234;
        s.BestScore = 777;
        s.Over = true;
        s.MagicPending = true;
        s.TickPhase = 2;
        const Column piece = s.Piece;
        const Column next = s.NextPiece;
        host.bestScore = c.stored;
        game.ResetGame();
        EXPECT_EQ(CountBalls(s), 0);
        EXPECT_EQ(host.interval, 200);
        EXPECT_FALSE(host.enabled) << "the timer's state is the caller's business";
        EXPECT_EQ(s.Level, 1);
        EXPECT_EQ(s.Bombs, 3);
        EXPECT_EQ(s.Score, 0);
        EXPECT_EQ(s.BestScore, c.best);
        EXPECT_FALSE(s.Over);
        EXPECT_TRUE(s.MagicPending) << "a due magic column is the next game's first";
        EXPECT_EQ(s.TickPhase, 2);
        EXPECT_EQ(s.Piece, piece);
        EXPECT_EQ(s.NextPiece, next);
    }
}

// The drawn position is the row plus a quarter per sub-step: -3 + 1/4 = -2.75 after the first
// tick. The fourth tick moves the row to -2, returns the sub-step to 0 and paints twice. Quarters
// are exact in a double, so plain equality is enough.
TEST_F(GameTest, FreeColumnFallsAQuarterRowPerTick) {
    const double offsets[] = {-2.75, -2.5, -2.25, -2.0, -1.75};
    const int32_t rows[] = {-3, -3, -3, -2, -2};
    const int32_t paints[] = {1, 1, 1, 2, 1};
    for (size_t k = 0; k < 5; ++k) {
        host.Forget();
        game.Tick();
        EXPECT_EQ(s.FallOffset, offsets[k]) << k;
        EXPECT_EQ(s.PieceY, rows[k]) << k;
        EXPECT_EQ(host.paints, paints[k]) << k;
    }
}

TEST_F(GameTest, RestingColumnLandsOnlyAtTheFourthSubStep) {
    Draw(s, {".....2....."});
    PlaceColumn(5, 11, {1, 3, 4});
    // PlaceColumn leaves the sub-step at 3, one tick short of landing. Starting from 0 makes all
    // four ticks visible.
    s.TickPhase = 0;
    for (int32_t k = 1; k <= 3; ++k) {
        game.Tick();
        EXPECT_EQ(s.TickPhase, k);
        EXPECT_EQ(host.paints, 0) << "a resting column is not repainted";
        EXPECT_NE(s.Piece[0], EmptyCell);
    }
    game.Tick();
    EXPECT_EQ(s.TickPhase, 0);
    // Nothing here lines up in three, so the landing needs no animation: the same tick stores the
    // balls and brings in the next column, without RunResolution.
    EXPECT_EQ(BoardRows(s, 4), (std::vector<std::string>{".....1.....", ".....3.....", ".....4.....", ".....2....."}));
    EXPECT_EQ(s.PieceY, -3) << "the next column is falling";
}

TEST_F(GameTest, RestingColumnMovedOverAGapFallsOnFromItsSubStep) {
    Draw(s, {".....2....."});
    PlaceColumn(5, 11, {1, 2, 3});
    s.TickPhase = 0;
    game.Tick();  // at rest: phase 1, drawn where it was
    EXPECT_EQ(s.FallOffset, 11.0);
    game.Act({Action::MoveRight});
    EXPECT_EQ(s.PieceX, 6);
    game.Tick();
    // The sub-step kept counting while the column was at rest, though the drawn position did not
    // follow. This tick makes it 2, so the column is drawn at 11 + 2/4 and the position 11.25 is
    // never shown.
    EXPECT_EQ(s.FallOffset, 11.5);
    game.Tick();
    EXPECT_EQ(s.FallOffset, 11.75);
    game.Tick();  // completes the row: one down, no landing
    EXPECT_EQ(s.PieceY, 12);
    EXPECT_EQ(s.FallOffset, 12.0);
    EXPECT_EQ(s.Piece, (Column{1, 2, 3}));
    // Row 12 is the lowest a column of three can reach, its balls taking rows 12 to 14, so these
    // four ticks are spent at rest and the last one lands it.
    for (int32_t k = 0; k < 4; ++k) game.Tick();
    EXPECT_EQ(BoardRows(s, 3), (std::vector<std::string>{"......1....", "......2....", ".....23...."}));
}

TEST_F(GameTest, DownSharesTheCountOfFourWithTheTimer) {
    game.Act({Action::StepDown});
    game.Act({Action::StepDown});
    game.Act({Action::StepDown});
    EXPECT_EQ(s.TickPhase, 3);
    EXPECT_EQ(s.PieceY, -3);
    // Three presses give -3 + 3/4 = -2.25. The timer's tick is then the fourth count and completes
    // the row.
    EXPECT_EQ(s.FallOffset, -2.25);
    game.Tick();
    EXPECT_EQ(s.PieceY, -2);
    EXPECT_EQ(s.TickPhase, 0);
}

TEST_F(GameTest, DownDoesNothingToAColumnThatCannotFall) {
    struct Case {
        const char* name;
        std::vector<std::string> well;
        int32_t y;
    };
    const Case cases[] = {{"resting on a ball", {".....2....."}, 11}, {"bottom ball on the lowest row", {}, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.ResetGame();
        Draw(s, c.well);
        PlaceColumn(5, c.y, {1, 2, 3});
        const GameState before = s;
        host.Forget();
        // The sub-step is already 3, so a single press that counted would land the column. Landing
        // is left to the tick.
        for (int32_t k = 0; k < 5; ++k) game.Act({Action::StepDown});
        EXPECT_EQ(s.TickPhase, 3);
        EXPECT_EQ(s.Board, before.Board);
        EXPECT_EQ(s.Piece, before.Piece);
        EXPECT_TRUE(host.log.empty());
    }
}

TEST_F(GameTest, ColumnRestingAboveTheWellEndsTheGameAfterItsResolution) {
    struct Case {
        const char* name;
        int32_t top;  // column 5 is full from this row down
        Column column;
        int64_t score;
        std::vector<std::string> topRows;  // rows 0 .. 2 of column 5 afterwards
    };
    // In the second case the 6 stays above the well while the two 7s take rows 0 and 1, on top of
    // the 7 in row 2. The three vanish for 3 points, yet the game still ends, although the top
    // rows are free again. In the first case three equal balls score nothing because none of them
    // enters the well.
    const Case cases[] = {
        {"at row -3: nothing is stored", 0, {1, 1, 1}, 0, {"2", "3", "2"}},
        {"at row -1: two balls stored and resolved", 2, {6, 7, 7}, 3, {".", ".", "."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.ResetGame();
        // The previous case ended with the timer off and ResetGame does not turn it on. The host
        // logs only changes, so without this line "timer off" would be missing from the log.
        host.enabled = true;
        // Alternating colours keep the stack from forming a line of its own, so any score comes
        // from the landing.
        for (int32_t y = c.top; y < RowCount; ++y) s.Board[5][y] = 2 + (y - c.top) % 2;  // 2, 3, 2, 3 ...
        if (c.top == 2) s.Board[5][2] = 7;
        host.Forget();
        Land(5, c.top - 3, c.column);
        EXPECT_EQ(s.Score, c.score);
        std::vector<std::string> column;
        for (const auto& row : BoardRows(s, 3, 0)) column.push_back(row.substr(5, 1));
        EXPECT_EQ(column, c.topRows);
        // The check below steps back three entries from the end of the log, which is valid only if
        // there are that many.
        ASSERT_GE(host.log.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(host.log.end() - 3, host.log.end()),
                  (std::vector<std::string>{"field 0", "timer off", "game over"}));
        EXPECT_EQ(host.previews, 0) << "no next column";
        EXPECT_TRUE(s.Over);
        EXPECT_EQ(s.Piece[0], EmptyCell);
        // No further tick runs and the pause toggle cannot restart one.
        host.Forget();
        game.Act({Action::TogglePause});
        game.Act({Action::TogglePause});
        game.Tick();
        EXPECT_TRUE(host.log.empty());
        EXPECT_FALSE(host.enabled);
        EXPECT_FALSE(s.Paused);
    }
}

TEST_F(GameTest, SideCellsAboveTheWellCountAsEmpty) {
    struct Case {
        int32_t y;
        std::vector<int32_t> blockedRows;  // filled in column 0
        int32_t x;
    };
    // A column at row y covers y to y + 2, and only those of its rows inside the well can be
    // blocked. The ball in row 7 is clear of a column at 4 but stops one at 5, which covers rows 5
    // to 7.
    const Case cases[] = {
        {-2, {1, 2}, 0},  // only row 0 lies beside it, and it is free
        {-2, {0}, 1},     // row 0 beside it is taken
        {-3, {0, 1}, 0},  // wholly above the well
        {4, {7}, 0},      // rows 4 .. 6 beside it are free
        {5, {7}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        game.ResetGame();
        for (int32_t y = 0; y < RowCount; ++y) s.Board[0][y] = EmptyCell;
        for (int32_t y : c.blockedRows) s.Board[0][y] = 4;
        PlaceColumn(1, c.y, {1, 2, 3});
        game.Act({Action::MoveLeft});
        EXPECT_EQ(s.PieceX, c.x);
    }
}

TEST_F(GameTest, MovesStopAtTheWallsAndAtBalls) {
    Draw(s, {"...5......."});
    PlaceColumn(1, 12, {1, 2, 3});
    game.Act({Action::MoveLeft});
    EXPECT_EQ(s.PieceX, 0);
    game.Act({Action::MoveLeft});
    EXPECT_EQ(s.PieceX, 0);
    game.Act({Action::MoveRight});
    game.Act({Action::MoveRight});
    EXPECT_EQ(s.PieceX, 2) << "column 3 holds a ball beside the column's bottom";
    // Setting the position directly skips the ball in column 3. From 9 the first move reaches the
    // last column, 10, and the second stops at the wall.
    s.PieceX = 9;
    game.Act({Action::MoveRight});
    game.Act({Action::MoveRight});
    EXPECT_EQ(s.PieceX, 10);
    EXPECT_EQ(s.TickPhase, 3) << "moves leave the sub-step alone";
}

TEST_F(GameTest, UpRotatesTheColoursUpwards) {
    PlaceColumn(4, 5, {1, 2, 3});
    // The top colour goes to the bottom and the others move up one, so the third turn restores the
    // first order.
    const Column expected[] = {{2, 3, 1}, {3, 1, 2}, {1, 2, 3}};
    for (const auto& colours : expected) {
        host.Forget();
        game.Act({Action::Rotate});
        EXPECT_EQ(s.Piece, colours);
        EXPECT_EQ(host.log, std::vector<std::string>{"field 0"});
    }
}

TEST_F(GameTest, SteeringDoesNothingWhileTheTickStandsOrWithoutAColumn) {
    struct Case {
        const char* name;
        bool paused, halted;
        uint8_t suspendedFor;
        int32_t top;
    };
    // The flags are written straight into the state and the host's timer stays on, so it is the
    // state that must hold the keys back. For the last case an empty top cell alone means there is
    // no column, whatever the two cells under it hold.
    const Case cases[] = {
        {"paused", true, false, 0, 1},
        {"halted since a game's end", false, true, 0, 1},
        {"records shown", false, false, static_cast<uint8_t>(Suspension::RecordsShown), 1},
        {"no column", false, false, 0, EmptyCell},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceColumn(4, 5, {c.top, 2, 3});
        s.Paused = c.paused;
        s.Halted = c.halted;
        s.SuspendedFor = c.suspendedFor;
        host.Forget();
        for (Action a : {Action::MoveLeft, Action::MoveRight, Action::Rotate, Action::StepDown}) game.Act({a});
        EXPECT_EQ(s.PieceX, 4);
        EXPECT_EQ(s.Piece, (Column{c.top, 2, 3}));
        EXPECT_EQ(s.TickPhase, 3);
        EXPECT_TRUE(host.log.empty());
    }
}

TEST_F(GameTest, AColumnWithoutColoursLandsAsEmptyCells) {
    // As a saved game without its columns leaves it.
    Draw(s, {"...........", "....1......", "....2......", "....3......"});
    s.Piece = {EmptyCell, EmptyCell, EmptyCell};
    s.PieceX = 4;
    s.PieceY = -3;
    s.FallOffset = -3.0;
    s.TickPhase = 0;
    const Column next = s.NextPiece;
    // The balls begin at row 12, so the column comes to rest at row 9: twelve rows down from -3,
    // at four ticks each.
    for (int32_t tick = 0; tick < 4 * 12; ++tick) game.Tick();
    EXPECT_EQ(s.PieceY, 9);
    // Column 3 is free at these rows, so only the missing colours can prevent the move. The tick,
    // unlike the keys, still carries such a column down.
    game.Act({Action::MoveLeft});
    EXPECT_EQ(s.PieceX, 4) << "keys do not move a column without colours";
    for (int32_t tick = 0; tick < 4; ++tick) game.Tick();
    EXPECT_EQ(CountBalls(s), 3);
    EXPECT_EQ(s.Piece, next) << "the column after it is a normal one";
    EXPECT_EQ(s.PieceY, -3);
    EXPECT_FALSE(s.Over);
}

}  // namespace
}  // namespace pelm::test

namespace pelm::test {
namespace {

TEST_F(GameTest, AGameThatEndsWhileMinimisedStaysStoppedOnRestore) {
    // Minimised during the last landing's animation, while the timer ran.
    for (int32_t y = 2; y < RowCount; ++y) s.Board[5][y] = 2 + y % 2;
    // With this 7 the landing makes a line of three, so the resolution has something to animate
    // and the game can be minimised before it ends.
    s.Board[5][2] = 7;
    PlaceColumn(5, -1, {6, 7, 7});
    game.Tick();
    ASSERT_TRUE(game.Resolving());
    game.Suspend(Suspension::Minimised);
    ASSERT_GE(RunResolution(game, host), 0);
    ASSERT_TRUE(s.Over);
    // The timer ran when the suspension began, which would normally start it again here; the end
    // of the game in between has to take precedence.
    game.Resume(Suspension::Minimised);
    EXPECT_FALSE(host.enabled) << "no tick may run without a game";
}

TEST_F(GameTest, PositionsFromAHandEditedSaveNeverReachOutsideTheGrid) {
    struct Case {
        int32_t x, y;
    };
    // Some of these positions lie beyond the grid itself, others, such as column 50, inside the
    // grid but outside the well.
    const Case cases[] = {{50, 5}, {-5, 0}, {200, -10}, {5, 40}, {-100000, 100000}, {5, -10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        game.ResetGame();
        // An earlier case may have ended its game, which stops the timer, and ResetGame leaves the
        // timer as it is.
        host.enabled = true;
        s.Over = false;
        s.Halted = false;
        s.Piece = {1, 2, 3};
        s.PieceX = c.x;
        s.PieceY = c.y;
        s.FallOffset = c.y;
        s.TickPhase = 0;
        // The ticks alone are enough for a fall of 40 rows, more than the height of the well, and
        // the presses of Down add to that.
        for (int32_t k = 0; k < 4 * 40; ++k) {
            game.Act({k % 3 == 0 ? Action::MoveLeft : Action::StepDown});
            game.Tick();
            RunResolution(game, host);
        }
        // Whatever became of it, nothing was stored outside the well.
        int32_t inWell = 0;
        for (int32_t x = 0; x < ColCount; ++x)
            for (int32_t y = 0; y < RowCount; ++y) inWell += s.Board[x][y] != EmptyCell;
        // CountBalls looks at the whole grid, so the two counts differ as soon as one ball is
        // stored beside, above or below the well.
        EXPECT_EQ(CountBalls(s), inWell);
    }
}

}  // namespace
}  // namespace pelm::test
