// The bomb click, the cursor hint, the pause and suspend handlers, and what
// the player can do while a resolution is still animating.
#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace pelm::testing {
namespace {

constexpr int32_t kCell = 33;

// Pixel inside the cell (x, y), near its far corner.
int32_t Px(int32_t cell) { return cell * kCell + kCell - 1; }

TEST_F(GameTest, BombClickThatCannotBeCarriedOutDoesNothing) {
    struct Case {
        const char* name;
        const char* bombs;
        bool enabled;
        int32_t px, py;
    };
    const Case cases[] = {
        {"no bombs", "0", true, Px(3), Px(14)},
        {"an empty cell", "3", true, Px(3), Px(13)},
        {"the falling column", "3", true, Px(5), Px(3)},
        {"paused", "3", false, Px(3), Px(14)},
        {"left of the well", "3", true, -1, Px(14)},
        {"right of the well", "3", true, ColCount * kCell, Px(14)},
        {"below the well", "3", true, Px(3), RowCount * kCell},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.ResetGame();
        Draw(s, {"0..2......."});
        PlaceColumn(5, 2, {1, 2, 3});
        s.bombs = c.bombs;
        host.enabled = c.enabled;
        const GameState before = s;
        host.Forget();
        game.PaintBox1MouseDown(c.px, c.py);
        EXPECT_FALSE(game.Resolving());
        EXPECT_TRUE(host.log.empty());
        EXPECT_EQ(s.bombs, c.bombs);
        EXPECT_EQ(s.Board, before.Board);
        EXPECT_EQ(s.Marks, before.Marks);
    }
}

TEST_F(GameTest, BombUnderAStackFallsAndResolvesWithPassesFromOne) {
    Draw(s, {"...4.......", "...2.......", ".225......."});
    PlaceColumn(8, 2, {1, 2, 3});
    game.PaintBox1MouseDown(3 * kCell, 14 * kCell);  // the cell's first pixel
    EXPECT_EQ(host.log.front(), "WAVE3");
    EXPECT_EQ(s.bombs, "2");
    EXPECT_TRUE(game.Resolving());
    ASSERT_GE(RunResolution(game, host), 0);
    EXPECT_EQ(host.stepsAsked, 0);
    // The bombed ball vanishes in five frames; no repaint of its own after
    // settling; the row of three that the falling stack made is one pass.
    EXPECT_EQ(host.fieldFrames, (std::vector<int32_t>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(host.ClearSounds(), (std::vector<std::string>{"WAVE3", "WAVE3"}));
    EXPECT_EQ(s.scores, "3");
    EXPECT_EQ(BoardRows(s, 3), (std::vector<std::string>{"...........", "...........", "...4......."}));
    EXPECT_EQ(s.Piece, (Column{1, 2, 3})) << "the falling column is left alone";
    EXPECT_TRUE(AllFramesZero(s));
}

TEST_F(GameTest, BombLeavesMarksOfAnEarlierResolutionAlone) {
    Draw(s, {"1.2........"});
    s.Marks[0][RowCount - 1] = -1;  // as a resolution cut off after its last pass leaves them
    game.PaintBox1MouseDown(Px(2), Px(14));
    game.Step();
    EXPECT_EQ(s.Frames[0][RowCount - 1], 0) << "only the bombed ball plays the vanish";
    EXPECT_EQ(s.Frames[2][RowCount - 1], 2);
    RunResolution(game, host);
    EXPECT_EQ(BoardRows(s, 1), std::vector<std::string>{"1.........."});
}

TEST_F(GameTest, ALevelUpAfterABombMakesTheFallingColumnMagic) {
    s.scores = "199";
    Draw(s, {"...4.......", "...2.......", ".225......."});
    PlaceColumn(8, 2, {1, 2, 3});
    game.PaintBox1MouseDown(Px(3), Px(14));
    RunResolution(game, host);
    EXPECT_EQ(s.level, "2");
    EXPECT_TRUE(s.MagicPending);
    EXPECT_EQ(s.Piece, (Column{1, 2, 3}));
}

TEST_F(GameTest, CursorShowsTheBallOnlyOverABallOfTheWell) {
    Draw(s, {"0.........."});
    PlaceColumn(5, 2, {1, 2, 3});
    struct Case {
        int32_t px, py, slot;
    };
    const Case cases[] = {
        {0, Px(14), 1},           {Px(0), RowCount * kCell - 1, 1}, {Px(1), Px(14), 0},
        {Px(5), Px(3), 0},        {-1, Px(14), 0},                  {-32, Px(14), 0},
        {Px(0), RowCount * kCell, 0}, {ColCount * kCell, 0, 0},     {-100000, 100000, 0},
    };
    for (const auto& c : cases) {
        host.Forget();
        game.PaintBox1MouseMove(c.px, c.py);
        EXPECT_EQ(host.cursorSlots, std::vector<int>{c.slot}) << c.px << ", " << c.py;
    }
    s.CellSize = 10;  // the cell follows the window's cell size
    host.Forget();
    game.PaintBox1MouseMove(5, 145);
    EXPECT_EQ(host.cursorSlots, std::vector<int>{1});
}

TEST_F(GameTest, PauseTwiceGivesTheGreenLampBackAndKeepsTheSubStep) {
    game.main_timerTimer();
    game.FormKeyDown(KeyPause);
    EXPECT_FALSE(host.enabled);
    EXPECT_TRUE(s.PauseLampRed);
    game.Image20Click();
    EXPECT_TRUE(host.enabled);
    EXPECT_FALSE(s.PauseLampRed);
    EXPECT_EQ(s.TickPhase, 1);
    EXPECT_EQ(host.log, (std::vector<std::string>{"field 0", "timer off", "timer on"}))
        << "each change restarts the wait";
}

TEST_F(GameTest, MinimiseAndRestoreKeepThePauseState) {
    struct Case {
        bool enabledBefore;
        bool pausedFlag;
        bool enabledAfter;
    };
    const Case cases[] = {{true, false, true}, {false, true, false}};
    for (const auto& c : cases) {
        host.enabled = c.enabledBefore;
        s.PauseLampRed = !c.enabledBefore;
        game.ApplicationEvents1Minimize();
        EXPECT_FALSE(host.enabled);
        EXPECT_EQ(s.PausedBeforeMinimize, c.pausedFlag);
        game.ApplicationEvents1Restore();
        EXPECT_EQ(host.enabled, c.enabledAfter);
        EXPECT_EQ(s.PausedBeforeMinimize, c.pausedFlag);
        EXPECT_EQ(s.PauseLampRed, !c.enabledBefore) << "the lamp belongs to the pause toggle";
    }
}

// A landing whose resolution has two passes (the worked example), stopped
// right after the landing tick.
class DuringALanding : public GameTest {
protected:
    void SetUp() override {
        Draw(s, {"000........", "2321......."});
        PlaceColumn(3, 11, {1, 1, 0});
        game.main_timerTimer();
        ASSERT_TRUE(game.Resolving());
        host.Forget();
    }
};

TEST_F(DuringALanding, TicksDownAndBombClicksAreIgnored) {
    const GameState before = s;
    game.main_timerTimer();
    game.FormKeyDown(KeyDown);
    game.FormKeyDown(KeyLeft);
    game.PaintBox1MouseDown(Px(1), Px(14));
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(s.TickPhase, before.TickPhase);
    EXPECT_EQ(s.Board, before.Board);
    EXPECT_EQ(s.bombs, before.bombs);
    ASSERT_GE(RunResolution(game, host), 0);
    EXPECT_EQ(s.scores, "11");
}

TEST_F(DuringALanding, PauseStopsTheTimerAndTheResolutionStillEnds) {
    game.FormKeyDown(KeyPause);
    EXPECT_EQ(host.log, std::vector<std::string>{"timer off"});
    EXPECT_TRUE(s.PauseLampRed);
    ASSERT_GE(RunResolution(game, host), 0);
    EXPECT_EQ(s.scores, "11");
    EXPECT_EQ(host.previews, 1) << "the next column spawned";
    EXPECT_FALSE(host.enabled) << "and the game is paused";
    game.ApplicationEvents1Minimize();
    game.ApplicationEvents1Restore();
    EXPECT_FALSE(host.enabled);
}

TEST_F(DuringALanding, MinimiseActsAtOnce) {
    game.ApplicationEvents1Minimize();
    EXPECT_EQ(host.log, std::vector<std::string>{"timer off"});
    game.ApplicationEvents1Restore();
    EXPECT_TRUE(host.enabled);
    ASSERT_GE(RunResolution(game, host), 0);
}

TEST_F(DuringALanding, CommandsWaitForTheEndAndRunInOrder) {
    std::vector<std::string> seen;
    game.WhenIdle([&] {
        seen.push_back("first, resolving: " + std::to_string(game.Resolving()));
        game.ResetGame();
        game.SpawnColumn();
        host.log.push_back("new game");
    });
    game.WhenIdle([&] { seen.push_back("second"); });
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(s.Board[3][11], 1) << "the board is not touched meanwhile";
    ASSERT_GE(RunResolution(game, host), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"first, resolving: 0", "second"}));
    // The landing's own end (the spawn) comes first, then the command.
    const auto preview = std::find(host.log.begin(), host.log.end(), "preview");
    const auto command = std::find(host.log.begin(), host.log.end(), "new game");
    EXPECT_LT(preview, command);
    EXPECT_EQ(s.scores, "0") << "the new game replaced the finished landing";
    EXPECT_EQ(CountBalls(s), 0);

    game.WhenIdle([&] { seen.push_back("third"); });  // idle: at once
    EXPECT_EQ(seen.back(), "third");
}

TEST_F(GameTest, DuringABombTheColumnStillMovesAndTurnsButDoesNotFall) {
    Draw(s, {"...4.......", "...2.......", ".225......."});
    PlaceColumn(6, 2, {1, 2, 3});
    s.TickPhase = 1;
    game.PaintBox1MouseDown(Px(3), Px(14));
    ASSERT_TRUE(game.Resolving());
    game.FormKeyDown(KeyLeft);
    EXPECT_EQ(s.PieceX, 5);
    game.FormKeyDown(KeyUp);
    EXPECT_EQ(s.Piece, (Column{2, 3, 1}));
    game.FormKeyDown(KeyRight);
    game.FormKeyDown(KeyRight);
    EXPECT_EQ(s.PieceX, 7);
    game.FormKeyDown(KeyDown);
    game.main_timerTimer();
    EXPECT_EQ(s.TickPhase, 1);
    EXPECT_EQ(s.PieceY, 2);
    ASSERT_GE(RunResolution(game, host), 0);
    EXPECT_EQ(s.scores, "3");
}

}  // namespace
}  // namespace pelm::testing
