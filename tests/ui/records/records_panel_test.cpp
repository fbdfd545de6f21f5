// The records panel is what the player sees at the end of a game: the rows
// must stand where the table's design puts them, the new record must stand
// out, and the name field and the button must react as the player expects.
#include "ui/records/records_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include "tests/ui/expect_shows.h"
#include "ui/records/flat_button.h"
#include "ui/render/shadow_label.h"

namespace pelm {
namespace {

const QColor Lime(0, 255, 0), Green(0, 128, 0), Red(255, 0, 0), Maroon(128, 0, 0);
const QColor Orange(255, 104, 0), Amber(255, 200, 0);

// The panel inside a shown, active window, as the game has it.
class RecordsPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(400, 520);
        panel = new RecordsPanel(&window);
        panel->setGeometry(0, 0, 363, 495);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
    RecordsPanel* panel = nullptr;
};

// The panel as the table's design draws it: black, and on each of the ten
// rows, stepping left as they go down, the name and the score in a 19-pixel
// sans face over a shadow 5 pixels down and to the right, lime over green or,
// for the new record, red over maroon. Labels are drawn in the order they
// are made (a row's name, then its score), each shadow under its own text.
QImage DesignedPanel(QSize size, const RecordsTable& table, int highlighted) {
    const QPoint names[] = {{68, 12},  {60, 36},  {56, 60},  {48, 80},  {44, 104},
                            {40, 128}, {36, 152}, {32, 176}, {28, 200}, {24, 224}};
    const QPoint scores[] = {{216, 12},  {208, 36},  {204, 60},  {196, 80},  {192, 104},
                             {188, 128}, {184, 152}, {180, 176}, {176, 200}, {168, 224}};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(19);
    painter.setFont(font);
    const QPoint shadow(5, 5);
    for (int row = 0; row < 10; ++row) {
        const bool isNew = row == highlighted;
        const auto& record = table.Row(row);
        for (const auto& [text, at] : {std::pair{record.name, names[row]}, std::pair{record.score, scores[row]}}) {
            const QString shown = QString::fromStdString(text);
            painter.setPen(isNew ? Maroon : Green);
            painter.drawText(QRect(at + shadow, QSize(400, 100)), Qt::AlignLeft | Qt::AlignTop, shown);
            painter.setPen(isNew ? Red : Lime);
            painter.drawText(QRect(at, QSize(400, 100)), Qt::AlignLeft | Qt::AlignTop, shown);
        }
    }
    return image;
}

// The shown panel against the design's drawing, pixel for pixel, outside the
// name field and the button (their own tests look at them): a row moved, a
// wrong face, size or colour, a shadow missing, misplaced or over its text,
// or the hidden eleventh row shown all change the frame.
TEST_F(RecordsPanelTest, ShowsTheRowsAsTheTableIsDesigned) {
    EXPECT_FALSE(panel->isVisible()) << "hidden until the game shows it";
    RecordsTable table;
    const char* names[] = {"Александра", "Ann", "Петя", "Zed", "Мила", "Wolfgang", "Юрий", "Kit", "Оля", "Max"};
    for (int k = 0; k < StoredRecordRows; ++k) {
        table.Row(k) = {names[k], std::to_string(98765 - k * 9876)};
    }
    table.Row(NoRecordSlot) = {"hidden", "1"};  // the row an insertion pushes out is never shown
    const struct {
        const char* name;
        std::function<void()> show;
        int highlighted;
    } cases[] = {
        {"after a game with a new record in row 4",
         [&] {
             panel->ShowAfterGameOver();
             panel->HighlightRow(3);
         },
         3},
        {"opened on demand", [&] { panel->ShowOnDemand(); }, -1},
    };
    panel->ShowTable(table);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        const QImage frame = panel->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage expected = DesignedPanel(frame.size(), table, c.highlighted);
        const QRegion compared = QRegion(frame.rect()) - panel->Name()->geometry() - panel->Button()->geometry();
        test::ExpectShows(frame, compared, frame.rect(), expected);
    }
    // The labels keep the names the window's code knows them by.
    for (int row = 0; row < RecordRowCount; ++row) {
        EXPECT_EQ(panel->NameLabel(row)->objectName(), QStringLiteral("RxLabel%1").arg(row + 1));
        EXPECT_EQ(panel->ScoreLabel(row)->objectName(), QStringLiteral("RxLabel%1").arg(row + 12));
    }
}

TEST_F(RecordsPanelTest, ShowsTheTableAndTheNewestRecordInRed) {
    RecordsTable table;
    for (int k = 0; k < StoredRecordRows; ++k) table.Row(k) = {"p" + std::to_string(k), std::to_string(100 - k * 10)};
    const auto row = table.EnterScore("75", "Ёжик");
    ASSERT_EQ(row, 3);
    panel->ShowAfterGameOver();
    panel->HighlightRow(*row);
    panel->ShowTable(table);

    EXPECT_EQ(panel->NameLabel(3)->text(), QStringLiteral("Ёжик"));
    EXPECT_EQ(panel->ScoreLabel(3)->text(), QStringLiteral("75"));
    EXPECT_EQ(panel->NameLabel(4)->text(), QStringLiteral("p3"));
    EXPECT_EQ(panel->ScoreLabel(NoRecordSlot)->text(), QStringLiteral("10"));  // pushed out, kept hidden
    EXPECT_FALSE(panel->ScoreLabel(NoRecordSlot)->isVisible());
    for (int k = 0; k < RecordRowCount; ++k) {
        const QColor text = k == 3 ? Red : Lime;
        const QColor shadow = k == 3 ? Maroon : Green;
        EXPECT_EQ(panel->NameLabel(k)->textColour(), text) << k;
        EXPECT_EQ(panel->ScoreLabel(k)->shadowColour(), shadow) << k;
    }
    // Opening the panel again on demand takes the red away.
    panel->ShowOnDemand();
    EXPECT_EQ(panel->NameLabel(3)->textColour(), Lime);
    EXPECT_EQ(panel->ScoreLabel(3)->shadowColour(), Green);
}

TEST_F(RecordsPanelTest, ButtonCaptionIsItsMode) {
    const struct {
        bool afterGameOver;
        QString caption;
    } cases[] = {
        {true, QStringLiteral("Новая игра")},
        {false, QStringLiteral("Вернуться к игре")},
        {true, QStringLiteral("Новая игра")},
    };
    for (const auto& c : cases) {
        if (c.afterGameOver) {
            panel->ShowAfterGameOver();
        } else {
            panel->ShowOnDemand();
        }
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->Button()->text(), c.caption);
        EXPECT_EQ(panel->IsNewGameMode(), c.afterGameOver);
        EXPECT_TRUE(panel->Name()->hasFocus());
    }
    FlatButton* button = panel->Button();
    EXPECT_EQ(button->geometry(), QRect(108, 326, 101, 17));
    EXPECT_EQ(button->faceColour(), QColor(192, 192, 192));
    EXPECT_EQ(button->borderColour(), Green);
    EXPECT_EQ(button->shadowColour(), QColor(255, 255, 255));
}

TEST_F(RecordsPanelTest, NameFieldStartsWithItsTextAndSelectsAllOnFocus) {
    NameField* name = panel->Name();
    EXPECT_EQ(name->text(), QStringLiteral("Ваше имя"));
    EXPECT_EQ(panel->NameText(), "Ваше имя");
    EXPECT_EQ(name->geometry(), QRect(100, 292, 121, 19));
    EXPECT_EQ(name->font().pixelSize(), 11);
    EXPECT_GE(name->maxLength(), 1'000'000);
    EXPECT_FALSE(name->hasFrame());
    EXPECT_EQ(name->Fill(), Orange);

    panel->show();
    name->setText(QStringLiteral("Петя Иванов"));
    // Focus by the program, by Tab and by a click in the middle of the text.
    const std::function<void()> ways[] = {
        [&] { name->setFocus(Qt::OtherFocusReason); },
        [&] { name->setFocus(Qt::TabFocusReason); },
        [&] { QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(30, 9)); },
    };
    for (const auto& focus : ways) {
        panel->Button()->setFocus();
        name->deselect();
        ASSERT_FALSE(name->hasFocus());
        EXPECT_EQ(name->Fill(), Orange);
        focus();
        EXPECT_TRUE(name->hasFocus());
        EXPECT_EQ(name->selectedText(), name->text());
        EXPECT_EQ(name->Fill(), Amber);
    }
    // Typing replaces the selected text; every change is reported.
    QSignalSpy changes(panel, &RecordsPanel::nameTextChanged);
    QTest::keyClicks(name, QStringLiteral("Ann"));
    EXPECT_EQ(name->text(), QStringLiteral("Ann"));
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.last().at(0).toString(), QStringLiteral("Ann"));
    name->clear();
    EXPECT_EQ(changes.count(), 4);
    EXPECT_EQ(changes.last().at(0).toString(), QString());
}

TEST_F(RecordsPanelTest, MouseOverTheFieldTurnsItAmber) {
    panel->show();
    panel->Button()->setFocus();
    NameField* name = panel->Name();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(name, &enter);
    EXPECT_EQ(name->Fill(), Amber);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(name, &leave);
    EXPECT_EQ(name->Fill(), Orange);
}

TEST_F(RecordsPanelTest, EnterInTheFieldAndTheButtonBothActivate) {
    panel->ShowAfterGameOver();
    QSignalSpy activated(panel, &RecordsPanel::buttonActivated);
    QTest::keyClick(panel->Name(), Qt::Key_Return);
    EXPECT_EQ(activated.count(), 1);
    QTest::keyClick(panel->Name(), Qt::Key_Enter);  // the keypad's Enter
    EXPECT_EQ(activated.count(), 2);
    QTest::keyClick(panel->Name(), Qt::Key_A);  // other keys only type
    EXPECT_EQ(activated.count(), 2);
    QTest::mouseClick(panel->Button(), Qt::LeftButton);
    EXPECT_EQ(activated.count(), 3);
}

// Keys reach the field even while its window is not the active one (no
// window manager, another window in front); the shown panel must still have
// its text selected so that the typed name replaces "Ваше имя".
TEST(RecordsPanelInactiveWindow, TypingReplacesTheTextAfterTheGameOverShow) {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QWidget window;
    auto* panel = new RecordsPanel(&window);
    window.show();
    ASSERT_FALSE(window.isActiveWindow());

    panel->ShowAfterGameOver();
    QTest::keyClicks(panel->Name(), QStringLiteral("Ann"));
    EXPECT_EQ(panel->Name()->text(), QStringLiteral("Ann"));
}

}  // namespace
}  // namespace pelm

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

namespace pelm {
namespace {

// The leftmost and rightmost columns of the caption's dark pixels on the
// button drawn at `ratio` device pixels per pixel, in device pixels.
std::pair<int, int> CaptionColumns(FlatButton& button, qreal ratio) {
    QImage image((QSizeF(button.size()) * ratio).toSize(), QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    button.render(&image);
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 110 && c.green() < 110 && c.blue() < 110) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

// Both captions stand whole inside the button's border, at scale 1 and 2.
TEST_F(RecordsPanelTest, ButtonCaptionsFitTheButton) {
    FlatButton& button = *panel->Button();
    for (const QString& caption : {RecordsPanel::NewGameCaption(), RecordsPanel::BackToGameCaption()}) {
        button.setText(caption);
        for (qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(caption.toStdString() + " at scale " + std::to_string(int(ratio)));
            const auto [left, right] = CaptionColumns(button, ratio);
            const int width = int(button.width() * ratio);
            ASSERT_LE(left, right) << "no caption drawn";
            EXPECT_GE(left, int(3 * ratio));
            EXPECT_LE(right, width - 1 - int(3 * ratio));
            EXPECT_LE(std::abs(left - (width - 1 - right)), int(3 * ratio)) << "centred";
        }
    }
}

// A game that started above level 1 shows its level after the name; the
// other rows show the name alone.
TEST_F(RecordsPanelTest, ARowFromAHigherStartingLevelSaysSo) {
    RecordsTable table;
    for (int k = 0; k < StoredRecordRows; ++k) table.Row(k) = {"p" + std::to_string(k), std::to_string(100 - k * 10)};
    ASSERT_EQ(table.EnterScore("75", "Ёжик", 5), 3);
    ASSERT_EQ(table.EnterScore("95", "Ann", 1), 1);
    panel->ShowTable(table);
    EXPECT_EQ(panel->NameLabel(4)->text(), QStringLiteral("Ёжик (ур. 5)"));
    EXPECT_EQ(panel->NameLabel(1)->text(), QStringLiteral("Ann"));
    EXPECT_EQ(panel->NameLabel(0)->text(), QStringLiteral("p0"));
    EXPECT_EQ(panel->ScoreLabel(4)->text(), QStringLiteral("75"));
}

// A name of any length stays left of its score: a long one is cut with "…"
// on the panel, while the label and the table keep it whole.
TEST_F(RecordsPanelTest, ALongNameIsCutBeforeItsScore) {
    const std::string longName = std::string(200, 'W') + " the end";
    RecordsTable table;
    for (int row = 0; row < RecordRowCount; ++row) {
        table.Row(row).name = row % 2 == 0 ? longName : "Ann";
        table.Row(row).score = "123456";
    }
    panel->ShowTable(table);
    panel->ShowOnDemand();
    for (int row = 0; row < RecordRowCount; ++row) {
        SCOPED_TRACE(row);
        const ShadowLabel& name = *panel->NameLabel(row);
        EXPECT_EQ(name.text().toStdString(), table.Row(row).name);
        EXPECT_LT(name.geometry().right(), panel->ScoreLabel(row)->x());
        if (row % 2 == 0) {
            EXPECT_TRUE(name.shownText().endsWith(QChar(0x2026))) << name.shownText().toStdString();
            EXPECT_TRUE(name.shownText().startsWith(QStringLiteral("WWW")));
        } else {
            EXPECT_EQ(name.shownText(), QStringLiteral("Ann"));
        }
    }
    EXPECT_EQ(table.Row(0).name, longName);
}

}  // namespace
}  // namespace pelm
