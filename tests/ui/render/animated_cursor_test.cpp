// The ball cursor: the cursorSlots give the arrow unless slot 1 holds a cursor, and
// a shown ball cursor switches its frames in order at their own rates.
#include "ui/render/animated_cursor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/render/wait_until.h"

namespace pelm {
namespace {

// Gives each test frame one solid colour, so that a single pixel of a widget's cursor pixmap tells
// which frame is set. ThreeFrames builds the cursor and FrameShown reads the frame back. The slot
// tests load a cursor with SetBallCursor, choose it with SetSlot and check what the window then
// shows. The timing tests run the event loop and watch the frame change or stay.
const QRgb FrameColours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};

// A jiffy is 1/60 s, so the default rates last 100, 150 and 200 ms, 450 ms for one round.
AniCursor ThreeFrames(std::vector<int> jiffies = {6, 9, 12}) {
    AniCursor ani;
    for (QRgb colour : FrameColours) {
        QImage frame(32, 32, QImage::Format_ARGB32);
        frame.fill(colour);
        ani.frames.push_back(frame);
    }
    ani.jiffies = std::move(jiffies);
    ani.hotspot = QPoint(5, 7);
    return ani;
}

// Which frame a widget's cursor shows, by its colour; -1 for the arrow or other.
int FrameShown(const QWidget& widget) {
    const QCursor cursor = widget.cursor();
    // Standard shapes carry no pixmap to read a pixel from, so they must return here.
    if (cursor.shape() != Qt::BitmapCursor) return -1;
    const QRgb colour = cursor.pixmap().toImage().pixel(16, 16);
    for (int i = 0; i < 3; ++i)
        if (colour == FrameColours[i]) return i;
    return -1;
}

TEST(CursorSlotsTest, SlotOneWithoutBallCursorGivesTheArrow) {
    struct Case {
        const char* name;
        bool load;
        AniCursor ani;
    };
    const Case cases[] = {{"nothing loaded", false, {}}, {"no frames", true, {}}};
    for (const Case& c : cases) {
        QWidget window;
        // A fresh widget already reports the arrow; starting from a cross proves that SetSlot sets
        // it.
        window.setCursor(Qt::CrossCursor);
        CursorSlots cursorSlots;
        if (c.load) cursorSlots.SetBallCursor(c.ani);
        EXPECT_FALSE(cursorSlots.HasBallCursor()) << c.name;
        cursorSlots.SetSlot(&window, 1);
        EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor) << c.name;
    }
}

TEST(CursorSlotsTest, SlotsPickBallOrArrowOnTheWholeWindow) {
    QWidget window;
    // The child sets no cursor of its own, so Qt reports its parent's.
    QWidget child(&window);
    CursorSlots cursorSlots;
    cursorSlots.SetBallCursor(ThreeFrames());
    ASSERT_TRUE(cursorSlots.HasBallCursor());
    struct Case {
        int slot;
        bool ball;
    };
    // Slot 1 comes twice to show that the ball returns after the arrow. 7 and -1 give the arrow
    // too, yet Slot() still reports them unchanged.
    for (Case c : {Case{1, true}, Case{0, false}, Case{1, true}, Case{7, false}, Case{-1, false}}) {
        cursorSlots.SetSlot(&window, c.slot);
        EXPECT_EQ(cursorSlots.Slot(), c.slot);
        if (c.ball) {
            EXPECT_EQ(window.cursor().shape(), Qt::BitmapCursor) << "slot " << c.slot;
            EXPECT_EQ(child.cursor().shape(), Qt::BitmapCursor) << "the child shows the window's cursor";
            EXPECT_EQ(window.cursor().hotSpot(), QPoint(5, 7));
        } else {
            EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor) << "slot " << c.slot;
            EXPECT_FALSE(cursorSlots.BallCursor()->Showing()) << "slot " << c.slot;
        }
    }
}

TEST(AnimatedCursorTest, FramesLastTheirJiffies) {
    AnimatedCursor cursor(ThreeFrames({1, 6, 0}));
    EXPECT_EQ(cursor.FrameCount(), 3);
    // 1000 / 60 is 16.67, which must round to 17; cutting it off would give 16.
    EXPECT_EQ(cursor.FrameDurationMs(0), 17);   // 1/60 s
    EXPECT_EQ(cursor.FrameDurationMs(1), 100);  // 6/60 s
    EXPECT_EQ(cursor.FrameDurationMs(2), 17);   // no rate: one jiffy
}

TEST(AnimatedCursorTest, FramesAdvanceInOrderWhileShownAndStopAfter) {
    QWidget window;
    CursorSlots cursorSlots;
    cursorSlots.SetBallCursor(ThreeFrames());
    cursorSlots.SetSlot(&window, 1);
    // Read before the event loop runs, so SetSlot itself must already have set frame 0.
    std::vector<int> seen{FrameShown(window)};
    ASSERT_EQ(seen[0], 0);
    ASSERT_TRUE(test::WaitUntil(
        [&] {
            const int now = FrameShown(window);
            if (now != seen.back()) seen.push_back(now);
            // Seven entries are six changes, two full rounds (0 1 2 0 1 2 0), about 900 ms at the
            // default rates.
            return seen.size() >= 7;
        },
        10000));
    // Frame 2 must wrap to 0. A -1 in the list fails as well, since the right side is never
    // negative.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], (seen[i - 1] + 1) % 3) << "change " << i;

    cursorSlots.SetSlot(&window, 0);
    QTest::qWait(600);  // longer than one round of the three frames
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

// A paused game with the pointer gone from the window must not wake up to
// switch frames that nobody sees; when the pointer comes back they go on.
TEST(AnimatedCursorTest, FramesSwitchOnlyWhileThePointerIsOverTheWindow) {
    QWidget window;
    CursorSlots cursorSlots;
    cursorSlots.SetBallCursor(ThreeFrames({1, 1, 1}));
    cursorSlots.SetSlot(&window, 1);
    const AnimatedCursor& ball = *cursorSlots.BallCursor();
    ASSERT_TRUE(ball.Showing());

    struct Step {
        const char* what;
        QEvent::Type event;
        bool switching;
    };
    // The steps build on each other: each starts in the state the one before left.
    const Step steps[] = {
        {"the pointer leaves", QEvent::Leave, false}, {"it comes back", QEvent::Enter, true},
        {"the window is hidden (minimised)", QEvent::Hide, false}, {"the pointer enters again", QEvent::Enter, true},
    };
    for (const Step& step : steps) {
        QEvent event(step.event);
        // sendEvent delivers before it returns, so Showing() can be checked at once.
        QCoreApplication::sendEvent(&window, &event);
        EXPECT_EQ(ball.Showing(), step.switching) << step.what;
        const int frame = FrameShown(window);
        QTest::qWait(100);  // six frames of 17 ms
        // Six switches of three frames end on the starting frame, so one comparison after the wait
        // could miss the movement; poll for a different frame instead.
        if (step.switching)
            EXPECT_TRUE(test::WaitUntil([&] { return FrameShown(window) != frame; }, 10000)) << step.what;
        else
            EXPECT_EQ(FrameShown(window), frame) << step.what << ": the frame stays";
        EXPECT_EQ(window.cursor().shape(), Qt::BitmapCursor) << step.what << ": the ball cursor stays set";
    }
}

}  // namespace
}  // namespace pelm
