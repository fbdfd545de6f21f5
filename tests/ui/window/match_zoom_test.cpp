// A match at every zoom on the big screen (3840 x 2160): the wider window
// at the stored zoom, both wells drawn for it; Ctrl+= and Ctrl+- step it
// during the match; F11 holds both wells, Escape leaves the full screen before
// the match, and leaving the match in the full screen keeps the full screen.
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ui/window/main_window_fixture.h"
#include "ui/render/paint_box.h"
#include "ui/window/match_session.h"
#include "ui/window/match_view.h"
#include "ui/window/window_zoom.h"

namespace pelm::test {
namespace {

class MatchZoomTest : public MainWindowTest {};

int IndexOf(int zoom) { return static_cast<int>(std::find(kZooms.begin(), kZooms.end(), zoom) - kZooms.begin()); }

MatchSetup TwoComputers() {
    MatchSetup setup;
    setup.sides = {SideSetup{true, Strength::Amateur}, SideSetup{true, Strength::Amateur}};
    return setup;
}

TEST_F(MatchZoomTest, AMatchStandsAtTheStoredZoomItsWellsDrawnForIt) {
    for (const int zoom : kZooms) {
        SCOPED_TRACE(zoom);
        MainWindow& window = ShownWindow();
        window.SetOption(Option::Zoom, IndexOf(zoom));
        window.StartMatch(TwoComputers());
        EXPECT_EQ(window.Zoom(), zoom);
        EXPECT_EQ(window.size(), MatchWindowSizeAt(zoom));
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "one size for the window manager";
        const int cell = window.CellSize();
        for (const Side side : {Side::Left, Side::Right}) {
            EXPECT_EQ(window.MatchScreen()->Painter(side)->CellSize(), cell);
            EXPECT_EQ(window.MatchScreen()->Well(side)->size(), QSize(11 * cell, 15 * cell));
        }
        window.LeaveMatch();
        EXPECT_EQ(window.size(), WindowSizeAt(zoom));
        window_.reset();
    }
}

TEST_F(MatchZoomTest, CtrlKeysStepTheZoomOfAMatch) {
    MainWindow& window = ShownWindow();
    window.StartMatch(TwoComputers());
    QTest::keyClick(window.windowHandle(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(window.Zoom(), 150);
    EXPECT_EQ(window.size(), MatchWindowSizeAt(150));
    EXPECT_EQ(window.MatchScreen()->Well(Side::Right)->width(), 11 * window.CellSize());
    QTest::keyClick(window.windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(window.size(), MatchWindowSizeAt(100));
    EXPECT_NE(window.CurrentMatch(), nullptr);
}

TEST_F(MatchZoomTest, F11HoldsBothWellsAndEscapeLeavesTheFullScreenFirst) {
    MainWindow& window = ShownWindow();
    window.StartMatch(TwoComputers());
    QTest::keyClick(window.windowHandle(), Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == window.screen()->geometry().size(); }, 5000));
    EXPECT_EQ(window.Zoom(), 300);
    EXPECT_EQ(window.Stage()->size(), MatchWindowSizeAt(300));
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == MatchWindowSizeAt(100); }, 5000))
        << window.width() << " x " << window.height();
    ASSERT_NE(window.CurrentMatch(), nullptr);
    EXPECT_FALSE(window.CurrentMatch()->PlayerPaused()) << "leaving the full screen does not pause";
    // In the full screen again, leaving the match keeps it, with the single game at its largest zoom.
    QTest::keyClick(window.windowHandle(), Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.InFullScreen(); }, 5000));
    window.LeaveMatch();
    EXPECT_TRUE(window.InFullScreen());
    EXPECT_EQ(window.Zoom(), 300);
    EXPECT_EQ(window.Stage()->size(), WindowSizeAt(300));
}

}  // namespace
}  // namespace pelm::test
