// "Игра вдвоём" in the window: the dialog starts a match, the wider window
// holds two wells, each keyboard half plays its own side, the pause and the
// dialogs stop both, junk shows as grey stones, and leaving the match gives
// the single game back as it was.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTextBrowser>
#include <QTextDocument>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "tests/ui/window/main_window_fixture.h"
#include "storage/match_replay_file.h"
#include "ui/render/paint_box.h"
#include "ui/render/shadow_label.h"
#include "ui/window/chrome.h"
#include "ui/window/help_window.h"
#include "ui/window/match_dialog.h"
#include "ui/window/match_session.h"
#include "ui/window/match_view.h"
#include "ui/window/window_zoom.h"

namespace pelm::test {
namespace {

MatchSetup TwoPeople() {
    MatchSetup setup;
    setup.seed = 7;
    return setup;
}

MatchSetup TwoComputers() {
    MatchSetup setup;
    setup.sides = {SideSetup{true, Strength::Master}, SideSetup{true, Strength::Novice}};
    setup.seed = 11;
    return setup;
}

void PressKey(MainWindow& window, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &release);
}

const GameState& SideState(const MainWindow& window, Side side) {
    return window.CurrentMatch()->Rules().SideGame(side).State();
}

uint32_t SideClock(const MainWindow& window, Side side) {
    return window.CurrentMatch()->Rules().SideGame(side).Clock();
}

class MatchWindowTest : public MainWindowTest {
protected:
    // A shown window with a match of `setup` in play, its first columns falling.
    MainWindow& WindowInMatch(const MatchSetup& setup) {
        MainWindow& window = ShownWindow();
        window.StartMatch(setup);
        EXPECT_NE(window.CurrentMatch(), nullptr);
        return window;
    }
};

TEST_F(MatchWindowTest, TheDialogStartsAMatchOfTwoComputersAndBothWellsMoveOn) {
    MainWindow& window = ShownWindow();
    bool dialogSeen = false;
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = qobject_cast<MatchDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialogSeen = true;
        for (const Side side : {Side::Left, Side::Right}) {
            dialog->Who(side)->setCurrentIndex(1);  // "Компьютер"
            EXPECT_TRUE(dialog->StrengthBox(side)->isEnabled());
        }
        dialog->StrengthBox(Side::Right)->setCurrentIndex(2);  // "Мастер"
        dialog->findChild<QPushButton*>(QStringLiteral("startButton"))->click();
    });
    window.Menus().playTogether->trigger();
    ASSERT_TRUE(dialogSeen);
    ASSERT_NE(window.CurrentMatch(), nullptr);
    const MatchSetup& setup = window.CurrentMatch()->Setup();
    EXPECT_TRUE(setup.sides[0].computer);
    EXPECT_TRUE(setup.sides[1].computer);
    EXPECT_EQ(setup.sides[1].strength, Strength::Master);
    const uint64_t startedAt = window.CurrentMatch()->Rules().Now();
    QTest::qWait(1500);
    // The timer ran the match on: both games' clocks counted ticks.
    EXPECT_GE(window.CurrentMatch()->Rules().Now(), startedAt + 1000);
    for (const Side side : {Side::Left, Side::Right}) EXPECT_GE(SideClock(window, side), 4u);
    EXPECT_EQ(window.MatchScreen()->RoundLabel()->text(), QStringLiteral("Раунд 1"));
    EXPECT_EQ(window.MatchScreen()->ScoreLabel()->text(), QStringLiteral("0 : 0"));
}

TEST_F(MatchWindowTest, CancelLeavesTheSingleGame) {
    MainWindow& window = ShownWindow();
    QTimer::singleShot(0, &window, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    window.Menus().playTogether->trigger();
    EXPECT_EQ(window.CurrentMatch(), nullptr);
    EXPECT_EQ(window.size(), WindowSizeAt(100));
}

// Each person side answers its own half of the keyboard and no other key.
TEST_F(MatchWindowTest, EachKeyboardHalfReachesOnlyItsSide) {
    struct Case {
        Qt::Key key;
        Side side;
        int dx;       // the column's move
        bool turned;  // its colours turned
    };
    const Case cases[] = {
        {Qt::Key_A, Side::Left, -1, false},      {Qt::Key_D, Side::Left, +1, false},
        {Qt::Key_W, Side::Left, 0, true},        {Qt::Key_Left, Side::Right, -1, false},
        {Qt::Key_Right, Side::Right, +1, false}, {Qt::Key_Up, Side::Right, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        MainWindow& window = WindowInMatch(TwoPeople());
        const Side other = c.side == Side::Left ? Side::Right : Side::Left;
        const GameState before = SideState(window, c.side);
        const GameState otherBefore = SideState(window, other);
        ASSERT_NE(before.Piece[0], EmptyCell);
        PressKey(window, c.key);
        const GameState& after = SideState(window, c.side);
        EXPECT_EQ(after.PieceX, before.PieceX + c.dx);
        if (c.turned)
            EXPECT_EQ(after.Piece,
                      (Column{before.Piece[1], before.Piece[2], before.Piece[0]}));  // the top one to the bottom
        else
            EXPECT_EQ(after.Piece, before.Piece);
        EXPECT_EQ(SideState(window, other).PieceX, otherBefore.PieceX);
        EXPECT_EQ(SideState(window, other).Piece, otherBefore.Piece);
        // The single game beneath never hears them.
        EXPECT_EQ(window.Rules().State().PieceX, 5);
    }
}

// S and Down drop their own side's column a quarter row.
TEST_F(MatchWindowTest, EachSidesDropKeyDropsOnlyItsColumn) {
    MainWindow& window = WindowInMatch(TwoPeople());
    const double left = SideState(window, Side::Left).FallOffset;
    const double right = SideState(window, Side::Right).FallOffset;
    PressKey(window, Qt::Key_S);
    PressKey(window, Qt::Key_S);
    EXPECT_GT(SideState(window, Side::Left).FallOffset, left);
    EXPECT_EQ(SideState(window, Side::Right).FallOffset, right);
    PressKey(window, Qt::Key_Down);
    EXPECT_GT(SideState(window, Side::Right).FallOffset, right);
}

// A computer side takes no keys.
TEST_F(MatchWindowTest, AComputerSideTakesNoKeys) {
    MatchSetup setup = TwoPeople();
    setup.sides[1] = SideSetup{true, Strength::Novice};
    MainWindow& window = WindowInMatch(setup);
    const int32_t x = SideState(window, Side::Right).PieceX;
    const Column piece = SideState(window, Side::Right).Piece;
    PressKey(window, Qt::Key_Left);
    PressKey(window, Qt::Key_Up);
    // The computer has not moved yet: no clock event ran.
    EXPECT_EQ(SideState(window, Side::Right).PieceX, x);
    EXPECT_EQ(SideState(window, Side::Right).Piece, piece);
}

// P, the pause button, a dialog and the help stop both sides; P again lets them go on.
TEST_F(MatchWindowTest, ThePauseStopsBothSides) {
    const struct {
        const char* name;
        std::function<void(MainWindow&)> pause;
    } pausers[] = {
        {"P", [](MainWindow& w) { PressKey(w, Qt::Key_P); }},
        {"the pause button", [](MainWindow& w) { w.OnPauseButton(); }},
        {"the settings", [](MainWindow& w) { w.Menus().settings->trigger(); }},
        {"the help", [](MainWindow& w) { w.OnHelpContents(); }},
    };
    for (const auto& pauser : pausers) {
        SCOPED_TRACE(pauser.name);
        MainWindow& window = WindowInMatch(TwoComputers());
        pauser.pause(window);
        window.activateWindow();
        ASSERT_TRUE(window.CurrentMatch()->PlayerPaused());
        const uint64_t at = window.CurrentMatch()->Rules().Now();
        const uint32_t left = SideClock(window, Side::Left);
        const uint32_t right = SideClock(window, Side::Right);
        QTest::qWait(600);
        EXPECT_EQ(window.CurrentMatch()->Rules().Now(), at);
        EXPECT_EQ(SideClock(window, Side::Left), left);
        EXPECT_EQ(SideClock(window, Side::Right), right);
        for (const Side side : {Side::Left, Side::Right})
            EXPECT_EQ(window.MatchScreen()->Painter(side)->PlateText(), QStringLiteral("Пауза"));
        PressKey(window, Qt::Key_P);
        EXPECT_FALSE(window.CurrentMatch()->PlayerPaused());
        QTest::qWait(600);
        EXPECT_GT(SideClock(window, Side::Left), left);
        EXPECT_GT(SideClock(window, Side::Right), right);
        EXPECT_TRUE(window.MatchScreen()->Painter(Side::Left)->PlateText().isEmpty());
        window_.reset();
    }
}

// A menu open over the match holds it; it goes on when the menu closes.
TEST_F(MatchWindowTest, AnOpenMenuHoldsTheMatch) {
    MainWindow& window = WindowInMatch(TwoComputers());
    window.OnGameMenuButton();
    ASSERT_TRUE(window.Menus().gameMenu->isVisible());
    EXPECT_TRUE(window.CurrentMatch()->Standing());
    EXPECT_TRUE(window.Menus().leaveMatch->isVisible());
    EXPECT_FALSE(window.Menus().newGame->isEnabled());
    window.Menus().gameMenu->hide();
    EXPECT_FALSE(window.CurrentMatch()->Standing());
    EXPECT_FALSE(window.CurrentMatch()->PlayerPaused());
}

TEST_F(MatchWindowTest, TheWindowIsWiderInAMatchAndBackToItsSizeAfter) {
    MainWindow& window = ShownWindow();
    const QSize single = window.size();
    const QPoint place = window.pos();
    ASSERT_EQ(single, WindowSizeAt(100));
    const int fillerBefore = window.Screen().bottomFiller->width();
    window.StartMatch(TwoComputers());
    EXPECT_EQ(window.size(), MatchWindowSizeAt(100));
    // The bars stretch over both wells: their fillers take the extra width.
    const int extra = MatchWindowSizeAt(100).width() - single.width();
    EXPECT_EQ(window.Screen().titleBar->width(), window.width());
    EXPECT_EQ(window.Screen().bottomBar->width(), window.width());
    EXPECT_EQ(window.Screen().bottomFiller->width(), fillerBefore + extra);
    EXPECT_EQ(window.Screen().closeButton->geometry().right(), window.width() - 1);
    // Two wells of the single game's size, side by side, the right one past the strip.
    const MatchView& view = *window.MatchScreen();
    for (const Side side : {Side::Left, Side::Right})
        EXPECT_EQ(view.Well(side)->size(), window.Screen().playfield->size());
    const QPoint leftWell = view.Well(Side::Left)->mapTo(&window, QPoint(0, 0));
    const QPoint rightWell = view.Well(Side::Right)->mapTo(&window, QPoint(0, 0));
    EXPECT_EQ(leftWell, window.Screen().playfield->pos());
    EXPECT_EQ(rightWell.x() - leftWell.x(), single.width() + kMatchMiddleWidth);
    EXPECT_FALSE(window.Screen().playfield->isVisible());
    window.LeaveMatch();
    EXPECT_EQ(window.size(), single);
    EXPECT_EQ(window.pos(), place);
    EXPECT_EQ(window.Screen().bottomFiller->width(), fillerBefore);
    EXPECT_TRUE(window.Screen().playfield->isVisible());
    EXPECT_EQ(window.MatchScreen(), nullptr);
}

// The wider window dragged during a match: the single one comes back moved as far.
TEST_F(MatchWindowTest, LeavingADraggedMatchKeepsTheDrag) {
    MainWindow& window = ShownWindow();
    const QPoint place = window.pos();
    window.StartMatch(TwoComputers());
    QTest::qWait(1600);  // past the moment the widened window keeps to its place
    const QPoint dragged = window.pos() + QPoint(40, 30);
    window.move(dragged);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.pos() == dragged; }, 2000))
        << window.pos().x() << "," << window.pos().y() << " " << place.x() << "," << place.y();
    window.LeaveMatch();
    EXPECT_EQ(window.pos(), place + QPoint(40, 30));
}

// Junk in a match's well is drawn as a grey stone, darker than the balls.
TEST_F(MatchWindowTest, JunkIsPaintedGrey) {
    MainWindow& window = WindowInMatch(TwoPeople());
    window.CurrentMatch()->SetPlayerPaused(true);
    auto& game = const_cast<Game&>(window.CurrentMatch()->Rules().SideGame(Side::Right));
    GameState& state = game.EditState();
    state.Board[2][RowCount - 1] = JunkBall;
    state.Board[3][RowCount - 1] = 4;
    window.MatchScreen()->PaintWell(Side::Right);
    const QImage& buffer = window.MatchScreen()->Painter(Side::Right)->FieldBuffer();
    const int cell = window.CellSize();
    int brightestJunk = 0;
    int brightestBall = 0;
    bool ballHasColour = false;
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
            const QRgb junk = buffer.pixel(2 * cell + x, (RowCount - 1) * cell + y);
            ASSERT_EQ(qRed(junk), qGreen(junk)) << x << ", " << y;
            ASSERT_EQ(qGreen(junk), qBlue(junk)) << x << ", " << y;
            brightestJunk = std::max(brightestJunk, qRed(junk));
            const QRgb ball = buffer.pixel(3 * cell + x, (RowCount - 1) * cell + y);
            brightestBall = std::max(brightestBall, qGray(ball));
            ballHasColour = ballHasColour || qRed(ball) != qBlue(ball) || qGreen(ball) != qBlue(ball);
        }
    EXPECT_TRUE(ballHasColour);
    EXPECT_GT(brightestJunk, 40);  // a stone, not a hole
    EXPECT_LT(brightestJunk, brightestBall);
}

TEST_F(MatchWindowTest, LeavingTheMatchLeavesTheSingleGameAsItWas) {
    const struct {
        const char* name;
        std::function<void(MainWindow&)> leave;
    } ways[] = {
        {"the menu item", [](MainWindow& w) { w.Menus().leaveMatch->trigger(); }},
        {"Escape twice",
         [](MainWindow& w) {
             PressKey(w, Qt::Key_Escape);  // pauses
             EXPECT_NE(w.CurrentMatch(), nullptr);
             PressKey(w, Qt::Key_Escape);  // leaves
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        MainWindow& window = ShownWindow();
        GameState& single = window.Rules().EditState();
        single.Board[4][RowCount - 1] = 3;
        single.Score = 120;
        const GameState before = window.Rules().State();
        ASSERT_TRUE(before.TickRuns());
        window.StartMatch(TwoPeople());
        QTest::qWait(300);
        way.leave(window);
        ASSERT_EQ(window.CurrentMatch(), nullptr);
        const GameState& after = window.Rules().State();
        EXPECT_EQ(after.Board, before.Board);
        EXPECT_EQ(after.Score, before.Score);
        EXPECT_EQ(after.Piece, before.Piece);
        EXPECT_EQ(after.PieceX, before.PieceX);
        // It waits paused; the pause toggle starts it, and its own keys move it again.
        EXPECT_TRUE(after.Paused);
        EXPECT_TRUE(window.Menus().newGame->isEnabled());
        EXPECT_FALSE(window.Menus().leaveMatch->isVisible());
        PressKey(window, Qt::Key_P);
        EXPECT_FALSE(window.Rules().State().Paused);
        PressKey(window, Qt::Key_Left);
        EXPECT_EQ(window.Rules().State().PieceX, before.PieceX - 1);
        window_.reset();
    }
}

// Between rounds and at the end each well says who won; after the end a key
// leaves the match (a held one or a modifier alone does not).
TEST_F(MatchWindowTest, TheWellsTellWhoWonAndAKeyAfterTheEndLeaves) {
    MatchSetup setup = TwoComputers();
    setup.startLevel = 10;
    MainWindow& window = WindowInMatch(setup);
    MatchSession& match = *window.CurrentMatch();
    const MatchView& view = *window.MatchScreen();
    bool roundEndSeen = false;
    for (int i = 0; i < 2000 && !match.Rules().Over(); ++i) {
        match.Advance(500);
        if (match.Rules().RoundOver() && !match.Rules().Over() && !roundEndSeen) {
            roundEndSeen = true;
            const QString left = view.Painter(Side::Left)->PlateText();
            const QString right = view.Painter(Side::Right)->PlateText();
            EXPECT_TRUE((left == QStringLiteral("Победа") && right == QStringLiteral("Поражение")) ||
                        (left == QStringLiteral("Поражение") && right == QStringLiteral("Победа")))
                << left.toStdString() << " / " << right.toStdString();
            EXPECT_EQ(
                view.ScoreLabel()->text(),
                QStringLiteral("%1 : %2").arg(match.Rules().Wins(Side::Left)).arg(match.Rules().Wins(Side::Right)));
        }
    }
    ASSERT_TRUE(match.Rules().Over());
    EXPECT_TRUE(roundEndSeen);
    const Side winner = *match.Rules().Winner();
    const Side loser = winner == Side::Left ? Side::Right : Side::Left;
    EXPECT_EQ(match.Rules().Wins(winner), RoundsToWin);
    EXPECT_EQ(view.Painter(winner)->PlateText(), QStringLiteral("Победа"));
    EXPECT_EQ(view.Painter(loser)->PlateText(), QStringLiteral("Поражение"));
    EXPECT_EQ(view.NoteLabel()->text(), QStringLiteral("Конец матча"));
    // The strip lists every round's scores, left : right, a line a round.
    QStringList rounds;
    for (const MatchReplay::Round& round : match.Rules().PlayedRounds())
        rounds << QStringLiteral("%1 : %2").arg(round.scores[0]).arg(round.scores[1]);
    ASSERT_GE(rounds.size(), RoundsToWin);
    EXPECT_EQ(view.PlayedRoundsLabel()->text(), rounds.join(QLatin1Char('\n')));
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &shift);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(window.windowHandle(), &held);
    ASSERT_NE(window.CurrentMatch(), nullptr);
    PressKey(window, Qt::Key_Space);
    EXPECT_EQ(window.CurrentMatch(), nullptr);
    EXPECT_EQ(window.size(), WindowSizeAt(100));
}

// The pad plays the first person side; unplugged, it pauses the match.
TEST_F(MatchWindowTest, ThePadPlaysTheFirstPersonSideAndItsUnplugPauses) {
    MatchSetup setup = TwoPeople();
    setup.sides[0] = SideSetup{true, Strength::Novice};
    MainWindow& window = WindowInMatch(setup);
    const int32_t x = SideState(window, Side::Right).PieceX;
    window.OnGamepad(PadAction::Left);
    EXPECT_EQ(SideState(window, Side::Right).PieceX, x - 1);
    window.OnGamepad(PadAction::Disconnected);
    EXPECT_TRUE(window.CurrentMatch()->PlayerPaused());
    window.OnGamepad(PadAction::Pause);
    EXPECT_FALSE(window.CurrentMatch()->PlayerPaused());
}

// "Сохранить повтор как..." during a match writes the match's replay, which plays
// again to the same match; the match waits paused meanwhile.
TEST_F(MatchWindowTest, SaveReplayAsDuringAMatchWritesTheMatchsReplay) {
    MainWindow& window = WindowInMatch(TwoPeople());
    QTest::qWait(250);
    PressKey(window, Qt::Key_A);
    QTest::qWait(100);
    PressKey(window, Qt::Key_Right);
    const QString path = Dir() + QStringLiteral("match");
    ChooseInFileDialog(path);
    window.Menus().saveReplayAs->trigger();
    EXPECT_TRUE(window.CurrentMatch()->PlayerPaused());
    const MatchReplayRead read = ReadMatchReplayFile(ReadFile(path + QStringLiteral(".pelmreplay")));
    ASSERT_TRUE(read.replay) << read.detail;
    EXPECT_EQ(read.replay->setup, TwoPeople());
    ASSERT_EQ(read.replay->events.size(), 2u);
    EXPECT_EQ(read.replay->events[0].side, Side::Left);
    EXPECT_EQ(read.replay->events[0].action.action, Action::MoveLeft);
    EXPECT_EQ(read.replay->events[1].side, Side::Right);
    EXPECT_EQ(read.replay->events[1].action.action, Action::MoveRight);
    EXPECT_GE(read.replay->events[1].atMs, read.replay->events[0].atMs + 100);
    EXPECT_TRUE(MatchReplayRunsTrue(*read.replay));
    EXPECT_TRUE(messages_.texts.isEmpty());

    // Opened again, it plays in the same view up to where it was saved, and takes no keys.
    window.LeaveMatch();
    window.OpenGameFile((path + QStringLiteral(".pelmreplay")).toStdString());
    ASSERT_NE(window.CurrentMatch(), nullptr);
    MatchSession& watched = *window.CurrentMatch();
    EXPECT_TRUE(watched.Replaying());
    EXPECT_EQ(window.size(), MatchWindowSizeAt(100));
    const int32_t x = SideState(window, Side::Left).PieceX;
    PressKey(window, Qt::Key_D);
    EXPECT_EQ(SideState(window, Side::Left).PieceX, x);
    watched.Advance(read.replay->endMs + 5000);
    EXPECT_EQ(watched.Rules().Now(), read.replay->endMs);
    EXPECT_TRUE(watched.Ended());
    EXPECT_EQ(window.MatchScreen()->NoteLabel()->text(), QStringLiteral("Конец повтора"));
    PressKey(window, Qt::Key_D);
    EXPECT_EQ(window.CurrentMatch(), nullptr);
    EXPECT_TRUE(messages_.texts.isEmpty());
}

// The help tells the match's rule beside a small well of balls among junk stones.
TEST_F(MatchWindowTest, TheHelpShowsJunkInASmallWell) {
    MainWindow& window = ShownWindow();
    window.OnHelpContents();
    ASSERT_NE(window.Help(), nullptr);
    auto* browser = window.Help()->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Игра вдвоём")));
    const QImage picture =
        browser->document()->resource(QTextDocument::ImageResource, QUrl(HelpWindow::JunkWellName())).value<QImage>();
    const int cell = window.CellSize();
    ASSERT_EQ(picture.size(), QSize(6 * cell, 4 * cell));
    // The third row: junk, three balls of colour 4, junk.
    const auto grey = [&](int col, int row) {
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x) {
                const QRgb p = picture.pixel(col * cell + x, row * cell + y);
                if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) return false;
            }
        return true;
    };
    EXPECT_TRUE(grey(0, 2));
    EXPECT_TRUE(grey(4, 2));
    EXPECT_FALSE(grey(1, 2));
    EXPECT_FALSE(grey(3, 3));
}

}  // namespace
}  // namespace pelm::test
