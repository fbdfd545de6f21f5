// The zoom's sizes and its limit: the window's one size at each zoom, the
// largest zoom a screen holds, and on the tests' small screen (800 x 800) a
// stored zoom too large for it shown at 100 %, Ctrl+= refused and the larger
// choices greyed in the settings.
#include <QComboBox>
#include <QScreen>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/window/main_window_fixture.h"
#include "ui/window/settings_dialog.h"
#include "ui/window/window_zoom.h"

namespace pelm::test {
namespace {

TEST(WindowZoom, EachZoomHasItsOneWindowSize) {
    const struct {
        int zoom;
        QSize size;
    } cases[] = {{100, {537, 558}}, {150, {811, 844}}, {200, {1074, 1116}}, {300, {1611, 1674}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        EXPECT_EQ(WindowSizeAt(c.zoom), c.size);
    }
}

TEST(WindowZoom, TheLargestZoomThatFitsTheScreenIsTheLimit) {
    const struct {
        QSize available;
        int largest;
    } cases[] = {
        {{800, 600}, 100},   {{500, 400}, 100},  // none fits: the design's own size all the same
        {{1366, 738}, 100},  {{1920, 1050}, 150}, {{1920, 1200}, 200}, {{2560, 1400}, 200},
        {{3840, 2100}, 300}, {{1074, 1116}, 200}, {{1073, 1116}, 150}, {{1074, 1115}, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.available.width()) + " x " + std::to_string(c.available.height()));
        EXPECT_EQ(LargestZoomFitting(c.available), c.largest);
        EXPECT_EQ(FittingZoom(300, c.available), c.largest);
        EXPECT_EQ(FittingZoom(100, c.available), 100);
    }
}

// A match's window: two single windows' width and the strip between; a
// screen may hold a smaller zoom for it than for the single game.
TEST(WindowZoom, AMatchsWiderWindowFitsAtItsOwnLargestZoom) {
    const struct {
        int zoom;
        QSize size;
    } sizes[] = {{100, {1174, 558}}, {150, {1772, 844}}, {200, {2348, 1116}}, {300, {3522, 1674}}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.zoom);
        EXPECT_EQ(MatchWindowSizeAt(c.zoom), c.size);
    }
    const struct {
        QSize available;
        int single, match;
    } screens[] = {
        {{1366, 738}, 100, 100}, {{1920, 1050}, 150, 150}, {{1920, 1200}, 200, 150}, {{1771, 1200}, 200, 100},
        {{2560, 1400}, 200, 200}, {{3521, 2100}, 300, 200}, {{3840, 2100}, 300, 300},
    };
    for (const auto& c : screens) {
        SCOPED_TRACE(std::to_string(c.available.width()) + " x " + std::to_string(c.available.height()));
        EXPECT_EQ(LargestZoomFitting(c.available), c.single);
        EXPECT_EQ(LargestZoomFitting(c.available, true), c.match);
    }
}

TEST(WindowZoom, StepsStopAtBothEnds) {
    EXPECT_EQ(StepZoom(100, +1), 150);
    EXPECT_EQ(StepZoom(150, +1), 200);
    EXPECT_EQ(StepZoom(200, +1), 300);
    EXPECT_EQ(StepZoom(300, +1), 300);
    EXPECT_EQ(StepZoom(300, -1), 200);
    EXPECT_EQ(StepZoom(100, -1), 100);
}

class SmallScreenZoomTest : public MainWindowTest {
protected:
    std::string OptionsText() const { return ReadFile(Dir() + QStringLiteral("options.ini")); }
};

TEST_F(SmallScreenZoomTest, AZoomTooLargeForTheScreenShowsTheLargestThatFitsAndIsRefused) {
    WriteFile(Dir() + QStringLiteral("options.ini"), "[options]\r\nzoom=200\r\n");
    MainWindow& window = ShownWindow();
    ASSERT_EQ(window.screen()->availableGeometry().size(), QSize(800, 800)) << "the tests' screen";
    EXPECT_EQ(window.LargestZoom(), 100);
    EXPECT_EQ(window.Zoom(), 100);
    EXPECT_EQ(window.size(), QSize(537, 558));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "one size";
    // Ctrl+= asks for 150 %, which this screen cannot hold: nothing changes.
    QTest::keyClick(window.windowHandle(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(window.Zoom(), 100);
    EXPECT_NE(OptionsText().find("zoom=200"), std::string::npos) << "the player's choice stays in the file";
    // The settings offer 100 % alone.
    auto& dialog = static_cast<SettingsDialog&>(OpenSettings(window));
    QComboBox* combo = dialog.ComboBox(Option::Zoom);
    ASSERT_NE(combo, nullptr);
    auto* items = qobject_cast<QStandardItemModel*>(combo->model());
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->rowCount(), 4);
    EXPECT_TRUE(items->item(0)->isEnabled());
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(items->item(i)->isEnabled()) << combo->itemText(i).toStdString();
}

}  // namespace
}  // namespace pelm::test
