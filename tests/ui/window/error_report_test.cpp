// An error that escapes a handler must end only that handler: the player sees
// its text in a box captioned with the game's title, and the game goes on.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "storage/write_error.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/window/error_report.h"
#include "ui/render/shadow_label.h"

namespace pelm::test {
namespace {

TEST(ErrorReport, ShowsTheTextOfAnEscapingErrorAndEndsOnlyThatHandler) {
    CaughtMessages messages;
    // A handler run from inside another (a command that runs a step through
    // the report): the error ends the inner one where it was thrown, and the
    // outer one goes on to its end.
    std::vector<std::string> steps;
    bool innerFinished = true;
    const bool outerFinished = RunHandler([&] {
        steps.push_back("outer begins");
        innerFinished = RunHandler([&] {
            steps.push_back("inner begins");
            throw std::runtime_error("Unable to write to /games/scores.ini");
        });
        steps.push_back("outer ends");
    });
    EXPECT_FALSE(innerFinished);
    EXPECT_TRUE(outerFinished);
    EXPECT_EQ(steps, (std::vector<std::string>{"outer begins", "inner begins", "outer ends"}));
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Unable to write to /games/scores.ini")});

    // The next handler runs as usual and reports nothing.
    bool ran = false;
    EXPECT_TRUE(RunHandler([&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(messages.texts.size(), 1);
}

TEST(ErrorReport, TheRealBoxIsCaptionedWithTheApplicationTitle) {
    QString title;
    QString text;
    // The box is modal: look at it and close it from inside its event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    EXPECT_FALSE(RunHandler([] { throw std::runtime_error("No MCI device open"); }));
    EXPECT_EQ(title, QStringLiteral("Pelm Balls"));
    EXPECT_EQ(text, QStringLiteral("No MCI device open"));
}

// However short its text, the box is wide enough for its title to show
// beside a title bar's buttons (the English "No saved game" box was not).
TEST(ErrorReport, AShortMessageLeavesRoomForTheTitle) {
    for (const char* message : {"No saved game", "Нет сохранённой игры", "?"}) {
        SCOPED_TRACE(message);
        int width = 0;
        int titleWidth = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            width = box->width();
            titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
            box->accept();
        });
        ShowMessage(QString::fromUtf8(message));
        ASSERT_GT(titleWidth, 0);
        EXPECT_GE(width, titleWidth + 150) << "room for the title and the title bar's buttons";
    }
}

// A records table that cannot be written holds no new game back: "Новая"
// reports it, with the system's reason under the path, and the game starts;
// the next failures are not reported again.
TEST_F(MainWindowTest, AFailedRecordsSaveIsReportedOnceAndTheNewGameStarts) {
    // A folder in the way of scores.ini: every write of the records fails.
    ASSERT_TRUE(QDir(Dir()).mkdir(QStringLiteral("scores.ini")));
    MainWindow& window = MakeWindow();
    window.OnPauseButton();  // pause
    ASSERT_FALSE(window.MainTimer().Enabled());
    window.Rules().EditState().Score = 70;

    window.OnNewGame();

    EXPECT_EQ(messages_.texts, QStringList{QStringLiteral("Unable to write to ") + Dir() +
                                           QStringLiteral("scores.ini\nIs a directory")});
    EXPECT_TRUE(window.MainTimer().Enabled());
    EXPECT_EQ(window.Rules().State().Score, 0);
    EXPECT_EQ(window.Counter(3)->text(), QStringLiteral("0"));
    window.OnNewGame();
    EXPECT_EQ(messages_.texts.size(), 1);
}

// The reason a file could not be written goes on a line of its own under
// the text; other errors show their text alone.
TEST(ErrorReport, AFailedWriteShowsItsReasonUnderThePath) {
    const struct {
        const char* what;
        std::function<void()> fail;
        QString shown;
    } cases[] = {
        {"no space", [] { throw WriteError("/games/scores.ini", ENOSPC); },
         QStringLiteral("Unable to write to /games/scores.ini\nNo space left on device")},
        {"read-only", [] { throw WriteError("/games/options.ini", EROFS); },
         QStringLiteral("Unable to write to /games/options.ini\nRead-only file system")},
        {"no reason known", [] { throw WriteError("/games/game.ini", 0); },
         QStringLiteral("Unable to write to /games/game.ini")},
        {"another error", [] { throw std::runtime_error("No MCI device open"); }, QStringLiteral("No MCI device open")},
    };
    for (const auto& c : cases) {
        CaughtMessages messages;
        EXPECT_FALSE(RunHandler(c.fail)) << c.what;
        EXPECT_EQ(messages.texts, QStringList{c.shown}) << c.what;
    }
}

}  // namespace
}  // namespace pelm::test
