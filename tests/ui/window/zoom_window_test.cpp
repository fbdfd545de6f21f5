// The zoom and the full screen on a 3840 x 2160 screen (the offscreen
// platform's screen made that large, see CMakeLists.txt): each zoom's one
// size, stored and read back; at 200 % the frame is the 100 % frame scaled
// twice; Ctrl+=, Ctrl++, Ctrl+- and Ctrl+0 step the zoom; F11 fills the
// screen with the game centred at 300 %, and Escape leaves it before it pauses.
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/ui/window/main_window_fixture.h"
#include "ui/records/records_panel.h"
#include "ui/window/chrome.h"
#include "ui/records/records_panel.h"
#include "ui/window/chrome.h"
#include "ui/render/paint_box.h"
#include "ui/render/tick_timer.h"
#include "ui/window/window_zoom.h"

namespace pelm::test {
namespace {

class ZoomWindowTest : public MainWindowTest {
protected:
    std::string OptionsText() const { return ReadFile(Dir() + QStringLiteral("options.ini")); }
    static int IndexOf(int zoom) {
        return static_cast<int>(std::find(kZooms.begin(), kZooms.end(), zoom) - kZooms.begin());
    }
    static bool Paused(MainWindow& window) { return window.Rules().State().Paused; }
    // The window as it is on the screen, its see-through corners black.
    static QImage Frame(MainWindow& window) {
        QImage frame(window.size(), QImage::Format_RGB32);
        frame.fill(Qt::black);
        QPainter painter(&frame);
        painter.drawImage(0, 0, window.grab().toImage());
        return frame;
    }
};

TEST_F(ZoomWindowTest, EachZoomGivesTheWindowItsOneSizeAndIsStored) {
    const struct {
        int zoom;
        QSize size;
    } cases[] = {{150, {811, 844}}, {200, {1074, 1116}}, {300, {1611, 1674}}, {100, {537, 558}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        MainWindow& window = ShownWindow();
        ASSERT_EQ(window.LargestZoom(), 300) << "the big screen";
        window.SetOption(Option::Zoom, IndexOf(c.zoom));
        EXPECT_EQ(window.Zoom(), c.zoom);
        EXPECT_EQ(window.size(), c.size);
        EXPECT_EQ(window.minimumSize(), c.size) << "one size for the window manager";
        EXPECT_EQ(window.maximumSize(), c.size);
        // The playfield is 11 x 15 cells of the zoom's sheet, the records panel over it.
        EXPECT_EQ(window.Screen().playfield->size(), QSize(11 * window.CellSize(), 15 * window.CellSize()));
        EXPECT_EQ(window.RecordsScreen().geometry(), window.Screen().playfield->geometry());
        EXPECT_NE(OptionsText().find("zoom=" + std::to_string(c.zoom) + "\r\n"), std::string::npos) << OptionsText();
        // Read back by the next start.
        MainWindow& again = ShownWindow();
        EXPECT_EQ(again.Zoom(), c.zoom);
        EXPECT_EQ(again.size(), c.size);
    }
}

// The 200 % frame, each 2 x 2 square averaged, against the 100 % frame: the
// pictures are drawn anew for the zoom and the fonts are twice the size, so
// the two differ only where antialiasing and font hinting differ (the edges
// of letters, the rounded corners' steps). Allowed: over the whole frame a
// mean difference of 3 (of 255) per channel; in no 8 x 8 block (of the 100 %
// frame) a mean above 100; and in at most 1 % of the blocks a mean above 32.
// A picture left out or one pixel off shows far above these.
TEST_F(ZoomWindowTest, At200PercentTheWindowIs1074By1116AndTheFrameIsThe100PercentFrameScaled) {
    MainWindow& window = ShownWindow();
    window.MainTimer().SetEnabled(false);  // the column stays where it is
    window.Screen().playfield->update();
    QCoreApplication::processEvents();
    const QImage small = Frame(window);
    ASSERT_EQ(small.size(), QSize(537, 558));
    // What the frame does not show now: the records panel's name field and its font.
    const QRect name = window.RecordsScreen().Name()->geometry();
    const int namePixels = window.RecordsScreen().Name()->font().pixelSize();
    window.SetOption(Option::Zoom, IndexOf(200));
    QCoreApplication::processEvents();
    ASSERT_EQ(window.size(), QSize(1074, 1116));
    const QImage large = Frame(window);
    ASSERT_EQ(large.size(), QSize(1074, 1116));
    EXPECT_EQ(window.RecordsScreen().Name()->geometry(),
              QRect(2 * name.x(), 2 * name.y(), 2 * name.width(), 2 * name.height()));
    EXPECT_EQ(window.RecordsScreen().Name()->font().pixelSize(), 2 * namePixels);
    if (const char* keep = std::getenv("PELM_KEEP_FRAMES")) {
        small.save(QString::fromLocal8Bit(keep) + QStringLiteral("/frame-100.png"));
        large.save(QString::fromLocal8Bit(keep) + QStringLiteral("/frame-200.png"));
    }

    constexpr int Block = 8;
    double total = 0;
    double worstBlock = 0;
    QPoint worstAt;
    int blocks = 0;
    int roughBlocks = 0;
    for (int by = 0; by < small.height(); by += Block) {
        for (int bx = 0; bx < small.width(); bx += Block) {
            double block = 0;
            int count = 0;
            for (int y = by; y < std::min(by + Block, small.height()); ++y) {
                for (int x = bx; x < std::min(bx + Block, small.width()); ++x) {
                    const QRgb a = small.pixel(x, y);
                    int sum[3] = {};
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx) {
                            const QRgb b = large.pixel(2 * x + dx, 2 * y + dy);
                            sum[0] += qRed(b), sum[1] += qGreen(b), sum[2] += qBlue(b);
                        }
                    const double d = std::abs(qRed(a) - sum[0] / 4.0) + std::abs(qGreen(a) - sum[1] / 4.0) +
                                     std::abs(qBlue(a) - sum[2] / 4.0);
                    block += d / 3;
                    ++count;
                }
            }
            total += block;
            ++blocks;
            if (block / count > 32) ++roughBlocks;
            if (block / count > worstBlock) {
                worstBlock = block / count;
                worstAt = QPoint(bx, by);
            }
        }
    }
    const double mean = total / (small.width() * small.height());
    RecordProperty("mean", std::to_string(mean));
    RecordProperty("worstBlock", std::to_string(worstBlock));
    EXPECT_LT(mean, 3.0);
    EXPECT_LT(worstBlock, 100.0) << "at " << worstAt.x() << ", " << worstAt.y();
    EXPECT_LE(roughBlocks * 100, blocks) << roughBlocks << " of " << blocks << " blocks above 32";
    std::printf("frame difference: mean %.2f, worst 8x8 block %.2f at %d,%d, %d of %d blocks above 32\n", mean,
                worstBlock, worstAt.x(), worstAt.y(), roughBlocks, blocks);
}

TEST_F(ZoomWindowTest, AWindowTheZoomTakesPastTheScreensEdgeMovesBackOntoIt) {
    MainWindow& window = ShownWindow();
    const QRect free = window.screen()->availableGeometry();
    window.move(free.right() - 600, free.bottom() - 600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.pos() == QPoint(free.right() - 600, free.bottom() - 600); }, 5000));
    window.SetOption(Option::Zoom, IndexOf(300));
    EXPECT_TRUE(QTest::qWaitFor([&] { return free.contains(window.frameGeometry()); }, 5000))
        << window.frameGeometry().x() << ", " << window.frameGeometry().y();
    EXPECT_EQ(window.frameGeometry().bottomRight(), free.bottomRight()) << "moved no further than needed";
}

TEST_F(ZoomWindowTest, CtrlKeysStepTheZoomAndCtrl0BringsBack100) {
    MainWindow& window = ShownWindow();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    } steps[] = {
        {Qt::Key_Equal, Qt::ControlModifier, 150},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 200},  // Ctrl++ as typed on most layouts
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 300},
        {Qt::Key_Equal, Qt::ControlModifier, 300},  // the last zoom
        {Qt::Key_Minus, Qt::ControlModifier, 200},
        {Qt::Key_0, Qt::ControlModifier, 100},
        {Qt::Key_Minus, Qt::ControlModifier, 100},  // the first zoom
        {Qt::Key_Equal, Qt::NoModifier, 100},       // not without Ctrl
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(QKeySequence(QKeyCombination(step.modifiers, step.key)).toString().toStdString());
        QTest::keyClick(window.windowHandle(), step.key, step.modifiers);
        EXPECT_EQ(window.Zoom(), step.zoom);
        EXPECT_EQ(window.size(), WindowSizeAt(step.zoom));
    }
}

TEST_F(ZoomWindowTest, F11FillsTheScreenAndEscapeLeavesItBeforeItPauses) {
    WriteFile(Dir() + QStringLiteral("options.ini"), "[options]\r\nzoom=150\r\n");
    MainWindow& window = ShownWindow();
    ASSERT_EQ(window.Zoom(), 150);
    const QPoint place = window.pos();
    for (const Qt::Key leave : {Qt::Key_F11, Qt::Key_Escape}) {
        SCOPED_TRACE(leave == Qt::Key_F11 ? "F11 again" : "Escape");
        QTest::keyClick(window.windowHandle(), Qt::Key_F11);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == window.screen()->geometry().size(); }, 5000))
            << window.width() << " x " << window.height();
        EXPECT_TRUE(window.InFullScreen());
        EXPECT_TRUE(window.windowState().testFlag(Qt::WindowFullScreen));
        EXPECT_EQ(window.Zoom(), 300) << "the largest zoom the screen holds";
        const QRect stage = window.Stage()->geometry();
        EXPECT_EQ(stage.size(), WindowSizeAt(300));
        EXPECT_EQ(stage.center(), window.rect().center()) << "centred";
        // Black around the stage.
        const QImage frame = window.grab().toImage();
        EXPECT_EQ(QColor(frame.pixel(5, 5)), QColor(Qt::black));
        EXPECT_EQ(QColor(frame.pixel(frame.width() - 5, frame.height() / 2)), QColor(Qt::black));
        EXPECT_FALSE(Paused(window));
        // The title bar drags no full-screen window.
        QWidget* caption = window.Screen().caption;
        QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(10, 5));
        QTest::mouseMove(caption, QPoint(40, 35));
        QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(40, 35));
        EXPECT_EQ(window.pos(), QPoint(0, 0));

        QTest::keyClick(window.windowHandle(), leave);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == WindowSizeAt(150); }, 5000))
            << window.width() << " x " << window.height();
        EXPECT_FALSE(window.InFullScreen());
        EXPECT_EQ(window.Zoom(), 150) << "the player's zoom again";
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_EQ(window.pos(), place);
        EXPECT_FALSE(Paused(window)) << "leaving does not pause";
        EXPECT_NE(OptionsText().find("zoom=150"), std::string::npos) << "the full screen's zoom is not stored";
    }
    // Out of the full screen Escape pauses as before.
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(Paused(window));
}

}  // namespace
}  // namespace pelm::test
