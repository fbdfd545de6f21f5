// Start-up: the window's size and the first frame (every element's picture
// at its place), the counters, the cursor file, and the rule that no tick reaches the game before start-up ends.
#include <QApplication>
#include <QFile>
#include <QIcon>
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
#include "tests/ui/window/main_window_fixture.h"
#include "ui/window/chrome.h"
#include "ui/render/paint_box.h"
#include "ui/records/records_panel.h"
#include "ui/render/shadow_label.h"
#include "ui/window/chrome_captions.h"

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
TEST_F(MainWindowTest, EveryElementShowsItsPictureAtItsPlaceAfterStartUp) {
    MainWindow& window = MakeWindow();
    EXPECT_EQ(window.size(), QSize(537, 558));
    EXPECT_EQ(window.CellSize(), 33);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Шарики"));
    EXPECT_EQ(window.mask().boundingRect(), QRect(0, 0, 537, 558));
    EXPECT_FALSE(window.mask().contains(QPoint(0, 0)));

    const QImage frame = Rgb(window.grab().toImage());
    ASSERT_EQ(frame.size(), QSize(537, 558));

    // Areas in the window, in the order they are drawn, each over the ones
    // before it; the side panel starts at (383, 23), the bottom bar at (0, 518).
    const struct {
        const char* element;
        QRect area;
        ChromePicture picture;
        bool stretched;
    } pictures[] = {
        {"badge", {0, 0, 31, 23}, ChromePicture::TitleBadge, false},
        {"titleFillerLeft", {31, 0, 211, 23}, ChromePicture::TitleFiller, true},
        {"caption", {242, 0, 54, 23}, ChromePicture::TitleCaption, false},
        {"titleFillerRight", {296, 0, 197, 23}, ChromePicture::TitleFiller, true},
        {"titleEnd", {493, 0, 10, 23}, ChromePicture::TitleEnd, false},
        {"minimiseButton", {503, 0, 17, 23}, ChromePicture::MinimiseButton, false},
        {"closeButton", {520, 0, 17, 23}, ChromePicture::CloseButton, false},
        {"leftBorder", {0, 23, 20, 495}, ChromePicture::LeftBorder, true},
        {"counterPlates", {383, 23, 154, 164}, ChromePicture::CounterPlates, false},
        {"ballKey", {383, 187, 154, 42}, ChromePicture::BallKey, false},
        {"sideFiller", {383, 229, 154, 6}, ChromePicture::PanelFiller, true},
        {"nextRail", {383, 235, 154, 25}, ChromePicture::PanelRail, false},
        {"nextFrame", {383, 260, 154, 222}, ChromePicture::NextFigure, false},
        {"sideFoot", {383, 482, 154, 36}, ChromePicture::PanelFoot, false},
        {"bottomEnd", {0, 518, 19, 40}, ChromePicture::BottomLeftEnd, false},
        {"bottomFiller", {19, 518, 364, 40}, ChromePicture::BottomFiller, true},
        {"nameplate", {383, 518, 154, 40}, ChromePicture::BottomNameplate, false},
        {"gameMenuButton", {32, 518, 35, 36}, ChromePicture::LampGreen, false},
        {"pauseButton", {66, 518, 36, 36}, ChromePicture::PauseButton, false},
        {"optionsMenuButton", {102, 518, 37, 36}, ChromePicture::OptionsButton, false},
        {"helpMenuButton", {140, 518, 46, 36}, ChromePicture::HelpButton, false},
    };
    // The playfield, the preview and the counters lie over the pictures.
    const QRect playfield(20, 23, 363, 495), preview(443, 343, 33, 109);
    const QRect counters[] = {{471, 35, 45, 21}, {471, 75, 49, 21}, {471, 115, 49, 21}, {471, 155, 49, 21}};
    QRegion drawnOver = QRegion(playfield) + preview;
    for (const QRect& counter : counters) drawnOver += counter;
    for (auto c = std::rbegin(pictures); c != std::rend(pictures); drawnOver += (c++)->area) {
        SCOPED_TRACE(c->element);
        const auto* element = window.findChild<QWidget*>(QString::fromLatin1(c->element));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(AreaInWindow(*element, window), c->area);
        // the picture with its words, if it carries any
        const QImage picture = Rgb(CaptionedPicture(c->picture, Skin::Main));
        QImage expected = picture;
        if (c->stretched) {
            expected = QImage(c->area.size(), QImage::Format_RGB32);
            QPainter painter(&expected);
            painter.drawImage(expected.rect(), picture);
        } else {
            ASSERT_LE(picture.width(), c->area.width());
            ASSERT_LE(picture.height(), c->area.height());
        }
        ExpectShows(frame, window.mask() - drawnOver, QRect(c->area.topLeft(), expected.size()), expected);
    }

    // The playfield and the preview show what they paint; each counter its
    // number over the slot of the counters' picture.
    const QImage plates = Rgb(CaptionedPicture(ChromePicture::CounterPlates, Skin::Main));
    const struct {
        QWidget* element;
        QRect area;
        bool overPlates;
    } painted[] = {
        {window.Screen().playfield, playfield, false}, {window.Screen().preview, preview, false}, {window.Screen().bestScoreCounter, counters[0], true},
        {window.Screen().levelCounter, counters[1], true},    {window.Screen().bombsCounter, counters[2], true},  {window.Screen().scoreCounter, counters[3], true},
    };
    for (const auto& c : painted) {
        SCOPED_TRACE(c.element->objectName().toStdString());
        EXPECT_EQ(AreaInWindow(*c.element, window), c.area);
        const QImage own = c.element->grab().toImage();
        ASSERT_EQ(own.size(), c.area.size());
        QImage expected = c.overPlates ? plates.copy(c.area.translated(-383, -23)) : Rgb(own);
        if (c.overPlates) {
            QPainter painter(&expected);
            painter.drawImage(0, 0, own);
        }
        ExpectShows(frame, window.mask(), c.area, expected);
    }

    // The bars and the side panel hold the pictures above.
    EXPECT_EQ(AreaInWindow(*window.Screen().titleBar, window), QRect(0, 0, 537, 23));
    EXPECT_EQ(AreaInWindow(*window.Screen().sidePanel, window), QRect(383, 23, 154, 495));
    EXPECT_EQ(AreaInWindow(*window.Screen().bottomBar, window), QRect(0, 518, 537, 40));

    // The records panel, hidden at first, covers the playfield exactly.
    EXPECT_EQ(AreaInWindow(window.RecordsScreen(), window), playfield);
    EXPECT_FALSE(window.RecordsScreen().isVisibleTo(&window));
    window.OnShowRecords();
    ASSERT_TRUE(window.RecordsScreen().isVisibleTo(&window));
    ExpectShows(Rgb(window.grab().toImage()), window.mask(), playfield, Rgb(window.RecordsScreen().grab().toImage()));
}

// The program's icon comes after the window's first frame, at every size the
// desktop may ask for; a message box of the start-up, which may open before
// that frame, sets it first.
TEST_F(MainWindowTest, TheProgramIconComesAfterTheFirstFrameOrWithAMessageBox) {
    const QList<QSize> sizes{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    QApplication::setWindowIcon(QIcon());
    MainWindow& window = MakeWindow();
    QCoreApplication::processEvents();
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "set before the window was shown";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }, 3000));
    EXPECT_EQ(window.windowIcon().availableSizes(), sizes);
    for (const QSize& size : sizes) EXPECT_EQ(window.windowIcon().pixmap(size).size(), size);

    QApplication::setWindowIcon(QIcon());
    const CaughtMessages messages;
    ShowMessage(QStringLiteral("Cursor not loaded"));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), sizes);
}

// The records panel is hidden at start-up, so it is made only when it is
// first shown: over the playfield, with the table as read, its name field
// named for screen readers and taking the keys typed.
TEST_F(MainWindowTest, TheRecordsPanelIsMadeWhenTheRecordsAreFirstShown) {
    WriteFile(Dir() + QStringLiteral("scores.ini"), "[names]\r\n0=Ann\r\n[scores]\r\n0=250\r\n");
    MainWindow& window = ShownWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Screen().recordsPanel, nullptr) << "made for the first frame";
    EXPECT_FALSE(window.RecordsShown());
    window.OnShowRecords();
    ASSERT_NE(window.Screen().recordsPanel, nullptr);
    RecordsPanel& panel = *window.Screen().recordsPanel;
    EXPECT_TRUE(window.RecordsShown());
    EXPECT_EQ(panel.geometry(), window.Screen().playfield->geometry());
    EXPECT_EQ(panel.NameLabel(0)->text(), QStringLiteral("Ann"));
    EXPECT_EQ(panel.ScoreLabel(0)->text(), QStringLiteral("250"));
    EXPECT_EQ(panel.accessibleName(), QStringLiteral("Рекорды"));
    EXPECT_EQ(panel.Name()->accessibleName(), QStringLiteral("Имя"));
    ASSERT_EQ(window.focusWidget(), panel.Name());
    QTest::keyClicks(panel.Name(), QStringLiteral("p"));
    EXPECT_EQ(panel.Name()->text(), QStringLiteral("p")) << "a key of the game's own (P pauses) is the field's";
    EXPECT_EQ(&window.RecordsScreen(), &panel) << "made once";
}

TEST_F(MainWindowTest, CountersShowTheGamesNumbersAfterEveryHandler) {
    MainWindow& window = MakeWindow();
    // A new game without scores.ini: best 0, level 1, three bombs, score 0.
    const QStringList startTexts{window.Counter(0)->text(), window.Counter(1)->text(), window.Counter(2)->text(),
                                 window.Counter(3)->text()};
    EXPECT_EQ(startTexts, (QStringList{"0", "1", "3", "0"}));
    EXPECT_EQ(window.Screen().scoreCounter->textColour(), QColor(0, 255, 0));
    EXPECT_EQ(window.Screen().scoreCounter->shadowColour(), QColor(48, 48, 144));

    GameState& state = window.Rules().EditState();
    state.Score = 415;
    state.Bombs = 7;
    window.OnPlayfieldHover(0, 0);  // any handler
    EXPECT_EQ(window.Screen().scoreCounter->text(), QStringLiteral("415"));
    EXPECT_EQ(window.Screen().bombsCounter->text(), QStringLiteral("7"));
}

TEST_F(MainWindowTest, TheGameButtonShowsTheRedLampWhilePaused) {
    MainWindow& window = MakeWindow();
    const QImage red = CaptionedPicture(ChromePicture::LampRed, Skin::Main);
    const QImage green = CaptionedPicture(ChromePicture::LampGreen, Skin::Main);
    window.OnPauseButton();
    EXPECT_EQ(window.Screen().gameMenuButton->Picture(), red);
    window.OnPauseButton();
    EXPECT_EQ(window.Screen().gameMenuButton->Picture(), green);
    // Suspend and resume leave the lamp alone.
    window.OnMinimised();
    EXPECT_EQ(window.Screen().gameMenuButton->Picture(), green);
}

// Without cur.ani the player is told once and the game starts all the same;
// with it there is no message and the ball cursor waits in slot 1.
TEST_F(MainWindowTest, TheCursorFileDecidesTheMessageAndTheBallCursorAndTheGameStarts) {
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
        MainWindow& window = MakeWindow(c.withCursor);
        EXPECT_EQ(messages_.texts, c.messages);
        EXPECT_EQ(window.Cursors().HasBallCursor(), c.withCursor);
        EXPECT_NE(window.Rules().State().Piece[0], EmptyCell);
        EXPECT_TRUE(window.MainTimer().Started());
    }
}

// A cursor file larger than any cursor the game can use is not read at all,
// even when it starts with a good cursor (the rest a hole that takes no room
// on the disk); one of the largest size read still loads.
TEST_F(MainWindowTest, ACursorFileOverItsBoundIsNotRead) {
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
        window_.reset();
        WriteCursorFile(Dir());
        ASSERT_EQ(truncate(QFile::encodeName(Dir() + QStringLiteral("cur.ani")).constData(), c.size), 0);
        MainWindow& window = MakeWindow(false);
        EXPECT_EQ(window.Cursors().HasBallCursor(), c.loads);
        EXPECT_EQ(messages_.texts, c.loads ? QStringList{} : QStringList{QStringLiteral("Cursor not loaded")});
    }
}

// FIFOs in place of every file start-up reads must not hold it: they read
// as missing. A helper thread plays the other end: a FIFO that it can open
// for writing has a reader, which means start-up opened it (and would have
// waited for ever); the helper then lets it go on with an empty file.
TEST_F(MainWindowTest, FifosInPlaceOfTheFilesReadAsMissingAndStartUpGoesOn) {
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
    MainWindow& window = MakeWindow(false);
    done = true;
    otherEnd.join();
    EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(messages_.texts, QStringList{QStringLiteral("Cursor not loaded")});
    EXPECT_FALSE(window.Cursors().HasBallCursor());
    EXPECT_EQ(window.Screen().bestScoreCounter->text(), QStringLiteral("0"));
    EXPECT_TRUE(window.MainTimer().Started());
    for (const char* name : names) {
        struct stat info {};
        EXPECT_TRUE(stat((Dir() + QLatin1String(name)).toLocal8Bit().constData(), &info) == 0 && S_ISFIFO(info.st_mode))
            << name;
    }
}

TEST_F(MainWindowTest, NoTickReachesTheGameBeforeStartUpEnds) {
    // The cursor's message box is open for longer than two tick intervals.
    messages_.whileOpen = [] { QTest::qWait(450); };
    MainWindow& window = MakeWindow(false);
    ASSERT_EQ(messages_.texts.size(), 1);
    EXPECT_EQ(window.TicksRun(), 0);
    // Once start-up is over the ticks come.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.TicksRun() > 0; }, 2000));
}

// A landing's resolution runs on after its tick, step by step: the tick
// timer is held meanwhile (no wait runs, no tick comes), and the next full
// wait starts when the resolution is over.
TEST_F(MainWindowTest, ALandingHoldsTheTickUntilItsResolutionEnds) {
    MainWindow& window = MakeWindow();
    ASSERT_TRUE(window.MainTimer().Started());
    GameState& state = window.Rules().EditState();
    state.Board[3][RowCount - 1] = 3;
    state.Board[4][RowCount - 1] = 3;
    state.Piece = {1, 2, 3};  // its bottom ball makes a row of three on the floor
    state.PieceX = 5;
    state.PieceY = RowCount - 3;  // on the floor: the next full row lands it
    state.FallOffset = state.PieceY;
    state.TickPhase = 3;
    window.OnTick();
    ASSERT_TRUE(window.Rules().Resolving());
    EXPECT_TRUE(window.MainTimer().Held());
    EXPECT_FALSE(window.MainTimer().Waiting());

    const int ticks = window.TicksRun();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Rules().Resolving(); }, 3000));
    EXPECT_EQ(window.TicksRun(), ticks);
    EXPECT_FALSE(window.MainTimer().Held());
    EXPECT_TRUE(window.MainTimer().Waiting());
}

}  // namespace
}  // namespace pelm::test
