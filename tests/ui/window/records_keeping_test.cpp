// No record is lost: a finished game's record is on disk before its name is
// given, other games running on the same folder keep theirs, a folder that
// takes no writes is said once and the game goes on, and a close on a signal
// reports on stderr instead of waiting on a box.
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "storage/game_files.h"
#include "storage/profile_file.h"
#include "storage/records_table.h"
#include "tests/storage/temp_folder.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/records/records_panel.h"
#include "ui/render/shadow_label.h"

namespace pelm::test {
namespace {

// "name score" of every stored row that holds a score, best first.
std::vector<std::string> FileRows(const QString& path) {
    RecordsTable table;
    table.LoadRecords(path.toStdString());
    std::vector<std::string> rows;
    for (int k = 0; k < StoredRecordRows; ++k)
        if (table.Row(k).score != "0") rows.push_back(table.Row(k).name + " " + table.Row(k).score);
    return rows;
}

// Another game on the same folder enters a record and stores it.
void AnotherGameStores(const QString& path, const char* score, const char* name) {
    RecordsTable other;
    other.LoadRecords(path.toStdString());
    other.EnterScore(score, name);
    other.SaveMerged(path.toStdString());
}

// Ends the game in hand with `score`: column 5 is full, the next column
// cannot enter the well.
void PlayToGameOver(MainWindow& window, int64_t score) {
    GameState& state = window.Rules().EditState();
    for (int y = 0; y < RowCount; ++y) state.Board[5][y] = y % 2;
    state.Score = score;
    window.SetTimerInterval(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.RecordsScreen().isVisibleTo(&window); }, 3000));
}

// What the program writes to stderr while it lives.
class CaughtStderr {
public:
    CaughtStderr() : file_(std::tmpfile()), saved_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        dup2(fileno(file_), STDERR_FILENO);
    }
    ~CaughtStderr() {
        Text();
        std::fclose(file_);
    }
    std::string Text() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            saved_ = -1;
        }
        std::string text;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;) text.push_back(static_cast<char>(c));
        return text;
    }

private:
    std::FILE* file_;
    int saved_;
};

class RecordsKeepingTest : public MainWindowTest {
protected:
    QString Scores() const { return Dir() + QStringLiteral("scores.ini"); }
};

// The record is stored at the game's end under the name the field holds
// (the first text, or the name used last), and Enter stores the name given
// then in the same row: a kill at the name field loses nothing, and no row
// comes twice.
TEST_F(RecordsKeepingTest, AFinishedGamesRecordIsStoredBeforeItsNameIsGiven) {
    MainWindow& window = MakeWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PlayToGameOver(window, 250);
    EXPECT_EQ(FileRows(Scores()), std::vector<std::string>{"Ваше имя 250"});

    NameField* name = window.RecordsScreen().Name();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Ann"));
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    ASSERT_TRUE(window.MainTimer().Enabled());
    EXPECT_EQ(FileRows(Scores()), std::vector<std::string>{"Ann 250"});

    PlayToGameOver(window, 260);  // the field still holds the name used last
    EXPECT_EQ(FileRows(Scores()), (std::vector<std::string>{"Ann 260", "Ann 250"}));
    EXPECT_EQ(window.Records().RecordSlot(), 0);
    EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join(QLatin1Char('|')).toStdString();
}

// Another game on the same folder stores its record at any moment of this
// window's life; it stays through this window's saves, its close included,
// and this window's table shows it from its next save on.
TEST_F(RecordsKeepingTest, AnotherGamesRecordsStayThroughThisWindowsSaves) {
    const struct {
        const char* what;
        int when;  // the other game stores before: 0 the game over, 1 Enter, 2 the close
    } cases[] = {{"before the game over", 0}, {"at the name field", 1}, {"before an idle close", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(Scores());
        MainWindow& window = MakeWindow();
        if (c.when == 0) AnotherGameStores(Scores(), "900", "Bob");
        PlayToGameOver(window, 250);
        if (c.when == 0) {
            EXPECT_EQ(window.RecordsScreen().NameLabel(0)->text(), QStringLiteral("Bob"));
            EXPECT_EQ(window.Records().RecordSlot(), 1) << "the new row among the others'";
        }
        if (c.when == 1) AnotherGameStores(Scores(), "900", "Bob");
        window.RecordsScreen().Name()->setText(QStringLiteral("Ann"));
        window.OnNameConfirmed();
        if (c.when == 2) AnotherGameStores(Scores(), "900", "Bob");
        window.close();
        EXPECT_EQ(FileRows(Scores()), (std::vector<std::string>{"Bob 900", "Ann 250"}));
    }
    EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join(QLatin1Char('|')).toStdString();
}

// Where the records cannot be written, every new-game command still starts
// the next game, and the player hears of it once: at start-up when the
// folder itself takes no writes or cannot be made (which folder, why),
// else at the first failed save, with the reason under the path.
TEST_F(RecordsKeepingTest, AFolderThatTakesNoWritesIsToldOnceAndTheGamesGoOn) {
    const QString blocked = Dir() + QStringLiteral("blocked/");
    const QString underAFile = Dir() + QStringLiteral("file/pelm-balls");
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::function<std::unique_ptr<MainWindow>()> make;
        QString told;
        bool readOnly = false;  // the test's folder takes no writes while the window lives
    } cases[] = {
        {"a folder in the place of scores.ini",
         [&] {
             QDir().mkpath(blocked + QStringLiteral("scores.ini"));
             WriteCursorFile(blocked);
         },
         [&] { return std::make_unique<MainWindow>(WindowSettings(blocked, false)); },
         QStringLiteral("Unable to write to ") + blocked + QStringLiteral("scores.ini\nIs a directory")},
        {"the data folder under a file",
         [&] {
             WriteFile(Dir() + QStringLiteral("file"), "XDG_DATA_HOME points here");
             WriteCursorFile(Dir());
         },
         [&] {
             return std::make_unique<MainWindow>(WindowSettings(QString(), false),
                                             GameFiles::Installed(Dir().toStdString(), underAFile.toStdString()));
         },
         QStringLiteral("Записи, настройки и сохранённая игра не будут сохраняться: в папку ") + underAFile +
             QStringLiteral(" нельзя записать.\nNot a directory")},
        {"a read-only portable folder", [&] { WriteCursorFile(Dir()); },
         [&] { return std::make_unique<MainWindow>(WindowSettings(Dir(), false)); },
         QStringLiteral("Записи, настройки и сохранённая игра не будут сохраняться: в папку ") + Dir() +
             QStringLiteral(" нельзя записать.\nOperation not permitted"),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages_.texts.clear();
        c.prepare();
        std::optional<test::ImmutableFolder> locked;
        if (c.readOnly) {
            locked.emplace(Dir().toStdString());
            if (!locked->Ok()) GTEST_SKIP() << "cannot make a folder immutable here";
        }
        std::unique_ptr<MainWindow> window = c.make();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        const std::function<void(MainWindow&)> newGameCommands[] = {
            [](MainWindow& f) { QTest::keyClick(f.windowHandle(), Qt::Key_Return); },  // Enter in the name field
            [](MainWindow& f) { f.OnNameConfirmed(); },                               // "Новая игра"
            [](MainWindow& f) { f.OnNewGame(); },                                        // "Новая"
        };
        for (const auto& command : newGameCommands) {
            PlayToGameOver(*window, 250);
            EXPECT_EQ(window->RecordsScreen().ScoreLabel(0)->text(), QStringLiteral("250")) << "the table shows it all the same";
            command(*window);
            EXPECT_FALSE(window->RecordsScreen().isVisibleTo(window.get()));
            EXPECT_TRUE(window->MainTimer().Enabled()) << "the next game runs";
            EXPECT_EQ(window->Rules().State().Score, 0);
        }
        window->close();
        EXPECT_EQ(messages_.texts, QStringList{c.told}) << messages_.texts.join(QLatin1Char('|')).toStdString();
    }
}

// A close that comes from a signal (logout, shutdown, kill) never waits on a
// box: a failed write goes to stderr, and the window closes at once. The
// records are written on that way out too, also by a window never shown
// (a signal during the start-up).
TEST_F(RecordsKeepingTest, AClosingSignalReportsOnStderrAndNeverInABox) {
    const struct {
        const char* what;
        bool blocked;
        bool shown;
    } cases[] = {{"scores.ini cannot be written", true, true}, {"a window never shown", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(Scores()).removeRecursively();
        QFile::remove(Scores());
        if (c.blocked) {
            ASSERT_TRUE(QDir(Dir()).mkdir(QStringLiteral("scores.ini")));
        }
        MainWindow& window = MakeWindow();
        if (c.shown) {
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            PlayToGameOver(window, 250);  // the game's end reports the failure in a box, once
            messages_.texts.clear();
        }
        CaughtStderr err;

        window.CloseOnSignal();

        const std::string text = err.Text();
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join(QLatin1Char('|')).toStdString();
        if (c.blocked) {
            EXPECT_EQ(text, "pelm-balls: Unable to write to " + Scores().toStdString() + ": Is a directory\n");
        } else {
            EXPECT_EQ(text, "");
            EXPECT_EQ(ProfileFile(Scores().toStdString()).ReadString("scores", "9", "missing"), "0");
        }
    }
}

}  // namespace
}  // namespace pelm::test
