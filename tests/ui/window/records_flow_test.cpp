// The records panel and the saved game as the window drives them: a finished
// game enters its score, the panel starts the next game, the records on demand
// return to the game, and a saved game comes back.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

#include "assets/pictures.h"
#include "storage/profile_file.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/records/records_panel.h"
#include "ui/window/chrome.h"
#include "ui/render/shadow_label.h"
#include "ui/window/chrome_captions.h"

namespace pelm::test {
namespace {

void WriteTable(const QString& dir) {
    std::string text = "[names]\r\n";
    for (int k = 0; k < 10; ++k) text += std::to_string(k) + "=P" + std::to_string(k) + "\r\n";
    text += "[scores]\r\n";
    const int scores[] = {500, 300, 200, 100, 90, 80, 70, 60, 50, 40};
    for (int k = 0; k < 10; ++k) text += std::to_string(k) + "=" + std::to_string(scores[k]) + "\r\n";
    WriteFile(dir + QStringLiteral("scores.ini"), text);
}

// Column 5 filled to the top with two colours in turn: the next column cannot
// enter the well and the game ends at its landing.
void FillColumnFive(GameState& state) {
    for (int y = 0; y < RowCount; ++y) state.Board[5][y] = y % 2;
}

class RecordsFlowTest : public MainWindowTest {
protected:
    MainWindow& PlayToGameOver(int64_t score) {
        WriteTable(Dir());
        MainWindow& window = MakeWindow();
        FillColumnFive(window.Rules().EditState());
        window.Rules().EditState().Score = score;
        window.SetTimerInterval(5);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.RecordsScreen().isVisibleTo(&window); }, 3000));
        return window;
    }
};

TEST_F(RecordsFlowTest, GameOverEntersTheScoreAndShowsThePanel) {
    MainWindow& window = PlayToGameOver(250);
    RecordsPanel& panel = window.RecordsScreen();
    EXPECT_FALSE(window.MainTimer().Enabled());
    EXPECT_TRUE(panel.IsNewGameMode());
    EXPECT_EQ(window.Records().RecordSlot(), 2);
    EXPECT_EQ(panel.ScoreLabel(2)->text(), QStringLiteral("250"));
    EXPECT_EQ(panel.NameLabel(2)->text(), QStringLiteral("Ваше имя"));
    EXPECT_EQ(panel.ScoreLabel(3)->text(), QStringLiteral("200"));  // the rows below moved down
    EXPECT_EQ(panel.NameLabel(2)->textColour(), QColor(Qt::red));
    EXPECT_EQ(panel.NameLabel(1)->textColour(), QColor(0, 255, 0));
    EXPECT_EQ(window.focusWidget(), panel.Name());
    EXPECT_TRUE(messages_.texts.isEmpty());
}

// Enter in the name field and the menu's "Новая" both save the table, with
// the name the field holds, and start the next game from a fresh well.
TEST_F(RecordsFlowTest, EnterOrTheNewGameCommandSaveTheTableAndStartTheNextGame) {
    const struct {
        const char* what;
        const char* typed;  // nullptr: the field keeps its first text
        bool enter;         // Enter in the field; otherwise the menu command
        const char* savedName;
    } cases[] = {
        {"a typed name and Enter", "Ann", true, "Ann"},
        {"the menu's new game", nullptr, false, "Ваше имя"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MainWindow& window = PlayToGameOver(250);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        if (c.typed) {
            NameField* name = window.RecordsScreen().Name();
            name->selectAll();
            QTest::keyClicks(name, QString::fromUtf8(c.typed));
            EXPECT_EQ(window.RecordsScreen().NameLabel(2)->text(), QString::fromUtf8(c.typed));  // follows the typing
        }

        if (c.enter)
            QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        else
            window.OnNewGame();

        EXPECT_FALSE(window.RecordsScreen().isVisibleTo(&window));
        EXPECT_TRUE(window.MainTimer().Enabled());
        const GameState& state = window.Rules().EditState();
        EXPECT_EQ(state.Board[5][14], EmptyCell);
        EXPECT_EQ(state.Board[5][0], EmptyCell);
        EXPECT_EQ(state.PieceY, -3);
        EXPECT_NE(state.Piece[0], EmptyCell);
        EXPECT_EQ(state.Score, 0);
        EXPECT_EQ(state.Level, 1);
        EXPECT_EQ(state.BestScore, 500);
        const ProfileFile file((Dir() + QStringLiteral("scores.ini")).toStdString());
        EXPECT_EQ(file.ReadString("names", "2", ""), c.savedName);
        EXPECT_EQ(file.ReadString("scores", "2", ""), "250");
        EXPECT_EQ(file.ReadString("scores", "9", ""), "50");
    }
}

// However long the name, the panel shows it cut before the score and the
// file keeps it whole.
TEST_F(RecordsFlowTest, ALongNameIsSavedWhole) {
    MainWindow& window = PlayToGameOver(250);
    const QString longName = QString(300, QLatin1Char('N'));
    window.RecordsScreen().Name()->setText(longName);
    EXPECT_LT(window.RecordsScreen().NameLabel(2)->geometry().right(), window.RecordsScreen().ScoreLabel(2)->x());
    window.OnNameConfirmed();
    const ProfileFile file((Dir() + QStringLiteral("scores.ini")).toStdString());
    EXPECT_EQ(file.ReadString("names", "2", ""), longName.toStdString());
}

// "Новая" chosen while the landing that ends the game is still resolving: the
// game over comes first (and enters the score), then the new game, whole: the
// panel is hidden and the tick runs, not a fresh well stopped under the panel.
TEST_F(RecordsFlowTest, NewGameChosenDuringTheLastLandingStartsAfterTheGameOver) {
    WriteTable(Dir());
    MainWindow& window = MakeWindow();
    GameState& state = window.Rules().EditState();
    for (int y = 2; y < RowCount; ++y) state.Board[5][y] = 4 + y % 2;
    state.Board[5][2] = 3;
    state.Piece = {3, 3, 3};  // lands at row -1: rows 0, 1 and 2 of column 5 make a run of three
    state.PieceX = 5;
    state.PieceY = -1;
    state.FallOffset = -1.0;
    state.TickPhase = 3;
    state.Score = 250;
    window.OnTick();
    ASSERT_TRUE(window.Rules().Resolving());

    window.OnNewGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Rules().Resolving(); }, 3000));

    EXPECT_FALSE(window.RecordsScreen().isVisibleTo(&window));
    EXPECT_TRUE(window.MainTimer().Enabled());
    EXPECT_FALSE(state.Over);
    EXPECT_NE(state.Piece[0], EmptyCell);
    EXPECT_EQ(state.Board[5][14], EmptyCell);
    EXPECT_EQ(state.Score, 0);
    const ProfileFile file((Dir() + QStringLiteral("scores.ini")).toStdString());
    EXPECT_EQ(file.ReadString("scores", "2", ""), "253");  // the finished game's score, three points for the run
}

// Whatever happens while the panel is shown (the window minimised and
// restored, the menu item chosen again), its button runs the same game on
// with the green lamp.
TEST_F(MainWindowTest, RecordsOnDemandStopTheGameAndTheButtonReturnsToIt) {
    const struct {
        const char* name;
        std::function<void(MainWindow&)> meanwhile;
    } cases[] = {
        {"nothing", [](MainWindow&) {}},
        {"minimised and restored",
         [](MainWindow& window) {
             window.show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
             window.OnMinimiseButton();
             EXPECT_FALSE(window.MainTimer().Enabled());
             window.showNormal();
         }},
        {"records asked for again", [](MainWindow& window) { window.OnShowRecords(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindow& window = MakeWindow();
        window.OnShowRecords();
        EXPECT_TRUE(window.RecordsScreen().isVisibleTo(&window));
        EXPECT_FALSE(window.RecordsScreen().IsNewGameMode());
        EXPECT_FALSE(window.MainTimer().Enabled());
        const GameState before = window.Rules().State();
        c.meanwhile(window);
        EXPECT_FALSE(window.MainTimer().Enabled()) << "the panel still shows";

        window.OnNameConfirmed();

        EXPECT_FALSE(window.RecordsScreen().isVisibleTo(&window));
        EXPECT_TRUE(window.MainTimer().Enabled());
        EXPECT_FALSE(window.Rules().State().Paused);
        EXPECT_EQ(window.Rules().State().Piece, before.Piece);  // the same game goes on
        EXPECT_FALSE(QFile::exists(Dir() + QStringLiteral("scores.ini")));
    }
}

// A new game, or a loaded one, chosen while the records are shown on demand
// ends their suspension as the panel's button does: the game runs with the
// green lamp; minimising and restoring it later runs it on, and "Рекорды..."
// stops it again.
TEST_F(MainWindowTest, ANewOrLoadedGameEndsTheRecordsShownOnDemand) {
    const struct {
        const char* command;
        void (MainWindow::*run)();
    } cases[] = {{"Новая", &MainWindow::OnNewGame}, {"Открыть...", &MainWindow::OnOpenGame}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        QFile::remove(Dir() + QStringLiteral("game.ini"));
        MainWindow& window = MakeWindow();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.OnSaveGame();
        ASSERT_TRUE(QFile::exists(Dir() + QStringLiteral("game.ini")));
        window.OnShowRecords();
        ASSERT_FALSE(window.MainTimer().Enabled());

        (window.*c.run)();

        EXPECT_FALSE(window.RecordsScreen().isVisibleTo(&window));
        EXPECT_TRUE(window.MainTimer().Enabled());
        EXPECT_FALSE(window.Rules().State().Paused);
        window.OnMinimiseButton();
        EXPECT_FALSE(window.MainTimer().Enabled());
        window.showNormal();
        EXPECT_TRUE(window.MainTimer().Enabled()) << "restored, it runs on";
        window.OnShowRecords();
        EXPECT_FALSE(window.MainTimer().Enabled()) << "the records stop it again";
        window.OnNameConfirmed();
        EXPECT_TRUE(window.MainTimer().Enabled());
    }
}

// "Новая" (or Ctrl+N) over a paused game starts one that runs: the green
// lamp, no "Пауза" over the well, and the pause toggle then pauses it.
TEST_F(MainWindowTest, ANewGameOverAPausedOneRunsUnderTheGreenLamp) {
    MainWindow& window = MakeWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage green = CaptionedPicture(ChromePicture::LampGreen, Skin::Main);
    const QImage red = CaptionedPicture(ChromePicture::LampRed, Skin::Main);
    window.OnPauseButton();
    ASSERT_EQ(window.Screen().gameMenuButton->Picture(), red);

    QTest::keyClick(window.windowHandle(), Qt::Key_N, Qt::ControlModifier);

    EXPECT_TRUE(window.MainTimer().Enabled());
    EXPECT_FALSE(window.Rules().State().Paused) << "no \"Пауза\" plate over the well";
    EXPECT_EQ(window.Screen().gameMenuButton->Picture(), green);
    QTest::keyClick(window.windowHandle(), Qt::Key_P);
    EXPECT_FALSE(window.MainTimer().Enabled()) << "P pauses it";
    EXPECT_EQ(window.Screen().gameMenuButton->Picture(), red);
    QTest::keyClick(window.windowHandle(), Qt::Key_P);
    EXPECT_TRUE(window.MainTimer().Enabled());
    EXPECT_EQ(window.Screen().gameMenuButton->Picture(), green);
}

// A load behind the game-over panel changes the well and the counters but
// must not bring the finished game back to life: only a new game does that.
TEST_F(RecordsFlowTest, LoadingBehindTheGameOverPanelKeepsTheTickStopped) {
    MainWindow& window = PlayToGameOver(10);
    GameState& state = window.Rules().EditState();
    WriteFile(Dir() + QStringLiteral("game.ini"),
              "[pole]\r\n4|14=2\r\n[putting]\r\n1=3\r\n2=3\r\n3=1\r\n[coordinates]\r\nputy=2\r\n"
              "[game]\r\nspeed=70\r\nscores=77\r\n");
    window.OnOpenGame();

    EXPECT_EQ(state.Board[4][14], 2);
    EXPECT_EQ(state.Board[5][0], EmptyCell);  // the finished well is replaced
    EXPECT_EQ(window.Screen().scoreCounter->text(), QStringLiteral("77"));
    EXPECT_EQ(window.MainTimer().Interval(), 70);
    EXPECT_FALSE(window.MainTimer().Enabled());
    EXPECT_TRUE(window.RecordsScreen().isVisibleTo(&window));
    QTest::qWait(300);  // several intervals of 70 ms: no tick may move anything
    EXPECT_EQ(state.PieceY, 2);
    EXPECT_EQ(state.TickPhase, 0);

    // Back from the table the loaded game stands still until the pause
    // toggle lets it run; then it plays on as any game does.
    window.OnShowRecords();
    window.OnNameConfirmed();
    EXPECT_FALSE(window.RecordsScreen().isVisibleTo(&window));
    EXPECT_FALSE(window.MainTimer().Enabled());
    window.OnPauseButton();
    EXPECT_TRUE(window.MainTimer().Enabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return state.PieceY > 2; }, 3000));
}

// A game saved after its end holds an empty falling column: loaded again it
// stays finished, so its last column does not land a second time and its
// score is not entered (nor saved) twice. Behind the game-over panel the
// pause toggle cannot start it; in a running game the load stops the tick.
TEST_F(RecordsFlowTest, AFinishedGameLoadedAgainEntersItsScoreOnce) {
    const struct {
        const char* what;
        bool newGameFirst;  // load into a running game instead of behind the panel
    } cases[] = {{"behind the game-over panel, then the pause toggle", false}, {"into a running game", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(Dir() + QStringLiteral("game.ini"));
        MainWindow& window = PlayToGameOver(250);
        GameState& state = window.Rules().EditState();
        ASSERT_EQ(window.RecordsScreen().ScoreLabel(2)->text(), QStringLiteral("250"));
        window.OnSaveGame();
        ASSERT_TRUE(QFile::exists(Dir() + QStringLiteral("game.ini")));
        if (c.newGameFirst) {
            window.OnNewGame();
            ASSERT_TRUE(window.MainTimer().Enabled());
        }

        window.OnOpenGame();
        if (!c.newGameFirst) window.OnPauseButton();

        // The saved interval is 5 ms: a second landing would come at once.
        EXPECT_FALSE(
            QTest::qWaitFor([&] { return window.RecordsScreen().ScoreLabel(3)->text() == QStringLiteral("250"); }, 1500));
        EXPECT_TRUE(state.Over);
        EXPECT_FALSE(window.MainTimer().Enabled());
        EXPECT_EQ(state.Board[5][0], 0);  // the finished well is in view
        EXPECT_EQ(window.RecordsScreen().isVisibleTo(&window), !c.newGameFirst);
        int entries = 0;
        for (int row = 0; row < RecordRowCount; ++row) entries += window.Records().Row(row).score == "250";
        EXPECT_EQ(entries, 1);

        window.OnNewGame();  // only a new game goes on
        EXPECT_FALSE(state.Over);
        EXPECT_TRUE(window.MainTimer().Enabled());
        const ProfileFile file((Dir() + QStringLiteral("scores.ini")).toStdString());
        EXPECT_EQ(file.ReadString("scores", "2", ""), "250");
        EXPECT_EQ(file.ReadString("scores", "3", ""), "200");
    }
}

// "Открыть..." with nothing saved keeps the game in progress as it is and
// says so; a file with any key of a saved game, even one, still loads.
TEST_F(MainWindowTest, OpeningWithoutASavedGameKeepsTheGameAndSaysSo) {
    const struct {
        const char* what;
        const char* file;  // nullptr: no game.ini
        bool loads;
    } cases[] = {
        {"no game.ini", nullptr, false},
        {"an empty game.ini", "", false},
        {"only sections of other files", "[options]\r\nmusic=0\r\n[names]\r\n0=Ann\r\n", false},
        {"the sections without their keys", "[pole]\r\n[putting]\r\n[game]\r\nspeedy=9\r\n", false},
        {"one cell written by hand", "[pole]\r\n2|14=6\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages_.texts.clear();
        QFile::remove(Dir() + QStringLiteral("game.ini"));
        if (c.file) WriteFile(Dir() + QStringLiteral("game.ini"), c.file);
        MainWindow& window = MakeWindow();
        GameState& state = window.Rules().EditState();
        state.Board[2][14] = 3;
        state.Score = 40;
        window.SetTimerInterval(120);
        const GameState before = state;

        window.OnOpenGame();

        if (c.loads) {
            EXPECT_TRUE(messages_.texts.isEmpty());
            EXPECT_EQ(state.Board[2][14], 6);
            continue;
        }
        EXPECT_EQ(messages_.texts, QStringList{QStringLiteral("Нет сохранённой игры")});
        EXPECT_TRUE(state.Board == before.Board) << "the well changed";
        EXPECT_EQ(state.Piece, before.Piece);
        EXPECT_EQ(state.NextPiece, before.NextPiece);
        EXPECT_EQ(state.PieceX, before.PieceX);
        EXPECT_EQ(state.PieceY, before.PieceY);
        EXPECT_EQ(state.Score, 40);
        EXPECT_EQ(window.MainTimer().Interval(), 120);
        EXPECT_TRUE(window.MainTimer().Enabled());
    }
}

TEST_F(MainWindowTest, SavedGameComesBackAndThePausedStateStays) {
    MainWindow& window = MakeWindow();
    GameState& state = window.Rules().EditState();
    state.Board[3][14] = 6;
    state.Score = 120;
    window.SetTimerInterval(91);
    const GameState saved = state;
    window.OnSaveGame();
    ASSERT_TRUE(QFile::exists(Dir() + QStringLiteral("game.ini")));

    window.OnPauseButton();  // paused
    state.Board[3][14] = EmptyCell;
    state.Score = 0;
    window.SetTimerInterval(200);
    window.OnOpenGame();

    EXPECT_EQ(state.Board, saved.Board);
    EXPECT_EQ(state.Piece, saved.Piece);
    EXPECT_EQ(state.NextPiece, saved.NextPiece);
    EXPECT_EQ(state.Score, 120);
    EXPECT_EQ(window.Screen().scoreCounter->text(), QStringLiteral("120"));
    EXPECT_EQ(window.MainTimer().Interval(), 91);
    EXPECT_FALSE(window.MainTimer().Enabled());
}

TEST_F(MainWindowTest, MinimisingSuspendsTheGameAndRestoringResumesIt) {
    MainWindow& window = MakeWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.OnMinimiseButton();
    EXPECT_FALSE(window.MainTimer().Enabled());
    window.showNormal();
    EXPECT_TRUE(window.MainTimer().Enabled());
}

// Wayland never reports a restore: the minimised window becoming active
// again is the sign, and it resumes the game once, as the restore does.
TEST_F(MainWindowTest, AMinimisedWindowThatBecomesActiveAgainResumesTheGame) {
    MainWindow& window = MakeWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.OnMinimiseButton();
    ASSERT_FALSE(window.MainTimer().Enabled());
    QApplication::setActiveWindow(nullptr);  // the compositor hid it
    EXPECT_FALSE(window.MainTimer().Enabled());
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(window.MainTimer().Enabled());
    EXPECT_FALSE(window.windowState().testFlag(Qt::WindowMinimized));
    // Minimising again suspends again.
    window.OnMinimiseButton();
    EXPECT_FALSE(window.MainTimer().Enabled());
}

TEST_F(MainWindowTest, SwitchesFollowTheirMenuItemsAndAreStored) {
    MainWindow& window = MakeWindow();
    window.OnSoundSwitch();
    EXPECT_FALSE(window.Menus().sound->isChecked());
    // No music folder, so no track is open: switching the music off reports it,
    // and the switch is off and stored all the same.
    window.OnMusicSwitch();
    EXPECT_EQ(messages_.texts, QStringList{QStringLiteral("No MCI device open")});
    EXPECT_FALSE(window.Menus().music->isChecked());
    const ProfileFile file((Dir() + QStringLiteral("options.ini")).toStdString());
    EXPECT_EQ(file.ReadString("options", "sound", ""), "0");
    EXPECT_EQ(file.ReadString("options", "music", ""), "0");
}

}  // namespace
}  // namespace pelm::test

namespace pelm::test {
namespace {

TEST_F(MainWindowTest, ClosingSavesTheRecordsAndClosesEvenWhenTheSaveFails) {
    const struct {
        const char* what;
        bool blocked;  // a folder stands where scores.ini would go
    } cases[] = {{"writable", false}, {"not writable", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/");
        if (c.blocked) {
            ASSERT_TRUE(QDir(path).mkdir(QStringLiteral("scores.ini")));
        }
        WriteCursorFile(path);
        messages_.texts.clear();
        MainWindow window(WindowSettings(path, false));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        window.OnExit();  // "Выход"

        EXPECT_FALSE(window.isVisible());
        if (c.blocked) {
            EXPECT_EQ(messages_.texts, QStringList{QStringLiteral("Unable to write to ") + path +
                                                   QStringLiteral("scores.ini\nIs a directory")});
        } else {
            EXPECT_TRUE(messages_.texts.isEmpty());
            const ProfileFile file((path + QStringLiteral("scores.ini")).toStdString());
            EXPECT_EQ(file.ReadString("scores", "9", "missing"), "0");
        }
    }
}

TEST_F(MainWindowTest, ASaveAskedForDuringAResolutionWaitsForItsEnd) {
    MainWindow& window = MakeWindow();
    GameState& state = window.Rules().EditState();
    state.Board[0][14] = 2;
    state.Board[0][13] = 4;
    const int cell = window.CellSize();
    window.OnPlayfieldPress(5, 14 * cell + 5);  // a bomb on the lower ball
    ASSERT_TRUE(window.Rules().Resolving());

    window.OnSaveGame();
    EXPECT_FALSE(QFile::exists(Dir() + QStringLiteral("game.ini")));  // not a half-resolved well

    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Rules().Resolving(); }, 3000));
    ASSERT_TRUE(QFile::exists(Dir() + QStringLiteral("game.ini")));
    const ProfileFile saved((Dir() + QStringLiteral("game.ini")).toStdString());
    EXPECT_EQ(saved.ReadInteger("pole", "0|14", 99), 4);  // the upper ball has settled
    EXPECT_EQ(saved.ReadInteger("pole", "0|13", 99), EmptyCell);
    EXPECT_EQ(saved.ReadString("game", "bombs", ""), "2");
}

}  // namespace
}  // namespace pelm::test
