// "Посмотреть последнюю игру" through the real window: the last game's replay
// plays itself over the paused game, the keys drive it and reach no game,
// the bar follows it, Escape leaves; a replay that cannot be read is told.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <QProgressBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "game/replay_player.h"
#include "storage/replay_file.h"
#include "tests/game/fake_host.h"
#include "tests/game/recorded_cases.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/render/shadow_label.h"
#include "ui/window/chrome.h"
#include "ui/window/replay_viewer.h"

namespace pelm::test {
namespace {

class ReplayViewerTest : public MainWindowTest {
protected:
    void PutLastReplay(const std::string& text) {
        QDir(Dir()).mkpath(QStringLiteral("replays"));
        WriteFile(Dir() + QStringLiteral("replays/last-game.pelmreplay"), text);
    }
};

TEST_F(ReplayViewerTest, TheLastGamePlaysItselfOverThePausedGameAndEscapeLeaves) {
    // A short game that scores at once: the chain past pass 15, then a little play.
    PlayPlan plan = RecordedCases()[3].plan;
    plan.maxClock = 200;
    const Replay replay = PlayRecorded(plan).replay;
    ASSERT_GT(replay.end.score, 0);
    PutLastReplay(ReplayFileText(replay));
    MainWindow& window = ShownWindow();
    QWindow* keys = window.windowHandle();
    const int32_t pieceX = window.Rules().State().PieceX;

    window.Menus().watchLastGame->trigger();
    ReplayViewer* viewer = window.Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(window.Rules().State().TickRuns()) << "the game in play waits";
    ASSERT_TRUE(window.ReplayBar()->isVisible());

    QTest::keyClick(keys, Qt::Key_Space);
    EXPECT_TRUE(viewer->Paused());
    const uint32_t clock = viewer->Player().Clock();
    QTest::keyClick(keys, Qt::Key_Right);
    EXPECT_EQ(viewer->Player().Clock(), clock + 1) << "one step";
    QTest::keyClick(keys, Qt::Key_Left);  // the game's key: nothing moves
    QTest::keyClick(keys, Qt::Key_P);     // a pause toggle for the replay alone
    EXPECT_FALSE(viewer->Paused());
    EXPECT_FALSE(window.Rules().State().TickRuns());
    EXPECT_EQ(window.Rules().State().PieceX, pieceX);
    for (int k = 0; k < 5; ++k) QTest::keyClick(keys, Qt::Key_Plus);
    EXPECT_EQ(viewer->Speed(), 8.0);
    EXPECT_EQ(window.ReplayBar()->format(), QStringLiteral("Повтор ×8"));
    QTest::keyClick(keys, Qt::Key_Minus);
    EXPECT_EQ(viewer->Speed(), 4.0);
    QTest::keyClick(keys, Qt::Key_Plus);

    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer->Player().Over(); }, 30000));
    EXPECT_TRUE(viewer->Player().RanToEnd()) << viewer->Player().Error();
    EXPECT_EQ(window.ReplayBar()->value(), 1000);
    EXPECT_EQ(window.Screen().scoreCounter->text(), QString::number(replay.end.score)) << "the replay's score shows";

    QTest::keyClick(keys, Qt::Key_Escape);
    EXPECT_EQ(window.Viewer(), nullptr);
    EXPECT_FALSE(window.ReplayBar()->isVisible());
    EXPECT_EQ(window.Screen().scoreCounter->text(), QString::number(window.Rules().State().Score));
    EXPECT_TRUE(window.Rules().State().Paused) << "the game stays paused";
    EXPECT_TRUE(messages_.texts.isEmpty());
}

TEST_F(ReplayViewerTest, AReplayThatCannotBeReadIsTold) {
    const struct {
        const char* name;
        std::optional<std::string> text;
        const char* told;
    } cases[] = {
        {"none yet", std::nullopt, "Повтора последней игры ещё нет"},
        {"damaged", std::string(ReplayFileMark) + "\r\nversion=1\r\nwell=x\r\n", "Файл повтора повреждён"},
        {"future", std::string(ReplayFileMark) + "\r\nversion=9\r\n", "Повтор записан более новой версией игры"},
    };
    MainWindow& window = MakeWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text) PutLastReplay(*c.text);
        messages_.texts.clear();
        window.Menus().watchLastGame->trigger();
        EXPECT_EQ(window.Viewer(), nullptr);
        ASSERT_EQ(messages_.texts.size(), 1);
        EXPECT_TRUE(messages_.texts.front().startsWith(QString::fromUtf8(c.told)))
            << messages_.texts.front().toStdString();
    }
}

// A replay named on the command line or dropped opens in the viewer: the
// game in play stays as it is underneath (no question, nothing replaced).
TEST_F(ReplayViewerTest, AReplayFileOpensInTheViewerOverTheGame) {
    PlayPlan plan = RecordedCases()[3].plan;
    plan.maxClock = 100;
    const Replay replay = PlayRecorded(plan).replay;
    WriteFile(Dir() + QStringLiteral("shared.pelmreplay"), ReplayFileText(replay));
    WriteFile(Dir() + QStringLiteral("broken.pelmreplay"), ReplayFileText(replay).substr(0, 200));
    MainWindow& window = MakeWindow();
    window.Rules().EditState().Score = 77;

    window.OpenGameFile((Dir() + QStringLiteral("shared.pelmreplay")).toStdString());
    ASSERT_NE(window.Viewer(), nullptr);
    EXPECT_EQ(window.Viewer()->Player().Recorded(), replay);
    EXPECT_EQ(window.Rules().State().Score, 77);
    window.LeaveReplay();

    window.OpenGameFile((Dir() + QStringLiteral("broken.pelmreplay")).toStdString());
    EXPECT_EQ(window.Viewer(), nullptr);
    ASSERT_EQ(messages_.texts.size(), 1);
    EXPECT_TRUE(messages_.texts.front().startsWith(QStringLiteral("Файл повтора повреждён")));
    EXPECT_EQ(window.Rules().State().Score, 77);
}

// "Сохранить повтор как..." writes the game in play's replay so far into the
// file the player names; that file opens in the viewer as the same replay.
TEST_F(ReplayViewerTest, SaveReplayAsWritesTheGamesReplayWhichOpensAgain) {
    MainWindow& window = ShownWindow();
    Game& game = window.Rules();
    for (int k = 0; k < 6; ++k) {
        game.Act({Action::MoveRight});
        game.Tick();
    }
    const Replay recorded = game.Recording();
    const QString path = Dir() + QStringLiteral("mine");
    ChooseInFileDialog(path, [](QFileDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("SaveReplayDialog"));
    });
    window.Menus().saveReplayAs->trigger();
    EXPECT_TRUE(game.State().Paused) << "the game waits for the dialog and after it";
    const std::string text = ReadFile(path + QStringLiteral(".pelmreplay"));
    const ReplayRead read = ReadReplayFile(text);
    ASSERT_TRUE(read.replay) << read.detail;
    EXPECT_EQ(*read.replay, recorded);

    window.OpenGameFile((path + QStringLiteral(".pelmreplay")).toStdString());
    ASSERT_NE(window.Viewer(), nullptr);
    EXPECT_EQ(window.Viewer()->Player().Recorded(), recorded);
    EXPECT_TRUE(messages_.texts.isEmpty());
}

// The columns each landing brings: the next column after every spawn.
std::vector<Column> NextColumns(const Game& game, const std::function<void()>& advance, uint32_t columns) {
    std::vector<Column> next;
    while (game.Columns() < columns && !game.State().Over) {
        const uint32_t landed = game.Columns();
        advance();
        if (game.Columns() != landed) next.push_back(game.State().NextPiece);
    }
    return next;
}

// "Сыграть те же шарики" from the viewer: a new game from the replay's start,
// whose columns are the replay's, in its order, however it is played.
TEST_F(ReplayViewerTest, PlayingTheSameBallsBringsTheReplaysColumns) {
    const Replay replay = PlayRecorded(RecordedCases()[1].plan).replay;
    ASSERT_GT(replay.seeds.size(), 4u);
    PutLastReplay(ReplayFileText(replay));
    MainWindow& window = MakeWindow();
    window.Menus().watchLastGame->trigger();
    ASSERT_NE(window.Viewer(), nullptr);
    window.Menus().playSameBalls->trigger();
    EXPECT_EQ(window.Viewer(), nullptr);
    Game& game = window.Rules();
    EXPECT_EQ(CaptureWell(game.State()), replay.well);
    EXPECT_EQ(game.State().Piece, replay.start.piece);
    EXPECT_EQ(game.State().NextPiece, replay.start.nextPiece);
    EXPECT_TRUE(game.State().TickRuns());

    // Played here with no move at all, there as recorded: the same columns come.
    const auto tickOrStep = [&game] {
        if (game.Resolving())
            game.Step();
        else
            game.Tick();
    };
    const std::vector<Column> here = NextColumns(game, tickOrStep, 4);
    FakeHost out;
    out.logging = false;
    ReplayPlayer player(replay, out);
    const std::vector<Column> recorded = NextColumns(
        player.Played(), [&player] { player.Advance(); }, 4);
    ASSERT_EQ(here.size(), 4u);
    EXPECT_EQ(here, recorded);
}

// While the same balls are raced, the best-score counter shows the replay's
// score, the one to beat; the next ordinary new game shows the record again.
TEST_F(ReplayViewerTest, TheRacedReplaysScoreStandsAsTheOneToBeatUntilANewGame) {
    const Replay replay = PlayRecorded(RecordedCases()[1].plan).replay;
    ASSERT_GT(replay.end.score, 0);
    ASSERT_NE(replay.end.score, 7);
    PutLastReplay(ReplayFileText(replay));
    WriteFile(Dir() + QStringLiteral("scores.ini"), "[names]\r\n0=A\r\n[scores]\r\n0=7\r\n");
    MainWindow& window = MakeWindow();
    const ShadowLabel& best = *window.Screen().bestScoreCounter;
    EXPECT_EQ(best.text(), QStringLiteral("7"));

    window.Menus().playSameBalls->trigger();
    const QString toBeat = QString::number(replay.end.score);
    EXPECT_EQ(best.text(), toBeat);
    for (int k = 0; k < 20; ++k) window.OnTick();
    EXPECT_EQ(best.text(), toBeat) << "it stands while the game runs";
    window.Menus().watchLastGame->trigger();
    ASSERT_NE(window.Viewer(), nullptr);
    EXPECT_EQ(best.text(), QString::number(window.Viewer()->State().BestScore)) << "a replay shows its own counters";
    window.LeaveReplay();
    EXPECT_EQ(best.text(), toBeat);

    window.Menus().newGame->trigger();
    EXPECT_EQ(best.text(), QStringLiteral("7"));
}

// The window's own commands while a replay plays: the pause button pauses the
// replay and leaves the game beneath waiting; a new game closes the replay and
// is the game that shows and runs.
TEST_F(ReplayViewerTest, ThePauseButtonPausesTheReplayAndANewGameClosesIt) {
    PlayPlan plan = RecordedCases()[3].plan;
    plan.maxClock = 200;
    PutLastReplay(ReplayFileText(PlayRecorded(plan).replay));
    MainWindow& window = ShownWindow();
    window.Menus().watchLastGame->trigger();
    ReplayViewer* viewer = window.Viewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_FALSE(viewer->Paused());

    QTest::mouseClick(window.Screen().pauseButton, Qt::LeftButton);
    EXPECT_TRUE(viewer->Paused()) << "the replay waits";
    EXPECT_FALSE(window.Rules().State().TickRuns()) << "the game beneath still waits";
    QTest::mouseClick(window.Screen().pauseButton, Qt::LeftButton);
    EXPECT_FALSE(viewer->Paused());
    EXPECT_FALSE(window.Rules().State().TickRuns()) << "the game beneath still waits";

    window.Menus().newGame->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Viewer() == nullptr; }, 5000)) << "the replay closes";
    EXPECT_FALSE(window.ReplayBar()->isVisible());
    EXPECT_TRUE(window.Rules().State().TickRuns()) << "the new game runs";
    EXPECT_EQ(window.Rules().State().Score, 0);
}

}  // namespace
}  // namespace pelm::test
