// Start-up: the window's size and the first frame (every element's picture
// at its place), the counters, the cursor file, and the rule that no tick reaches the game before start-up ends.
#include <QFile>
#include <QPainter>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "assets/ani_file.h"
#include "assets/pictures.h"
#include "tests/ui/expect_shows.h"
#include "tests/ui/window/form_fixture.h"
#include "ui/window/chrome.h"
#include "ui/render/paint_box.h"
#include "ui/records/records_panel.h"
#include "ui/render/shadow_label.h"

namespace pelm::test {
namespace {

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Where an element lies in the window, whatever its parent: what the mouse
// finds there, also where it shows nothing (a picture smaller than its area).
QRect AreaInWindow(const QWidget& element, const QWidget& window) {
    return {element.mapTo(&window, QPoint(0, 0)), element.size()};
}

// The first frame after start-up as the player sees it: each chrome
// picture at its place, at its own size or stretched over its area, and the
// playfield, the preview, the counters and the records panel where they
// belong. A moved element, a wrong picture or a picture not stretched all
// change the frame.
TEST_F(FormTest, EveryElementShowsItsPictureAtItsPlaceAfterStartUp) {
    TForm1& form = MakeForm();
    EXPECT_EQ(form.size(), QSize(537, 558));
    EXPECT_EQ(form.CellSize(), 33);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Шарики"));
    EXPECT_EQ(form.mask().boundingRect(), QRect(0, 0, 537, 558));
    EXPECT_FALSE(form.mask().contains(QPoint(0, 0)));

    const QImage frame = Rgb(form.grab().toImage());
    ASSERT_EQ(frame.size(), QSize(537, 558));

    // Areas in the window, in the order they are drawn, each over the ones
    // before it; the side panel starts at (383, 23), the bottom bar at (0, 518).
    const struct {
        const char* element;
        QRect area;
        ChromePicture picture;
        bool stretched;
    } pictures[] = {
        {"Image1", {0, 0, 31, 23}, ChromePicture::TitleBadge, false},
        {"Image7", {31, 0, 211, 23}, ChromePicture::TitleFiller, true},
        {"Image6", {242, 0, 54, 23}, ChromePicture::TitleCaption, false},
        {"Image4", {296, 0, 197, 23}, ChromePicture::TitleFiller, true},
        {"Image5", {493, 0, 10, 23}, ChromePicture::TitleEnd, false},
        {"Image3", {503, 0, 17, 23}, ChromePicture::MinimiseButton, false},
        {"Image2", {520, 0, 17, 23}, ChromePicture::CloseButton, false},
        {"Image17", {0, 23, 20, 495}, ChromePicture::LeftBorder, true},
        {"Image8", {383, 23, 154, 164}, ChromePicture::CounterPlates, false},
        {"Image11", {383, 187, 154, 42}, ChromePicture::BallKey, false},
        {"Image13", {383, 229, 154, 6}, ChromePicture::PanelFiller, true},
        {"Image15", {383, 235, 154, 25}, ChromePicture::PanelRail, false},
        {"Image16", {383, 260, 154, 222}, ChromePicture::NextFigure, false},
        {"Image10", {383, 482, 154, 36}, ChromePicture::PanelFoot, false},
        {"Image9", {0, 518, 19, 40}, ChromePicture::BottomLeftEnd, false},
        {"Image14", {19, 518, 364, 40}, ChromePicture::BottomFiller, true},
        {"Image12", {383, 518, 154, 40}, ChromePicture::BottomNameplate, false},
        {"Image18", {32, 518, 35, 36}, ChromePicture::LampGreen, false},
        {"Image20", {66, 518, 36, 36}, ChromePicture::PauseButton, false},
        {"Image21", {102, 518, 37, 36}, ChromePicture::OptionsButton, false},
        {"Image22", {140, 518, 46, 36}, ChromePicture::HelpButton, false},
    };
    // The playfield, the preview and the counters lie over the pictures.
    const QRect playfield(20, 23, 363, 495), preview(443, 343, 33, 109);
    const QRect counters[] = {{471, 35, 45, 21}, {471, 75, 49, 21}, {471, 115, 49, 21}, {471, 155, 49, 21}};
    QRegion drawnOver = QRegion(playfield) + preview;
    for (const QRect& counter : counters) drawnOver += counter;
    for (auto c = std::rbegin(pictures); c != std::rend(pictures); drawnOver += (c++)->area) {
        SCOPED_TRACE(c->element);
        const auto* element = form.findChild<QWidget*>(QString::fromLatin1(c->element));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(AreaInWindow(*element, form), c->area);
        const QImage picture = Rgb(LoadPicture(c->picture));
        QImage expected = picture;
        if (c->stretched) {
            expected = QImage(c->area.size(), QImage::Format_RGB32);
            QPainter painter(&expected);
            painter.drawImage(expected.rect(), picture);
        } else {
            ASSERT_LE(picture.width(), c->area.width());
            ASSERT_LE(picture.height(), c->area.height());
        }
        ExpectShows(frame, form.mask() - drawnOver, QRect(c->area.topLeft(), expected.size()), expected);
    }

    // The playfield and the preview show what they paint; each counter its
    // number over the slot of the counters' picture.
    const QImage plates = Rgb(LoadPicture(ChromePicture::CounterPlates));
    const struct {
        QWidget* element;
        QRect area;
        bool overPlates;
    } painted[] = {
        {form.PaintBox1, playfield, false}, {form.PaintBox2, preview, false}, {form.hightscore, counters[0], true},
        {form.level, counters[1], true},    {form.bombs, counters[2], true},  {form.scores, counters[3], true},
    };
    for (const auto& c : painted) {
        SCOPED_TRACE(c.element->objectName().toStdString());
        EXPECT_EQ(AreaInWindow(*c.element, form), c.area);
        const QImage own = c.element->grab().toImage();
        ASSERT_EQ(own.size(), c.area.size());
        QImage expected = c.overPlates ? plates.copy(c.area.translated(-383, -23)) : Rgb(own);
        if (c.overPlates) {
            QPainter painter(&expected);
            painter.drawImage(0, 0, own);
        }
        ExpectShows(frame, form.mask(), c.area, expected);
    }

    // The bars and the side panel hold the pictures above.
    EXPECT_EQ(AreaInWindow(*form.top_panel, form), QRect(0, 0, 537, 23));
    EXPECT_EQ(AreaInWindow(*form.Panel1, form), QRect(383, 23, 154, 495));
    EXPECT_EQ(AreaInWindow(*form.bottom_panel, form), QRect(0, 518, 537, 40));

    // The records panel, hidden at first, covers the playfield exactly.
    EXPECT_EQ(AreaInWindow(*form.Panel3, form), playfield);
    EXPECT_FALSE(form.Panel3->isVisibleTo(&form));
    form.N19Click();
    ASSERT_TRUE(form.Panel3->isVisibleTo(&form));
    ExpectShows(Rgb(form.grab().toImage()), form.mask(), playfield, Rgb(form.Panel3->grab().toImage()));
}

TEST_F(FormTest, CountersShowTheGamesNumbersAfterEveryHandler) {
    TForm1& form = MakeForm();
    // A new game without scores.ini: best 0, level 1, three bombs, score 0.
    const QStringList startTexts{form.Counter(0)->text(), form.Counter(1)->text(), form.Counter(2)->text(),
                                 form.Counter(3)->text()};
    EXPECT_EQ(startTexts, (QStringList{"0", "1", "3", "0"}));
    EXPECT_EQ(form.scores->textColour(), QColor(0, 255, 0));
    EXPECT_EQ(form.scores->shadowColour(), QColor(48, 48, 144));

    GameState& state = form.Rules().EditState();
    state.Score = 415;
    state.Bombs = 7;
    form.PaintBox1MouseMove(0, 0);  // any handler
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

// A cursor file larger than any cursor the game can use is not read at all,
// even when it starts with a good cursor (the rest a hole that takes no room
// on the disk); one of the largest size read still loads.
TEST_F(FormTest, ACursorFileOverItsBoundIsNotRead) {
    const struct {
        const char* what;
        off_t size;
        bool loads;
    } cases[] = {
        {"at the bound", static_cast<off_t>(kMaxAniFileSize), true},
        {"one byte over", static_cast<off_t>(kMaxAniFileSize) + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages_.texts.clear();
        form_.reset();
        WriteCursorFile(Dir());
        ASSERT_EQ(truncate(QFile::encodeName(Dir() + QStringLiteral("cur.ani")).constData(), c.size), 0);
        TForm1& form = MakeForm(false);
        EXPECT_EQ(form.Cursors().HasBallCursor(), c.loads);
        EXPECT_EQ(messages_.texts, c.loads ? QStringList{} : QStringList{QStringLiteral("Cursor not loaded")});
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
