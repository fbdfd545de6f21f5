// The ball looks and skins of the options menu: choosing one changes what
// the window paints and what options.ini holds, a restart shows the stored
// choice again, and a stored value that names no look or skin means the first.
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "assets/looks.h"
#include "assets/pictures.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/render/field_painter.h"
#include "ui/render/paint_box.h"
#include "ui/render/shadow_label.h"
#include "ui/window/chrome.h"
#include "ui/window/flat_menu_style.h"
#include "ui/window/chrome_captions.h"

namespace pelm::test {
namespace {

QImage Named(const std::string& name) { return LoadPicture(QString::fromStdString(name)); }

// The middle pixel of the ball of colour `colour` as the screen shows it in
// the well's bottom-left cell.
QColor BallOnScreen(MainWindow& window, int colour) {
    window.Rules().EditState().Board[0][RowCount - 1] = colour;
    window.PaintField();
    const QImage shown = window.Screen().playfield->grab().toImage();
    return shown.pixelColor(16, (RowCount - 1) * 33 + 16);
}

QColor SheetPixel(const QImage& sheet, int colour) { return sheet.pixelColor(colour * 33 + 16, 16); }

int Distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

std::string Options(const QString& dir) {
    return QFile::exists(dir + QStringLiteral("options.ini")) ? ReadFile(dir + QStringLiteral("options.ini")) : "";
}

TEST_F(MainWindowTest, EachBallLookPaintsItsSheetTicksItsItemAndIsStored) {
    MainWindow& window = MakeWindow();
    PopupMenus& menus = window.Menus();
    const struct {
        QAction* item;
        BallLook look;
        const char* stored;
    } cases[] = {{menus.lookItems[1], BallLook::Flat, "balls=1"},
                 {menus.lookItems[2], BallLook::Glass, "balls=2"},
                 {menus.lookItems[0], BallLook::First, "balls=0"}};
    constexpr int kColour = 3;  // blue: a plus on it in every look
    std::vector<QImage> shownCells;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        c.item->trigger();
        EXPECT_EQ(window.CurrentBallLook(), c.look);
        for (QAction* item : {menus.lookItems[0], menus.lookItems[1], menus.lookItems[2]}) EXPECT_EQ(item->isChecked(), item == c.item);
        const QImage sheet = Named(BallSheetName(c.look));
        // the well and the preview show this look's balls, the side panel its key
        EXPECT_LE(Distance(BallOnScreen(window, kColour), SheetPixel(sheet, kColour)), 6);
        shownCells.push_back(window.Screen().playfield->grab().toImage().copy(0, (RowCount - 1) * 33, 33, 33));
        const QImage preview = window.Screen().preview->grab().toImage();
        const int next = window.Rules().State().NextPiece[0];
        EXPECT_LE(Distance(preview.pixelColor(16, 16), SheetPixel(sheet, next)), 6);
        EXPECT_EQ(window.Screen().ballKey->Picture(), Named(BallKeyName(c.look, Skin::Main)));
        EXPECT_NE(Options(Dir()).find(c.stored), std::string::npos) << Options(Dir());
    }
    // The looks are told apart on the screen: the same ball's cell differs in
    // many of its pixels from one look to the next.
    for (size_t a = 0; a < shownCells.size(); ++a) {
        const QImage& one = shownCells[a];
        const QImage& other = shownCells[(a + 1) % shownCells.size()];
        int differing = 0;
        for (int y = 0; y < 33; ++y)
            for (int x = 0; x < 33; ++x) differing += Distance(one.pixelColor(x, y), other.pixelColor(x, y)) > 60;
        EXPECT_GT(differing, 150) << a;
    }
    EXPECT_TRUE(messages_.texts.isEmpty());
}

TEST_F(MainWindowTest, EachSkinRepaintsTheChromeMenusAndCountersAndIsStored) {
    MainWindow& window = MakeWindow();
    PopupMenus& menus = window.Menus();
    const QImage mainClose = window.Screen().closeButton->grab().toImage();
    const struct {
        QAction* item;
        Skin skin;
        const char* stored;
    } cases[] = {{menus.skinItems[1], Skin::Night, "skin=1"}, {menus.skinItems[0], Skin::Main, "skin=0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        c.item->trigger();
        EXPECT_EQ(window.CurrentSkin(), c.skin);
        EXPECT_EQ(menus.skinItems[0]->isChecked(), c.skin == Skin::Main);
        EXPECT_EQ(menus.skinItems[1]->isChecked(), c.skin == Skin::Night);
        // every picture of the chrome, as the screen shows it
        const QImage close = window.Screen().closeButton->grab().toImage();
        EXPECT_EQ(close == mainClose, c.skin == Skin::Main);
        EXPECT_EQ(window.Screen().closeButton->Picture(), Named(ChromePictureName(ChromePicture::CloseButton, c.skin)));
        EXPECT_EQ(window.Screen().counterPlates->Picture(), CaptionedPicture(ChromePicture::CounterPlates, c.skin));
        EXPECT_EQ(window.Screen().gameMenuButton->Picture(), CaptionedPicture(ChromePicture::LampGreen, c.skin));
        EXPECT_EQ(window.Screen().ballKey->Picture(), Named(BallKeyName(BallLook::First, c.skin)));
        const SkinColours colours = ColoursOf(c.skin);
        EXPECT_EQ(window.Screen().scoreCounter->textColour(),
                  QColor(colours.counterText.r, colours.counterText.g, colours.counterText.b));
        EXPECT_EQ(menus.style->IconColumnColour(),
                  QColor(colours.menuColumn.r, colours.menuColumn.g, colours.menuColumn.b));
        const QIcon icon = menus.newGame->icon();
        EXPECT_EQ(icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_RGB32).pixelColor(0, 0),
                  Named(ChromePictureName(ChromePicture::MenuNewGame, c.skin)).pixelColor(0, 0));
        EXPECT_NE(Options(Dir()).find(c.stored), std::string::npos) << Options(Dir());
    }
    EXPECT_TRUE(messages_.texts.isEmpty());
}

TEST_F(MainWindowTest, ARestartShowsTheStoredLookAndSkin) {
    MainWindow& first = MakeWindow();
    first.Menus().lookItems[2]->trigger();
    first.Menus().skinItems[1]->trigger();
    window_.reset();
    MainWindow& window = MakeWindow();
    EXPECT_EQ(window.CurrentBallLook(), BallLook::Glass);
    EXPECT_EQ(window.CurrentSkin(), Skin::Night);
    EXPECT_TRUE(window.Menus().lookItems[2]->isChecked());
    EXPECT_FALSE(window.Menus().lookItems[0]->isChecked());
    EXPECT_TRUE(window.Menus().skinItems[1]->isChecked());
    EXPECT_FALSE(window.Menus().skinItems[0]->isChecked());
    EXPECT_LE(Distance(BallOnScreen(window, 6), SheetPixel(Named(BallSheetName(BallLook::Glass)), 6)), 6);
    EXPECT_EQ(window.Screen().closeButton->Picture(), Named(ChromePictureName(ChromePicture::CloseButton, Skin::Night)));
    EXPECT_EQ(window.Screen().ballKey->Picture(), Named(BallKeyName(BallLook::Glass, Skin::Night)));
}

TEST_F(MainWindowTest, AStoredValueThatNamesNoLookOrSkinMeansTheFirst) {
    // The first number past every look and every skin, then what is no number of one.
    const std::string pastTheLast = std::to_string(std::max(kBallLooks.size(), kSkins.size()));
    const std::string values[] = {pastTheLast, "-1", "flat", "", "99999999999", "1x"};
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        window_.reset();
        WriteFile(Dir() + QStringLiteral("options.ini"),
                  std::string("[options]\r\nballs=") + value + "\r\nskin=" + value + "\r\n");
        MainWindow& window = MakeWindow();
        EXPECT_EQ(window.CurrentBallLook(), BallLook::First);
        EXPECT_EQ(window.CurrentSkin(), Skin::Main);
        EXPECT_TRUE(window.Menus().lookItems[0]->isChecked());
        EXPECT_TRUE(window.Menus().skinItems[0]->isChecked());
        EXPECT_EQ(window.Screen().closeButton->Picture(), Named(ChromePictureName(ChromePicture::CloseButton, Skin::Main)));
    }
    EXPECT_TRUE(messages_.texts.isEmpty());
}

// A counter shows a number that is too wide for it (a hand-edited save)
// whole, in a smaller font; a number that fits keeps the counters' size.
TEST_F(MainWindowTest, CountersShowLargeNumbersWholeInASmallerFont) {
    MainWindow& window = MakeWindow();
    const struct {
        const char* text;
        bool smaller;
    } cases[] = {
        {"0", false}, {"9999", false}, {"1234567", true}, {"1000000000", true}, {"4294967295", true},
    };
    for (int i = 0; i < 4; ++i) {
        ShadowLabel* counter = window.Counter(i);
        const int normal = QFontInfo(counter->font()).pixelSize();
        for (const auto& c : cases) {
            SCOPED_TRACE(counter->objectName().toStdString() + " " + c.text);
            counter->setText(QString::fromLatin1(c.text));
            EXPECT_EQ(counter->shownText(), counter->text());
            const QFont shown = counter->shownFont();
            EXPECT_LE(QFontMetrics(shown).horizontalAdvance(counter->text()), counter->width() - 1)
                << "the text and its one-pixel shadow fit";
            EXPECT_EQ(QFontInfo(shown).pixelSize() < normal, c.smaller) << QFontInfo(shown).pixelSize();
        }
        // A number no font fits is cut with "…" at the smallest size.
        counter->setText(QString(40, QLatin1Char('8')));
        EXPECT_EQ(QFontInfo(counter->shownFont()).pixelSize(), ShadowLabel::SmallestPixelSize);
        EXPECT_TRUE(counter->shownText().endsWith(QChar(0x2026)));
    }
}

// The "Пауза" plate over the well follows the skin, also when the skin is
// chosen while the game is paused.
TEST_F(MainWindowTest, ThePausePlateFollowsTheSkin) {
    MainWindow& window = MakeWindow();
    window.OnPauseButton();  // pause
    ASSERT_FALSE(window.MainTimer().Enabled());
    const struct {
        QAction* item;
        Skin skin;
    } cases[] = {{window.Menus().skinItems[1], Skin::Night}, {window.Menus().skinItems[0], Skin::Main}};
    for (const auto& c : cases) {
        c.item->trigger();
        const QImage shown = window.Screen().playfield->grab().toImage();
        const QRect plate = FieldPainter::PauseOverlayRect(window.Screen().playfield->size());
        QSet<QRgb> colours;
        for (int y = plate.top(); y <= plate.bottom(); ++y)
            for (int x = plate.left(); x <= plate.right(); ++x) colours.insert(shown.pixel(x, y) | 0xff000000u);
        const SkinColours skin = ColoursOf(c.skin);
        const QSet<QRgb> expected{qRgb(skin.window.r, skin.window.g, skin.window.b),
                                  qRgb(skin.counterText.r, skin.counterText.g, skin.counterText.b)};
        EXPECT_EQ(colours, expected) << static_cast<int>(c.skin);
    }
}

}  // namespace
}  // namespace pelm::test
