// The starting level and the landing guide chosen in the settings dialog:
// stored in options.ini, the level taken by the next new game (and shown in
// its record), the guide drawn and taken away at once.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/window/main_window_fixture.h"
#include "ui/records/records_panel.h"
#include "ui/render/paint_box.h"
#include "ui/render/shadow_label.h"
#include "ui/window/popup_menus.h"

namespace pelm::test {
namespace {

class StartLevelAndGuideTest : public MainWindowTest {
protected:
    std::string OptionsText() const { return ReadFile(Dir() + QStringLiteral("options.ini")); }
};

TEST_F(StartLevelAndGuideTest, TheStartingLevelIsTheNextNewGamesAndItsRecordSaysSo) {
    MainWindow& window = MakeWindow();
    auto* levels = OpenSettings(window).findChild<QComboBox*>(QStringLiteral("StartLevelChoice"));
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->currentText(), QStringLiteral("1"));
    levels->setCurrentIndex(4);
    EXPECT_NE(OptionsText().find("startlevel=5"), std::string::npos) << OptionsText();
    EXPECT_EQ(window.Rules().State().Level, 1) << "the game in play keeps its level";
    EXPECT_EQ(window.MainTimer().Interval(), 200);

    window.Menus().newGame->trigger();
    const GameState& s = window.Rules().State();
    EXPECT_EQ(s.Level, 5);
    EXPECT_EQ(s.Bombs, 7);
    EXPECT_EQ(s.Score, 0);
    EXPECT_EQ(window.MainTimer().Interval(), 70);
    EXPECT_EQ(window.Screen().levelCounter->text(), QStringLiteral("5"));

    // Its record shows the level it started at.
    window.SettingsWindow()->hide();
    for (int y = 0; y < RowCount; ++y) window.Rules().EditState().Board[5][y] = y % 2;
    window.Rules().EditState().Score = 250;
    window.SetTimerInterval(5);
    RecordsPanel& panel = window.RecordsScreen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isVisibleTo(&window); }, 3000));
    const int slot = window.Records().RecordSlot();
    ASSERT_NE(slot, NoRecordSlot);
    EXPECT_EQ(panel.NameLabel(slot)->text(), QStringLiteral("Ваше имя (ур. 5)"));
    EXPECT_NE(ReadFile(Dir() + QStringLiteral("scores.ini")).find("[startlevels]\r\n0=5\r\n"), std::string::npos);

    // A restart's first game starts there too.
    MainWindow& again = MakeWindow();
    EXPECT_EQ(again.Rules().State().Level, 5);
    EXPECT_EQ(again.MainTimer().Interval(), 70);
}

TEST_F(StartLevelAndGuideTest, TheGuideShowsAndGoesAtOnce) {
    MainWindow& window = MakeWindow();
    QWidget& dialog = OpenSettings(window);
    auto* guide = dialog.findChild<QCheckBox*>(QStringLiteral("LandingGuideCheck"));
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(guide->isChecked());
    if (window.MainTimer().Enabled()) window.Rules().Act({Action::TogglePause});  // the column stays above the well
    ASSERT_FALSE(window.MainTimer().Enabled());
    const int cell = window.CellSize();
    const int x = window.Rules().State().PieceX;
    // The ring's left edge in the column's three resting cells, and a cell beside them.
    const auto ringPixels = [&] {
        const QImage shown = window.Screen().playfield->grab().toImage();
        std::vector<QRgb> pixels;
        for (int y = RowCount - 3; y < RowCount; ++y) pixels.push_back(shown.pixel(x * cell + 3, y * cell + cell / 2));
        pixels.push_back(shown.pixel((x - 1) * cell + 3, (RowCount - 1) * cell + cell / 2));
        return pixels;
    };
    const std::vector<QRgb> without = ringPixels();

    guide->click();
    EXPECT_NE(OptionsText().find("landingguide=1"), std::string::npos) << OptionsText();
    const std::vector<QRgb> with = ringPixels();
    for (int k = 0; k < 3; ++k) EXPECT_NE(with[static_cast<size_t>(k)], without[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(with[3], without[3]) << "only its own cells";

    guide->click();
    EXPECT_NE(OptionsText().find("landingguide=0"), std::string::npos) << OptionsText();
    EXPECT_EQ(ringPixels(), without);
}

}  // namespace
}  // namespace pelm::test
