// The bomb click, the cursor hint, the pause and suspend handlers, and what
// the player can do while a resolution is still animating.
#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace pelm::test {
namespace {

TEST_F(GameTest, BombClickThatCannotBeCarriedOutDoesNothing) {
    struct Case {
        const char* name;
        int64_t bombs;
        bool paused;
        uint8_t suspendedFor;
        int32_t x, y;
    };
    constexpr auto Minimised = static_cast<uint8_t>(Suspension::Minimised);
    const Case cases[] = {
        {"no bombs", 0, false, 0, 3, 14},
        {"an empty cell", 3, false, 0, 3, 13},
        {"the falling column", 3, false, 0, 5, 3},
        {"paused", 3, true, 0, 3, 14},
        {"minimised", 3, false, Minimised, 3, 14},
        {"left of the well", 3, false, 0, -1, 14},
        {"right of the well", 3, false, 0, ColCount, 14},
        {"below the well", 3, false, 0, 3, RowCount},
        {"far outside", 3, false, 0, -100000, 100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.ResetGame();
        Draw(s, {"0..2......."});
        PlaceColumn(5, 2, {1, 2, 3});
        s.Bombs = c.bombs;
        s.Paused = c.paused;
        s.SuspendedFor = c.suspendedFor;
        const GameState before = s;
        host.Forget();
        game.Act({Action::Bomb, c.x, c.y});
        EXPECT_FALSE(game.Resolving());
        EXPECT_TRUE(host.log.empty());
        EXPECT_EQ(s.Bombs, c.bombs);
        EXPECT_EQ(s.Board, before.Board);
        EXPECT_EQ(s.Marks, before.Marks);
    }
}

TEST_F(GameTest, BombUnderAStackFallsAndResolvesWithPassesFromOne) {
    Draw(s, {"...4.......", "...2.......", ".225......."});
    PlaceColumn(8, 2, {1, 2, 3});
    game.Act({Action::Bomb, 3, 14});
    EXPECT_EQ(host.log.front(), "WAVE3");
    EXPECT_EQ(s.Bombs, 2);
    EXPECT_TRUE(game.Resolving());
    ASSERT_GE(RunResolution(game, host), 0);
    EXPECT_EQ(host.stepsAsked, 0);
    // The bombed ball vanishes in five frames; no repaint of its own after
    // settling; the row of three that the falling stack made is one pass.
    EXPECT_EQ(host.fieldFrames, (std::vector<int32_t>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(host.ClearSounds(), (std::vector<std::string>{"WAVE3", "WAVE3"}));
    EXPECT_EQ(s.Score, 3);
    EXPECT_EQ(BoardRows(s, 3), (std::vector<std::string>{"...........", "...........", "...4......."}));
    EXPECT_EQ(s.Piece, (Column{1, 2, 3})) << "the falling column is left alone";
    EXPECT_TRUE(AllFramesZero(s));
}

TEST_F(GameTest, BombLeavesMarksOfAnEarlierResolutionAlone) {
    Draw(s, {"1.2........"});
    s.Marks[0][RowCount - 1] = -1;  // as a resolution cut off after its last pass leaves them
    game.Act({Action::Bomb, 2, 14});
    game.Step();
    EXPECT_EQ(s.Frames[0][RowCount - 1], 0) << "only the bombed ball plays the vanish";
    EXPECT_EQ(s.Frames[2][RowCount - 1], 2);
    RunResolution(game, host);
    EXPECT_EQ(BoardRows(s, 1), std::vector<std::string>{"1.........."});
}

TEST_F(GameTest, ALevelUpAfterABombMakesTheFallingColumnMagic) {
    s.Score = 199;
    Draw(s, {"...4.......", "...2.......", ".225......."});
    PlaceColumn(8, 2, {1, 2, 3});
    game.Act({Action::Bomb, 3, 14});
    RunResolution(game, host);
    EXPECT_EQ(s.Level, 2);
    EXPECT_TRUE(s.MagicPending);
    EXPECT_EQ(s.Piece, (Column{1, 2, 3}));
}

TEST_F(GameTest, CursorShowsTheBallOnlyOverABallOfTheWell) {
    Draw(s, {"0.........."});
    PlaceColumn(5, 2, {1, 2, 3});
    struct Case {
        int32_t x, y, slot;
    };
    const Case cases[] = {
        {0, 14, 1},       {1, 14, 0},           {5, 3, 0} /* the falling column */, {-1, 14, 0}, {0, RowCount, 0},
        {ColCount, 0, 0}, {-100000, 100000, 0},
    };
    for (const auto& c : cases) {
        host.Forget();
        game.HoverAt(c.x, c.y);
        EXPECT_EQ(host.cursorSlots, std::vector<int>{c.slot}) << c.x << ", " << c.y;
    }
}

TEST_F(GameTest, PauseTwiceGivesTheGreenLampBackAndKeepsTheSubStep) {
    game.Tick();
    game.Act({Action::TogglePause});
    EXPECT_FALSE(host.enabled);
    EXPECT_TRUE(s.Paused);
    game.Act({Action::TogglePause});
    EXPECT_TRUE(host.enabled);
    EXPECT_FALSE(s.Paused);
    EXPECT_EQ(s.TickPhase, 1);
    EXPECT_EQ(host.log, (std::vector<std::string>{"field 0", "timer off", "timer on"}))
        << "each change restarts the wait";
}

TEST_F(GameTest, MinimiseAndRestoreKeepThePauseState) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        if (paused) game.Act({Action::TogglePause});
        ASSERT_EQ(host.enabled, !paused);
        game.Suspend(Suspension::Minimised);
        EXPECT_FALSE(host.enabled);
        EXPECT_EQ(s.Paused, paused) << "the lamp belongs to the pause toggle";
        game.Resume(Suspension::Minimised);
        EXPECT_EQ(host.enabled, !paused);
        EXPECT_EQ(s.Paused, paused);
    }
}

// Minimising while the records are shown on demand (or the other way round)
// suspends the tick for two reasons: it goes on only when both have ended,
// and only if the game ran before the first began. Saying a reason twice,
// or ending one that never began, changes nothing.
TEST_F(GameTest, SuspensionsNestAndEachReasonCountsOnce) {
    constexpr auto Min = Suspension::Minimised;
    constexpr auto Rec = Suspension::RecordsShown;
    struct Step {
        bool suspend;
        Suspension why;
        bool enabledAfter;
    };
    const struct {
        const char* name;
        bool runningBefore;
        std::vector<Step> steps;
    } cases[] = {
        {"records, minimise, restore, back to the game",
         true,
         {{true, Rec, false}, {true, Min, false}, {false, Min, false}, {false, Rec, true}}},
        {"minimise, records, back to the game, restore",
         true,
         {{true, Min, false}, {true, Rec, false}, {false, Rec, false}, {false, Min, true}}},
        {"records twice, back once", true, {{true, Rec, false}, {true, Rec, false}, {false, Rec, true}}},
        {"minimised twice, restored once", true, {{true, Min, false}, {true, Min, false}, {false, Min, true}}},
        {"a reason that never began", true, {{true, Min, false}, {false, Rec, false}, {false, Min, true}}},
        {"ending with none begun", true, {{false, Min, true}, {false, Rec, true}}},
        {"paused before both",
         false,
         {{true, Rec, false}, {true, Min, false}, {false, Min, false}, {false, Rec, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.Paused = false;
        host.enabled = true;
        if (!c.runningBefore) game.Act({Action::TogglePause});
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            if (step.suspend) {
                game.Suspend(step.why);
            } else {
                game.Resume(step.why);
            }
            EXPECT_EQ(host.enabled, step.enabledAfter) << "after step " << i;
        }
        EXPECT_EQ(s.SuspendedFor, 0);
        EXPECT_EQ(s.Paused, !c.runningBefore) << "the lamp belongs to the pause toggle";
    }
}

// The pause toggle during a suspension (the records shown over the game, the
// window minimised) only flips the pause and the lamp: the tick stays
// stopped until the last suspension ends, and then runs only if not paused.
// Neither the column nor a bomb moves meanwhile.
TEST_F(GameTest, ThePauseToggleDuringASuspensionOnlyFlipsThePause) {
    const struct {
        const char* name;
        Suspension why;
        bool pausedBefore;
        int toggles;
        bool runsAfter;
    } cases[] = {
        {"records shown, toggled once", Suspension::RecordsShown, false, 1, false},
        {"records shown, toggled twice", Suspension::RecordsShown, false, 2, true},
        {"records shown over a paused game, toggled", Suspension::RecordsShown, true, 1, true},
        {"minimised, toggled once", Suspension::Minimised, false, 1, false},
        {"minimised while paused, toggled", Suspension::Minimised, true, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.NewGame();
        Draw(s, {"0.........."});
        PlaceColumn(5, 2, {1, 2, 3});
        if (c.pausedBefore) game.Act({Action::TogglePause});
        game.Suspend(c.why);
        const GameState before = s;
        host.Forget();
        for (int k = 0; k < c.toggles; ++k) {
            game.Act({Action::TogglePause});
            EXPECT_FALSE(host.enabled) << "the tick stays stopped behind the suspension";
        }
        EXPECT_EQ(s.Paused, !c.runsAfter);
        for (const Action steer : {Action::MoveLeft, Action::Rotate, Action::StepDown}) game.Act({steer});
        game.Act({Action::Bomb, 0, 14});
        EXPECT_FALSE(game.Resolving());
        EXPECT_EQ(s.PieceX, before.PieceX);
        EXPECT_EQ(s.Piece, before.Piece);
        EXPECT_EQ(s.TickPhase, before.TickPhase);
        EXPECT_EQ(s.Bombs, before.Bombs);
        EXPECT_TRUE(host.log.empty()) << "nothing painted, no timer change";

        game.Resume(c.why);
        EXPECT_EQ(host.enabled, c.runsAfter);
        EXPECT_EQ(s.Paused, !c.runsAfter);
    }
}

// A saved game read over the one in play: it runs when the tick ran, stays
// paused when paused; after a game's end it stands still (the green lamp)
// until the pause toggle starts it; a game saved after its end is over again.
TEST_F(GameTest, ALoadedGameRunsAsTheTickRanAndStandsStillAfterAGamesEnd) {
    const struct {
        const char* name;
        const char* before;  // P pause toggle, O the game ended
        bool finished;       // the file holds an ended game (no falling column)
        bool runs;
        bool paused;
        bool over;
    } cases[] = {
        {"over a running game", "", false, true, false, false},
        {"over a paused game", "P", false, false, true, false},
        {"after a game's end", "O", false, false, false, false},
        {"paused, then the end", "PO", false, false, true, false},
        {"an ended game over a running one", "", true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.NewGame();
        for (const char* a = c.before; *a != '\0'; ++a) {
            if (*a == 'P') {
                game.Act({Action::TogglePause});
            } else {
                // A column lands above the well; the game ends inside the resolution.
                for (int32_t y = 0; y < RowCount; ++y) s.Board[5][y] = 2 + y % 2;
                Land(5, -3, {1, 1, 1});
                ASSERT_TRUE(s.Over);
            }
        }
        game.LoadSavedGame([&](GameState& state) {
            for (auto& column : state.Board) column.fill(EmptyCell);
            state.Piece = c.finished ? Column{EmptyCell, EmptyCell, EmptyCell} : Column{1, 2, 3};
            state.PieceX = 5;
            state.PieceY = 2;
            state.TickPhase = 0;
        });
        EXPECT_EQ(host.enabled, c.runs);
        EXPECT_EQ(s.Paused, c.paused);
        EXPECT_EQ(s.Over, c.over);
        if (c.over) continue;
        if (!c.runs) {
            game.Act({Action::TogglePause});
            EXPECT_TRUE(host.enabled) << "the pause toggle starts it";
            EXPECT_FALSE(s.Paused);
        }
        game.Act({Action::StepDown});
        EXPECT_EQ(s.TickPhase, 1) << "and it plays on";
    }
}

// A new game runs under the green lamp whatever held the last one: the pause
// toggle, the records shown on demand, both, its end, or the halt of a game
// loaded after its end; only a minimised
// window holds it, until the restore. After it the pause toggle and each
// suspension act as on any running game.
TEST_F(GameTest, ANewGameRunsUnderTheGreenLampWhateverHeldTheLastOne) {
    const struct {
        const char* name;
        const char* before;  // P pause toggle, R records shown, M minimised, O the game ended,
                             // L a game in progress loaded
        bool runsAtOnce;
    } cases[] = {
        {"running", "", true},
        {"paused", "P", true},
        {"records shown", "R", true},
        {"paused, then records shown", "PR", true},
        {"ended", "O", true},
        {"ended, then records shown", "OR", true},
        {"ended, then a game loaded", "OL", true},
        {"records shown, then paused", "RP", true},
        {"records shown, then minimised", "RM", false},
        {"paused, then minimised", "PM", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.enabled = true;
        s.Paused = false;
        s.Halted = false;
        s.SuspendedFor = 0;
        s.Over = false;
        for (const char* a = c.before; *a != '\0'; ++a) {
            switch (*a) {
                case 'P': game.Act({Action::TogglePause}); break;
                case 'R': game.Suspend(Suspension::RecordsShown); break;
                case 'M': game.Suspend(Suspension::Minimised); break;
                case 'L': game.LoadSavedGame([](GameState& state) { state.Piece = {1, 2, 3}; }); break;
                default: game.LoadSavedGame([](GameState& state) { state.Piece[0] = EmptyCell; }); break;
            }
        }
        ASSERT_EQ(host.enabled, *c.before == '\0');

        game.NewGame();

        EXPECT_EQ(host.enabled, c.runsAtOnce);
        EXPECT_FALSE(s.Paused);
        EXPECT_FALSE(s.Halted);
        EXPECT_FALSE(s.Over);
        EXPECT_EQ(s.PieceY, -3) << "the first column falls";
        EXPECT_EQ(s.Score, 0);
        game.Resume(Suspension::Minimised);
        EXPECT_TRUE(host.enabled) << "running after the restore";
        EXPECT_EQ(s.SuspendedFor, 0);
        game.Act({Action::TogglePause});
        EXPECT_FALSE(host.enabled);
        EXPECT_TRUE(s.Paused) << "the toggle pauses it";
        game.Act({Action::TogglePause});
        EXPECT_TRUE(host.enabled);
        EXPECT_FALSE(s.Paused);
        for (const Suspension why : {Suspension::RecordsShown, Suspension::Minimised}) {
            game.Suspend(why);
            EXPECT_FALSE(host.enabled) << "each suspension stops it again";
            game.Resume(why);
            EXPECT_TRUE(host.enabled);
        }
    }
}

// A landing whose resolution has two passes (the worked example), stopped
// right after the landing tick.
class DuringALanding : public GameTest {
protected:
    void SetUp() override {
        Draw(s, {"000........", "2321......."});
        PlaceColumn(3, 11, {1, 1, 0});
        game.Tick();
        ASSERT_TRUE(game.Resolving());
        host.Forget();
    }
};

TEST_F(DuringALanding, TicksDownAndBombClicksAreIgnored) {
    const GameState before = s;
    game.Tick();
    game.Act({Action::StepDown});
    game.Act({Action::MoveLeft});
    game.Act({Action::Bomb, 1, 14});
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(s.TickPhase, before.TickPhase);
    EXPECT_EQ(s.Board, before.Board);
    EXPECT_EQ(s.Bombs, before.Bombs);
    ASSERT_GE(RunResolution(game, host), 0);
    EXPECT_EQ(s.Score, 11);
}

TEST_F(DuringALanding, PauseStopsTheTimerAndTheResolutionStillEnds) {
    game.Act({Action::TogglePause});
    EXPECT_EQ(host.log, std::vector<std::string>{"timer off"});
    EXPECT_TRUE(s.Paused);
    ASSERT_GE(RunResolution(game, host), 0);
    EXPECT_EQ(s.Score, 11);
    EXPECT_EQ(host.previews, 1) << "the next column spawned";
    EXPECT_FALSE(host.enabled) << "and the game is paused";
    game.Suspend(Suspension::Minimised);
    game.Resume(Suspension::Minimised);
    EXPECT_FALSE(host.enabled);
}

TEST_F(DuringALanding, MinimiseActsAtOnce) {
    game.Suspend(Suspension::Minimised);
    EXPECT_EQ(host.log, std::vector<std::string>{"timer off"});
    game.Resume(Suspension::Minimised);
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
    EXPECT_EQ(s.Score, 0) << "the new game replaced the finished landing";
    EXPECT_EQ(CountBalls(s), 0);

    game.WhenIdle([&] { seen.push_back("third"); });  // idle: at once
    EXPECT_EQ(seen.back(), "third");
}

TEST_F(GameTest, DuringABombTheColumnStillMovesAndTurnsButDoesNotFall) {
    Draw(s, {"...4.......", "...2.......", ".225......."});
    PlaceColumn(6, 2, {1, 2, 3});
    s.TickPhase = 1;
    game.Act({Action::Bomb, 3, 14});
    ASSERT_TRUE(game.Resolving());
    game.Act({Action::MoveLeft});
    EXPECT_EQ(s.PieceX, 5);
    game.Act({Action::Rotate});
    EXPECT_EQ(s.Piece, (Column{2, 3, 1}));
    game.Act({Action::MoveRight});
    game.Act({Action::MoveRight});
    EXPECT_EQ(s.PieceX, 7);
    game.Act({Action::StepDown});
    game.Tick();
    EXPECT_EQ(s.TickPhase, 1);
    EXPECT_EQ(s.PieceY, 2);
    ASSERT_GE(RunResolution(game, host), 0);
    EXPECT_EQ(s.Score, 3);
}

}  // namespace
}  // namespace pelm::test
