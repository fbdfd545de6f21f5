// "Показать игру компьютера" through the real window: the computer's game
// plays itself over the paused game in play; a key, a click on the well or
// the side panel, or a gamepad button leaves it with the game in play as it
// was; it starts by itself after the idle wait only when nothing touched the
// window; its games end without a record and the next one begins.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "storage/records_table.h"
#include "storage/replay_file.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/records/records_panel.h"
#include "ui/render/paint_box.h"
#include "ui/render/shadow_label.h"
#include "ui/window/chrome.h"
#include "ui/window/demo_viewer.h"
#include "ui/window/pad_action.h"

namespace pelm::test {
namespace {

// What the game in play is: its well, its column and its counters.
struct Snapshot {
    Grid board;
    Column piece;
    Column next;
    int32_t pieceX;
    int32_t pieceY;
    int32_t tickPhase;
    int64_t score;
    int64_t bombs;
    bool paused;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Of(const GameState& state) {
    return {state.Board,     state.Piece, state.NextPiece, state.PieceX, state.PieceY,
            state.TickPhase, state.Score, state.Bombs,     state.Paused};
}

class DemoTest : public MainWindowTest {
protected:
    // A shown window with these settings of the demo.
    MainWindow& ShownWith(const std::function<void(MainWindow::Settings&)>& adjust) {
        WriteCursorFile(Dir());
        MainWindow::Settings settings = WindowSettings(Dir(), false);
        adjust(settings);
        window_.reset();
        window_ = std::make_unique<MainWindow>(settings);
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        return *window_;
    }

    // The game in play with a landed ball, some score and a best score of its
    // own, so that a change shows.
    static void GiveTheGameSomething(MainWindow& window) {
        GameState& state = window.Rules().EditState();
        state.Board[0][RowCount - 1] = 2;
        state.Score = 40;
        state.BestScore = 555;
    }

    // Starts the demo from the game menu.
    static DemoViewer& StartDemo(MainWindow& window) {
        window.Menus().showDemo->trigger();
        DemoViewer* demo = window.Demo();
        EXPECT_NE(demo, nullptr);
        return *demo;
    }
};

TEST_F(DemoTest, TheMenuItemShowsTheComputersGameMovingOverThePausedGame) {
    MainWindow& window = ShownWindow();
    GiveTheGameSomething(window);
    DemoViewer& demo = StartDemo(window);
    const Snapshot inPlay = Of(window.Rules().State());
    EXPECT_TRUE(window.Rules().State().Paused) << "the game in play waits paused";
    EXPECT_FALSE(window.Rules().State().TickRuns());
    ASSERT_NE(window.DemoPlate(), nullptr);
    EXPECT_TRUE(window.DemoPlate()->isVisible());
    EXPECT_EQ(window.DemoPlate()->text(), QStringLiteral("Игра компьютера. Нажмите любую клавишу"));
    EXPECT_EQ(window.DemoPlate()->geometry().bottom(), window.Screen().playfield->rect().bottom())
        << "at the foot of the well";

    // The computer's game moves on: its column falls and moves, the counters
    // show its game; the game in play stays as it was.
    const Snapshot shownAtStart = Of(demo.State());
    EXPECT_EQ(demo.State().Score, 0);
    EXPECT_EQ(window.Screen().scoreCounter->text(), QStringLiteral("0")) << "the computer's score shows";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Of(demo.State()) != shownAtStart; }, 5000))
        << "the computer's game stood still";
    EXPECT_EQ(Of(window.Rules().State()), inPlay);
    EXPECT_EQ(window.Screen().scoreCounter->text(), QString::number(demo.State().Score));
    EXPECT_EQ(window.Screen().bestScoreCounter->text(), QStringLiteral("555")) << "measured against the player's best";
    EXPECT_EQ(window.Demo(), &demo);
    EXPECT_TRUE(messages_.texts.isEmpty());
}

// Any key leaves the demo and does nothing else: not the game's keys, not a
// command's, not the pause.
TEST_F(DemoTest, AnyKeyLeavesTheDemoWithTheGameAsItWasAndPaused) {
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"Left", Qt::Key_Left, Qt::NoModifier},     {"Down", Qt::Key_Down, Qt::NoModifier},
        {"P", Qt::Key_P, Qt::NoModifier},           {"Escape", Qt::Key_Escape, Qt::NoModifier},
        {"Ctrl+N", Qt::Key_N, Qt::ControlModifier}, {"A letter", Qt::Key_X, Qt::NoModifier},
    };
    MainWindow& window = ShownWindow();
    GiveTheGameSomething(window);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartDemo(window);
        const Snapshot inPlay = Of(window.Rules().State());
        const size_t events = window.Rules().Recording().events.size();
        QTest::keyClick(window.windowHandle(), c.key, c.modifiers);
        EXPECT_EQ(window.Demo(), nullptr);
        EXPECT_FALSE(window.DemoPlate()->isVisible());
        EXPECT_EQ(Of(window.Rules().State()), inPlay);
        EXPECT_TRUE(window.Rules().State().Paused);
        EXPECT_EQ(window.Rules().Recording().events.size(), events) << "nothing reached the game";
        EXPECT_EQ(window.Screen().scoreCounter->text(), QStringLiteral("40")) << "the game in play shows again";
    }
    // Back in the game, the keys are the game's again.
    QTest::keyClick(window.windowHandle(), Qt::Key_P);
    EXPECT_TRUE(window.Rules().State().TickRuns());
}

// A click on the well or the side panel leaves the demo (and throws no bomb);
// the bars' drag handles and menus do as they always do, and the demo goes on.
TEST_F(DemoTest, AClickOnTheWellOrThePanelLeavesTheDemoTheBarsDoNot) {
    MainWindow& window = ShownWindow();
    GiveTheGameSomething(window);
    const int cell = window.CellSize();
    const struct {
        const char* name;
        std::function<QWidget*()> where;
        QPoint at;  // in the widget; null: its middle
        bool leaves;
    } cases[] = {
        {"the well's landed ball", [&] { return window.Screen().playfield; },
         QPoint(cell / 2, (RowCount - 1) * cell + cell / 2), true},
        {"the counters", [&] { return window.Screen().counterPlates; }, QPoint(), true},
        {"the preview", [&] { return window.Screen().preview; }, QPoint(), true},
        {"the pause button", [&] { return window.Screen().pauseButton; }, QPoint(), true},
        {"the title bar's caption", [&] { return window.Screen().caption; }, QPoint(), false},
        {"the bottom bar's filler", [&] { return window.Screen().bottomFiller; }, QPoint(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartDemo(window);
        const Snapshot inPlay = Of(window.Rules().State());
        QWidget* target = c.where();
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, c.at.isNull() ? target->rect().center() : c.at);
        EXPECT_EQ(window.Demo() == nullptr, c.leaves);
        EXPECT_EQ(Of(window.Rules().State()), inPlay) << "no bomb, no pause toggle";
        window.LeaveDemo();
    }
    // The game menu's button opens its menu over the demo, which plays on.
    StartDemo(window);
    QTest::mouseClick(window.Screen().gameMenuButton, Qt::LeftButton);
    EXPECT_TRUE(window.Menus().gameMenu->isVisible());
    EXPECT_NE(window.Demo(), nullptr);
    window.Menus().gameMenu->hide();
}

// A gamepad button leaves the demo as a key does, and moves nothing.
TEST_F(DemoTest, AGamepadButtonLeavesTheDemo) {
    const PadAction actions[] = {PadAction::Left, PadAction::Rotate, PadAction::Pause, PadAction::Menu};
    MainWindow& window = ShownWindow();
    GiveTheGameSomething(window);
    for (const PadAction action : actions) {
        SCOPED_TRACE(static_cast<int>(action));
        StartDemo(window);
        const Snapshot inPlay = Of(window.Rules().State());
        window.OnGamepad(action);
        EXPECT_EQ(window.Demo(), nullptr);
        EXPECT_EQ(Of(window.Rules().State()), inPlay);
        EXPECT_FALSE(window.Menus().gameMenu->isVisible());
    }
}

// A new game or the computer's balls from the game menu leave the demo first:
// the new game is the one shown, and it runs.
TEST_F(DemoTest, ANewGameFromTheMenuLeavesTheDemoFirst) {
    MainWindow& window = ShownWindow();
    GiveTheGameSomething(window);
    StartDemo(window);
    window.Menus().newGame->trigger();
    EXPECT_EQ(window.Demo(), nullptr);
    EXPECT_FALSE(window.DemoPlate()->isVisible());
    EXPECT_TRUE(window.Rules().State().TickRuns());
    EXPECT_EQ(window.Rules().State().Score, 0);

    // "Сыграть те же шарики" over the demo plays the computer's columns.
    DemoViewer& demo = StartDemo(window);
    const Column first = demo.Playing().Recording().start.piece;
    window.Menus().playSameBalls->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Rules().State().TickRuns(); }, 3000));
    EXPECT_EQ(window.Demo(), nullptr);
    EXPECT_EQ(window.Rules().State().Piece, first);
}

// "Сохранить повтор как..." over the demo writes the computer's game so far:
// the file's replay is the start and the actions of the game shown.
TEST_F(DemoTest, SaveReplayAsOverTheDemoWritesTheComputersGame) {
    MainWindow& window = ShownWindow();
    DemoViewer& demo = StartDemo(window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return demo.Playing().Recording().events.size() >= 3; }, 10000));
    const QString path = Dir() + QStringLiteral("computer");
    ChooseInFileDialog(path);
    window.Menus().saveReplayAs->trigger();
    const ReplayRead read = ReadReplayFile(ReadFile(path + QStringLiteral(".pelmreplay")));
    ASSERT_TRUE(read.replay) << read.detail;
    const Replay shown = demo.Playing().Recording();
    EXPECT_EQ(read.replay->well, shown.well);
    EXPECT_EQ(read.replay->start, shown.start);
    ASSERT_GE(read.replay->events.size(), 3u);
    ASSERT_LE(read.replay->events.size(), shown.events.size());
    EXPECT_TRUE(std::equal(read.replay->events.begin(), read.replay->events.end(), shown.events.begin()));
    EXPECT_NE(read.replay->events, window.Rules().Recording().events);
    EXPECT_EQ(window.Demo(), &demo) << "the demo goes on";
}

// The demo starts by itself once the window has stood untouched for the idle
// wait since start-up, not before; a key, a click, a menu or the gamepad
// before then keeps it from starting at all.
TEST_F(DemoTest, TheIdleStartComesOnlyWhenNothingTouchedTheWindow) {
    constexpr int kIdleMs = 300;
    const struct {
        const char* name;
        std::function<void(MainWindow&)> touch;  // null: nothing
    } cases[] = {
        {"untouched", nullptr},
        {"a key", [](MainWindow& w) { QTest::keyClick(w.windowHandle(), Qt::Key_Left); }},
        {"a click on the well", [](MainWindow& w) { QTest::mouseClick(w.Screen().playfield, Qt::LeftButton); }},
        {"the game menu",
         [](MainWindow& w) {
             QTest::mouseClick(w.Screen().gameMenuButton, Qt::LeftButton);
             w.Menus().gameMenu->hide();
         }},
        {"the gamepad", [](MainWindow& w) { w.OnGamepad(PadAction::Right); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QElapsedTimer clock;
        clock.start();
        MainWindow& window = ShownWith([](MainWindow::Settings& s) { s.demoIdleMs = kIdleMs; });
        EXPECT_EQ(window.Demo(), nullptr);
        if (c.touch) {
            c.touch(window);
            QTest::qWait(3 * kIdleMs);
            EXPECT_EQ(window.Demo(), nullptr) << "the player acted";
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.Demo() != nullptr; }, 5000));
        EXPECT_GE(clock.elapsed(), kIdleMs);
        EXPECT_TRUE(window.Rules().State().Paused) << "the first game waits paused";
        // Left and come back to, it does not start again by itself.
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        EXPECT_EQ(window.Demo(), nullptr);
        QTest::qWait(3 * kIdleMs);
        EXPECT_EQ(window.Demo(), nullptr);
    }
}

// The computer's games end as games do, and enter nothing: no record, no
// last game's replay, no saved game; after a short pause the next game
// begins with the next seed. Quick games: the novice plays them fast and
// from a high level.
TEST_F(DemoTest, TheComputersGameEndsWithoutARecordAndTheNextOneBegins) {
    QDir(Dir()).mkpath(QStringLiteral("replays"));
    {
        RecordsTable table;
        table.LoadRecords((Dir() + QStringLiteral("scores.ini")).toStdString());
        table.EnterScore("1", "Аня");
        table.SaveMerged((Dir() + QStringLiteral("scores.ini")).toStdString());
    }
    const std::string scores = ReadFile(Dir() + QStringLiteral("scores.ini"));
    ASSERT_FALSE(scores.empty());
    MainWindow& window = ShownWith([](MainWindow::Settings& s) {
        s.demo.strength = Strength::Novice;
        s.demo.startLevel = 10;
        s.demo.speed = 1000;
        s.demo.pauseBetweenGamesMs = 200;
    });
    const RecordsTable recordsBefore = window.Records();
    DemoViewer& demo = StartDemo(window);
    const uint32_t seed = demo.Seed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return demo.BetweenGames(); }, 120000)) << "the computer's game never ended";
    EXPECT_TRUE(demo.State().Over);
    EXPECT_GT(demo.State().Score, 0) << "a score the table would take";
    EXPECT_FALSE(window.RecordsScreen().isVisible());
    EXPECT_EQ(ReadFile(Dir() + QStringLiteral("scores.ini")), scores);
    EXPECT_FALSE(QFile::exists(Dir() + QStringLiteral("replays/last-game.pelmreplay")));
    EXPECT_FALSE(QFile::exists(Dir() + QStringLiteral("game.ini")));
    for (int row = 0; row < StoredRecordRows; ++row) {
        EXPECT_EQ(window.Records().Row(row).score, recordsBefore.Row(row).score);
        EXPECT_EQ(window.Records().Row(row).name, recordsBefore.Row(row).name);
    }

    ASSERT_TRUE(QTest::qWaitFor([&] { return demo.GamesStarted() >= 2; }, 5000));
    EXPECT_EQ(demo.Seed(), seed + 1);
    EXPECT_LT(demo.State().Score, 1000) << "a new game";
    EXPECT_EQ(window.Demo(), &demo);
    EXPECT_TRUE(window.Rules().State().Paused);
    EXPECT_TRUE(messages_.texts.isEmpty());
}

// --demo (the window's startDemo) shows the computer's game as soon as the
// window is on the screen, over the first game, which waits paused.
TEST_F(DemoTest, StartDemoShowsTheComputersGameOnceTheWindowIsShown) {
    MainWindow& window = ShownWith([](MainWindow::Settings& s) { s.startDemo = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Demo() != nullptr; }, 3000));
    EXPECT_TRUE(window.DemoPlate()->isVisible());
    EXPECT_TRUE(window.Rules().State().Paused);
}

}  // namespace
}  // namespace pelm::test
