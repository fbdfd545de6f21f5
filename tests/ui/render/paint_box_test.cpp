// The paint area: synchronous repaint through its composer, the buffer shown
// pixel for pixel (also at a device pixel ratio of 2), and the mouse reports.
#include "ui/render/paint_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/render/test_pictures.h"
#include "tests/ui/render/wait_until.h"

namespace pelm {
namespace {

// Checks a 40 by 30 box against a 100 by 80 noise buffer, with a composer that counts its calls
// and marks pixel (0, 0). The tests drive the box by ShowNow, by grabbing or rendering it, and by
// mouse events, then compare pixels, counts or reported points. The derived fixture swaps in a
// composer that returns the changed rectangle and logs paint events, which shows how much of the
// box is repainted and when.
class PaintBoxTest : public ::testing::Test {
protected:
    // Declared before the box, so it is destroyed after the box that was given its address.
    QImage buffer = test::MakeNoiseBackdrop(100, 80, 3);
    PaintBox box;
    int composed = 0;

    void SetUp() override {
        box.resize(40, 30);
        box.SetImage(&buffer);
        box.SetComposer([this] {
            ++composed;
            buffer.setPixel(0, 0, qRgb(composed, 0, 0));  // each compose leaves its mark
        });
    }
};

TEST_F(PaintBoxTest, ShowNowComposesAtOnce) {
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Showing the window may already have composed, so the counts below are relative to this one.
    const int before = composed;
    box.ShowNow();  // no event loop runs here
    EXPECT_EQ(composed, before + 1);
    box.ShowNow();
    EXPECT_EQ(composed, before + 2);
}

TEST_F(PaintBoxTest, HiddenBoxStillComposes) {
    box.ShowNow();
    EXPECT_EQ(composed, 1);
}

TEST_F(PaintBoxTest, ShowsTopLeftOfBufferAndBlackBeyondIt) {
    box.resize(120, 30);  // wider than the 100-pixel buffer
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(120, 30));
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 120; ++x) {
            // Column 99 is the last from the buffer and column 100 the first black one. The buffer
            // is read after the grab, so a mark left at (0, 0) during it is in both pictures.
            const QRgb expected = x < 100 ? buffer.pixel(x, y) : test::Black;
            ASSERT_EQ(shown.pixel(x, y), expected) << "at (" << x << ", " << y << ")";
        }
    }
}

TEST_F(PaintBoxTest, StaysSharpAtDevicePixelRatioTwo) {
    // 80 by 60 device pixels at ratio 2 are the box's 40 by 30 logical ones. Each buffer pixel
    // must fill a 2 by 2 block unblended: device pixels (34, 18) to (35, 19) all show buffer pixel
    // (17, 9).
    QImage target(80, 60, QImage::Format_RGB32);
    target.setDevicePixelRatio(2.0);
    target.fill(Qt::white);
    box.render(&target);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(target.pixel(x, y), buffer.pixel(x / 2, y / 2)) << "device pixel (" << x << ", " << y << ")";
}

TEST_F(PaintBoxTest, ReportsPressOfAnyButtonWithItsPixel) {
    std::vector<QPoint> presses;
    box.SetOnPress([&](int x, int y) { presses.emplace_back(x, y); });
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    for (Qt::MouseButton button : buttons) {
        // Cleared for each button, so a size of 1 also proves that the release reports no press.
        presses.clear();
        QTest::mousePress(&box, button, {}, QPoint(17, 9));
        QTest::mouseRelease(&box, button, {}, QPoint(17, 9));
        ASSERT_EQ(presses.size(), 1u) << "button " << button;
        EXPECT_EQ(presses[0], QPoint(17, 9));
    }
}

TEST_F(PaintBoxTest, ReportsMovesAsThePixelUnderThePointer) {
    std::vector<QPoint> moves;
    box.SetOnMove([&](int x, int y) { moves.emplace_back(x, y); });
    struct Case {
        QPointF at;
        QPoint pixel;
    };
    // Positions round down, not towards zero: -0.5 gives -1, where a plain cast would give 0. (50,
    // 45) lies outside the box and must arrive unclamped.
    const Case cases[] = {
        {{12.0, 7.0}, {12, 7}}, {{12.5, 7.75}, {12, 7}}, {{-0.5, 3.0}, {-1, 3}}, {{50.0, 45.0}, {50, 45}}};
    for (const Case& c : cases) {
        moves.clear();
        QMouseEvent move(QEvent::MouseMove, c.at, box.mapToGlobal(c.at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &move);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0], c.pixel) << "at " << c.at.x() << ", " << c.at.y();
    }
    EXPECT_TRUE(box.hasMouseTracking());  // moves without a button held reach it too
}

// Records the area of every paint the box gets.
class PaintLog : public QObject {
public:
    std::vector<QRegion> paints;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Returning false below lets the event go on to the box, so logging doesn't stop the
        // paint.
        if (event->type() == QEvent::Paint) paints.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

class PartialPaintBoxTest : public PaintBoxTest {
protected:
    QRect nextChange;
    PaintLog log;

    void SetUp() override {
        PaintBoxTest::SetUp();
        // The buffer stays untouched here; the box learns of a change only from the returned
        // rectangle, which is null until a test sets it.
        box.SetPartialComposer([this] {
            ++composed;
            return nextChange;
        });
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        // Lets the paints of showing the window finish before the log and the count start.
        QTest::qWait(50);
        box.installEventFilter(&log);
        composed = 0;
    }
};

TEST_F(PartialPaintBoxTest, ShowNowPaintsOnlyWhatChanged) {
    struct Case {
        QRect change;
        bool painted;
    };
    const Case cases[] = {{QRect(5, 6, 7, 8), true}, {QRect(), false}, {QRect(0, 0, 40, 30), true}};
    for (const Case& c : cases) {
        log.paints.clear();
        nextChange = c.change;
        box.ShowNow();
        EXPECT_EQ(composed, 1) << "one compose per ShowNow, none in its paint";
        composed = 0;
        if (c.painted) {
            ASSERT_EQ(log.paints.size(), 1u);
            EXPECT_TRUE(log.paints[0].contains(c.change));
            // The bound is 1201, so the last case, a change of the whole box with area 1200, still
            // passes.
            EXPECT_LT(log.paints[0].boundingRect().width() * log.paints[0].boundingRect().height(), 40 * 30 + 1);
        } else {
            EXPECT_TRUE(log.paints.empty());
        }
    }
    log.paints.clear();
    nextChange = QRect(5, 6, 7, 8);
    box.ShowNow();
    ASSERT_EQ(log.paints.size(), 1u);
    EXPECT_EQ(log.paints[0].boundingRect(), QRect(5, 6, 7, 8)) << "only the changed part is sent";
}

TEST_F(PartialPaintBoxTest, PaintAskedBySystemAlsoShowsChangesOutsideIt) {
    nextChange = QRect(20, 10, 6, 6);
    box.update(QRect(0, 0, 4, 4));
    // The first paint covers only the 4 by 4 corner, but its compose reports a change at (20, 10),
    // which needs a second paint. The change is cleared only after that, and the wait then shows
    // that no further paints follow.
    ASSERT_TRUE(test::WaitUntil([&] { return log.paints.size() >= 2; }, 5000));
    nextChange = QRect();
    QTest::qWait(100);
    EXPECT_EQ(log.paints.size(), 2u) << "and then it settles";
    EXPECT_TRUE(log.paints[1].contains(QRect(20, 10, 6, 6)));
}

TEST_F(PartialPaintBoxTest, GrabLeavesWhatChangedOwedToTheScreen) {
    // A grab composes into another picture; the change it found must still
    // reach the window, or the screen keeps the old pixels there for good.
    nextChange = QRect(20, 10, 6, 6);
    const QImage grabbed = box.grab().toImage();
    // The filter sees the grab's paint as well, so the paint of the screen is entry 1.
    ASSERT_EQ(log.paints.size(), 1u) << "the grab's own paint";
    ASSERT_TRUE(test::WaitUntil([&] { return log.paints.size() >= 2; }, 5000)) << "no paint of the screen followed";
    EXPECT_TRUE(log.paints[1].contains(QRect(20, 10, 6, 6)));
    EXPECT_EQ(grabbed.size(), QSize(40, 30));
}

}  // namespace
}  // namespace pelm
