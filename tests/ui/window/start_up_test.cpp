// Start-up: the window's size and every element's place, the counters, the
// cursor file, and the rule that no tick reaches the game before start-up ends.
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "assets/pictures.h"
#include "tests/ui/window/form_fixture.h"
#include "ui/window/chrome.h"
#include "ui/render/paint_box.h"
#include "ui/records/records_panel.h"
#include "ui/render/shadow_label.h"

namespace pelm::test {
namespace {

TEST_F(FormTest, EveryElementSitsAtItsPlaceAfterStartUp) {
    TForm1& form = MakeForm();
    EXPECT_EQ(form.size(), QSize(537, 558));
    EXPECT_EQ(form.CellSize(), 33);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Шарики"));
    EXPECT_EQ(form.mask().boundingRect(), QRect(0, 0, 537, 558));
    EXPECT_FALSE(form.mask().contains(QPoint(0, 0)));

    // Positions inside the parent: the window, Panel1 or bottom_panel.
    const struct {
        const char* element;
        QRect area;
    } cases[] = {
        {"top_panel", {0, 0, 537, 23}},    {"Image1", {0, 0, 31, 23}},
        {"Image7", {31, 0, 211, 23}},      {"Image6", {242, 0, 54, 23}},
        {"Image4", {296, 0, 197, 23}},     {"Image5", {493, 0, 10, 23}},
        {"Image3", {503, 0, 17, 23}},      {"Image2", {520, 0, 17, 23}},
        {"Image17", {0, 23, 20, 495}},     {"PaintBox1", {20, 23, 363, 495}},
        {"Panel1", {383, 23, 154, 495}},   {"Image8", {0, 0, 154, 164}},
        {"Image11", {0, 164, 154, 42}},    {"Image13", {0, 206, 154, 6}},
        {"Image15", {0, 212, 154, 25}},    {"Image16", {0, 237, 154, 222}},
        {"Image10", {0, 459, 154, 36}},    {"PaintBox2", {60, 320, 33, 109}},
        {"hightscore", {88, 12, 45, 21}},  {"level", {88, 52, 49, 21}},
        {"bombs", {88, 92, 49, 21}},       {"scores", {88, 132, 49, 21}},
        {"bottom_panel", {0, 518, 537, 40}}, {"Image9", {0, 0, 19, 40}},
        {"Image14", {19, 0, 364, 40}},     {"Image12", {383, 0, 154, 40}},
        {"Image18", {32, 0, 35, 36}},      {"Image20", {66, 0, 36, 36}},
        {"Image21", {102, 0, 37, 36}},     {"Image22", {140, 0, 46, 36}},
        {"Panel3", {20, 23, 363, 495}},
    };
    for (const auto& c : cases) {
        const auto* element = form.findChild<QWidget*>(QString::fromLatin1(c.element));
        ASSERT_NE(element, nullptr) << c.element;
        EXPECT_EQ(element->geometry(), c.area) << c.element;
    }
    EXPECT_FALSE(form.Panel3->isVisibleTo(&form));

    // The stretched pictures, and the two title fillers share one picture.
    for (const PictureBox* stretched : {form.Image7, form.Image4, form.Image13, form.Image14, form.Image17})
        EXPECT_TRUE(stretched->Stretch()) << stretched->objectName().toStdString();
    for (const PictureBox* plain : {form.Image1, form.Image6, form.Image8, form.Image18})
        EXPECT_FALSE(plain->Stretch()) << plain->objectName().toStdString();
    EXPECT_EQ(form.Image4->Picture(), LoadPicture(ChromePicture::TitleFiller));
}

TEST_F(FormTest, CountersShowTheGamesNumbersAfterEveryHandler) {
    TForm1& form = MakeForm();
    // A new game without scores.ini: best 0, level 1, three bombs, score 0.
    const QStringList startTexts{form.Counter(0)->text(), form.Counter(1)->text(),
                                 form.Counter(2)->text(), form.Counter(3)->text()};
    EXPECT_EQ(startTexts, (QStringList{"0", "1", "3", "0"}));
    EXPECT_EQ(form.scores->textColour(), QColor(0, 255, 0));
    EXPECT_EQ(form.scores->shadowColour(), QColor(48, 48, 144));

    GameState& state = form.Rules().EditState();
    state.scores = "415";
    state.bombs = "7";
    form.FormKeyDown(0);  // any handler
    EXPECT_EQ(form.scores->text(), QStringLiteral("415"));
    EXPECT_EQ(form.bombs->text(), QStringLiteral("7"));
}

TEST_F(FormTest, TheGameButtonShowsTheRedLampWhilePaused) {
    TForm1& form = MakeForm();
    const QImage red = LoadPicture(ChromePicture::LampRed);
    const QImage green = LoadPicture(ChromePicture::LampGreen);
    form.Image20Click();
    EXPECT_EQ(form.Image18->Picture(), red);
    form.Image20Click();
    EXPECT_EQ(form.Image18->Picture(), green);
    // Suspend and resume leave the lamp alone.
    form.ApplicationEvents1Minimize();
    EXPECT_EQ(form.Image18->Picture(), green);
}

// Without cur.ani the player is told once and the game starts all the same;
// with it there is no message and the ball cursor waits in slot 1.
TEST_F(FormTest, TheCursorFileDecidesTheMessageAndTheBallCursorAndTheGameStarts) {
    const struct {
        bool withCursor;
        QStringList messages;
    } cases[] = {
        {false, QStringList{QStringLiteral("Cursor not loaded")}},
        {true, QStringList{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withCursor ? "with cur.ani" : "without cur.ani");
        QFile::remove(Dir() + QStringLiteral("cur.ani"));
        messages_.texts.clear();
        TForm1& form = MakeForm(c.withCursor);
        EXPECT_EQ(messages_.texts, c.messages);
        EXPECT_EQ(form.Cursors().HasBallCursor(), c.withCursor);
        EXPECT_NE(form.Rules().State().Piece[0], EmptyCell);
        EXPECT_TRUE(form.MainTimer().Started());
    }
}

// FIFOs in place of every file start-up reads must not hold it: they read
// as missing. A helper thread plays the other end: a FIFO that it can open
// for writing has a reader, which means start-up opened it (and would have
// waited for ever); the helper then lets it go on with an empty file.
TEST_F(FormTest, FifosInPlaceOfTheFilesReadAsMissingAndStartUpGoesOn) {
    const char* const names[] = {"scores.ini", "options.ini", "game.ini", "cur.ani"};
    for (const char* name : names) ASSERT_EQ(mkfifo((Dir() + QLatin1String(name)).toLocal8Bit().constData(), 0600), 0);
    std::atomic<bool> done{false};
    std::mutex openedLock;
    QStringList opened;
    std::thread otherEnd([&] {
        while (!done) {
            for (const char* name : names) {
                const int fd = open((Dir() + QLatin1String(name)).toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
                if (fd < 0) continue;
                close(fd);
                const std::lock_guard guard(openedLock);
                opened.push_back(QLatin1String(name));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    TForm1& form = MakeForm(false);
    done = true;
    otherEnd.join();
    EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(messages_.texts, QStringList{QStringLiteral("Cursor not loaded")});
    EXPECT_FALSE(form.Cursors().HasBallCursor());
    EXPECT_EQ(form.hightscore->text(), QStringLiteral("0"));
    EXPECT_TRUE(form.MainTimer().Started());
    for (const char* name : names) {
        struct stat info {};
        EXPECT_TRUE(stat((Dir() + QLatin1String(name)).toLocal8Bit().constData(), &info) == 0 && S_ISFIFO(info.st_mode))
            << name;
    }
}

TEST_F(FormTest, NoTickReachesTheGameBeforeStartUpEnds) {
    // The cursor's message box is open for longer than two tick intervals.
    messages_.whileOpen = [] { QTest::qWait(450); };
    TForm1& form = MakeForm(false);
    ASSERT_EQ(messages_.texts.size(), 1);
    EXPECT_EQ(form.TicksRun(), 0);
    // Once start-up is over the ticks come.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.TicksRun() > 0; }, 2000));
}

// A landing's resolution runs on after its tick, step by step: the tick
// timer is held meanwhile (no wait runs, no tick comes), and the next full
// wait starts when the resolution is over.
TEST_F(FormTest, ALandingHoldsTheTickUntilItsResolutionEnds) {
    TForm1& form = MakeForm();
    ASSERT_TRUE(form.MainTimer().Started());
    GameState& state = form.Rules().EditState();
    state.Board[3][RowCount - 1] = 3;
    state.Board[4][RowCount - 1] = 3;
    state.Piece = {1, 2, 3};  // its bottom ball makes a row of three on the floor
    state.PieceX = 5;
    state.PieceY = RowCount - 3;  // on the floor: the next full row lands it
    state.FallOffset = state.PieceY;
    state.TickPhase = 3;
    form.main_timerTimer();
    ASSERT_TRUE(form.Rules().Resolving());
    EXPECT_TRUE(form.MainTimer().Held());
    EXPECT_FALSE(form.MainTimer().Waiting());

    const int ticks = form.TicksRun();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Rules().Resolving(); }, 3000));
    EXPECT_EQ(form.TicksRun(), ticks);
    EXPECT_FALSE(form.MainTimer().Held());
    EXPECT_TRUE(form.MainTimer().Waiting());
}

}  // namespace
}  // namespace pelm::test
