// "Повтор" on the records panel through the real window: a click on a row
// that keeps its game's replay plays it with the panel out of the way, and
// leaving the viewer (Escape, or the replay's end) brings the panel back as
// it was; a row without one, or whose file is gone, plays nothing.
#include <QDir>
#include <QProgressBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "game/replay_player.h"
#include "storage/replay_file.h"
#include "tests/game/recorded_cases.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/records/flat_button.h"
#include "ui/records/records_panel.h"
#include "ui/render/shadow_label.h"
#include "ui/window/replay_viewer.h"

namespace pelm::test {
namespace {

class RecordsReplayTest : public MainWindowTest {
protected:
    // A click where the window shows `label`, delivered to the window as the screen would.
    static void ClickOn(MainWindow& window, QWidget* label) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, label->mapTo(&window, label->rect().center()));
    }

    // Ten rows; row 0 keeps `replay`, row 2 names a replay whose file is gone.
    void PutTable(const Replay& replay) {
        std::string table = "[names]\r\n";
        for (int k = 0; k < 10; ++k) table += std::to_string(k) + "=P" + std::to_string(k) + "\r\n";
        table += "[scores]\r\n";
        for (int k = 0; k < 10; ++k) table += std::to_string(k) + "=" + std::to_string(500 - 40 * k) + "\r\n";
        table += "[replays]\r\n0=record-best.pelmreplay\r\n2=record-gone.pelmreplay\r\n";
        WriteFile(Dir() + QStringLiteral("scores.ini"), table);
        QDir(Dir()).mkpath(QStringLiteral("replays"));
        WriteFile(Dir() + QStringLiteral("replays/record-best.pelmreplay"), ReplayFileText(replay));
    }
};

TEST_F(RecordsReplayTest, ARowsReplayPlaysWithThePanelAsideAndThePanelComesBack) {
    PlayPlan plan = RecordedCases()[3].plan;
    plan.maxClock = 150;
    const Replay replay = PlayRecorded(plan).replay;
    PutTable(replay);
    MainWindow& window = ShownWindow();
    QWindow* keys = window.windowHandle();
    RecordsPanel& panel = window.RecordsScreen();
    window.OnShowRecords();
    panel.Name()->setText(QStringLiteral("Аня"));
    ASSERT_TRUE(panel.isVisible());

    // Only the rows that keep a replay take the click, and show the hand.
    const struct {
        int row;
        bool plays;
    } rows[] = {{0, true}, {1, false}, {2, true}, {9, false}};
    for (const auto& r : rows) {
        EXPECT_EQ(panel.HasReplay(r.row), r.plays) << r.row;
        EXPECT_EQ(panel.ScoreLabel(r.row)->cursor().shape() == Qt::PointingHandCursor, r.plays) << r.row;
    }
    ClickOn(window, panel.NameLabel(1));
    EXPECT_EQ(window.Viewer(), nullptr);
    EXPECT_TRUE(panel.isVisible());

    // Its file gone: told, and the panel stays.
    ClickOn(window, panel.ScoreLabel(2));
    EXPECT_EQ(window.Viewer(), nullptr);
    ASSERT_EQ(messages_.texts.size(), 1);
    EXPECT_EQ(messages_.texts.front(), QStringLiteral("Повтора этой игры больше нет"));
    EXPECT_TRUE(panel.isVisible());
    messages_.texts.clear();

    // The score of row 0: its replay plays where the panel was; Escape brings the panel back.
    ClickOn(window, panel.ScoreLabel(0));
    ASSERT_NE(window.Viewer(), nullptr);
    EXPECT_EQ(window.Viewer()->Player().Recorded(), replay);
    EXPECT_FALSE(panel.isVisible()) << "the panel would cover the well";
    EXPECT_TRUE(window.ReplayBar()->isVisible());
    EXPECT_FALSE(window.Rules().State().TickRuns());
    QTest::keyClick(keys, Qt::Key_Escape);
    EXPECT_EQ(window.Viewer(), nullptr);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.Button()->text(), RecordsPanel::BackToGameCaption());
    EXPECT_EQ(panel.Name()->text(), QStringLiteral("Аня"));
    EXPECT_FALSE(window.Rules().State().TickRuns()) << "the records still hold the game";

    // Its name this time, played to the end at x8: the panel comes back by itself.
    ClickOn(window, panel.NameLabel(0));
    ASSERT_NE(window.Viewer(), nullptr);
    for (int k = 0; k < 4; ++k) QTest::keyClick(keys, Qt::Key_Plus);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Viewer() == nullptr; }, 30000));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_FALSE(window.ReplayBar()->isVisible());
    EXPECT_EQ(panel.Name()->text(), QStringLiteral("Аня"));
    EXPECT_TRUE(messages_.texts.isEmpty());

    // "Вернуться к игре" still ends the records as before.
    ClickOn(window, panel.Button());
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(window.Rules().State().TickRuns());
}

}  // namespace
}  // namespace pelm::test
