// The painted chrome: which pictures move the window, the rounded outline, and
// which picture each element shows.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "assets/chrome_pictures.h"
#include "assets/pictures.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/render/paint_box.h"
#include "ui/window/chrome.h"
#include "ui/window/popup_menus.h"
#include "ui/window/chrome_captions.h"

namespace pelm::test {
namespace {

TEST_F(MainWindowTest, OnlyTheTitleFillersTheCaptionAndTheBottomFillerDragTheWindow) {
    MainWindow& window = MakeWindow();
    const struct {
        const char* element;
        bool drags;
    } cases[] = {
        {"caption", true},   {"titleFillerLeft", true},   {"titleFillerRight", true},     {"bottomFiller", true},    {"badge", false},
        {"titleEnd", false},  {"minimiseButton", false},  {"closeButton", false},    {"gameMenuButton", false},   {"pauseButton", false},
        {"optionsMenuButton", false}, {"helpMenuButton", false}, {"bottomEnd", false},    {"nameplate", false},   {"leftBorder", false},
        {"sidePanel", false},  {"counterPlates", false},  {"playfield", false}, {"titleBar", false},
    };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const auto& c : cases) {
        auto* element = window.findChild<QWidget*>(QString::fromLatin1(c.element));
        ASSERT_NE(element, nullptr) << c.element;
        EXPECT_EQ(window.Dragger().IsHandle(element), c.drags) << c.element;
        // Pressed with the middle button (any button drags; none clicks) and
        // moved 40 right and 30 down: only a handle takes the window along.
        window.move(100, 100);
        QTest::qWait(10);
        const QPoint start = window.pos();
        const QPoint at(element->width() / 2, element->height() / 2);
        QTest::mousePress(element, Qt::MiddleButton, Qt::NoModifier, at);
        QTest::mouseMove(element, at + QPoint(40, 30));  // one move: the handle moves with the window
        QTest::mouseRelease(element, Qt::MiddleButton, Qt::NoModifier, at + QPoint(40, 30));
        EXPECT_EQ(window.pos() - start, c.drags ? QPoint(40, 30) : QPoint(0, 0)) << c.element;
    }
}

// Under a reparenting window manager the window's own idea of where it is
// (Qt's cached position, from which mapToGlobal works) can be stale after the
// manager framed it: the mouse events carry the truth, the pointer's place on
// the screen. Each case sends events whose screen positions put the window at
// `actual` while it believes itself at `believed`.
struct WherePlaced {
    const char* what;
    QPoint believed;
    QPoint actual;
};
const WherePlaced kPlaces[] = {
    {"the window's idea is right", {60, -300}, {60, -300}},
    {"stale at the screen's corner after framing", {0, 0}, {43, -310}},
    {"stale elsewhere", {300, 20}, {12, -280}},
};

// A button event at `local` on `widget` whose pointer is where the window at
// `windowOnScreen` puts it.
void SendButton(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint local, QPoint windowOnScreen) {
    const QPoint inWindow = widget->mapTo(widget->window(), local);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(local), QPointF(inWindow), QPointF(windowOnScreen + inWindow), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST_F(MainWindowTest, TheGameMenuOpensUnderItsButtonWhereTheClickFindsIt) {
    MainWindow& window = MakeWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QMenu* menu = window.Menus().gameMenu;
    for (const WherePlaced& c : kPlaces) {
        SCOPED_TRACE(c.what);
        window.move(c.believed);
        QTest::qWait(10);
        const QPoint at(17, 18);
        SendButton(window.Screen().gameMenuButton, QEvent::MouseButtonPress, Qt::LeftButton, at, c.actual);
        SendButton(window.Screen().gameMenuButton, QEvent::MouseButtonRelease, Qt::LeftButton, at, c.actual);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
        // Just under the button, two pixels in from its left edge.
        const QPoint button = c.actual + window.Screen().gameMenuButton->mapTo(&window, QPoint(0, 0));
        EXPECT_EQ(menu->pos(), button + QPoint(2, window.Screen().gameMenuButton->height()));
        menu->hide();
    }
}

TEST_F(MainWindowTest, ADragMovesTheWindowAsFarAsThePointerFromWhereThePressFindsIt) {
    MainWindow& window = MakeWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const WherePlaced& c : kPlaces) {
        SCOPED_TRACE(c.what);
        window.move(c.believed);
        QTest::qWait(10);
        const QPoint at(30, 8);
        SendButton(window.Screen().caption, QEvent::MouseButtonPress, Qt::LeftButton, at, c.actual);
        // Two steps of the pointer, 20 right and 10 up in all; the handle's
        // own coordinates do not matter, only the pointer's on the screen.
        for (const QPoint step : {QPoint(10, -4), QPoint(20, -10)}) {
            const QPoint inWindow = window.Screen().caption->mapTo(&window, at);
            QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(inWindow), QPointF(c.actual + inWindow + step),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window.Screen().caption, &move);
        }
        SendButton(window.Screen().caption, QEvent::MouseButtonRelease, Qt::LeftButton, at, c.actual + QPoint(20, -10));
        EXPECT_EQ(window.pos(), c.actual + QPoint(20, -10));
    }
}

// A dialog centres itself over the window's own idea of its place; where
// that idea is stale, the pointer over the window tells the real place, and
// "О программе..." and "Настройки..." still open in the middle of the game.
TEST_F(MainWindowTest, DialogsOpenOverTheWindowWhereThePointerFindsIt) {
    MainWindow& window = MakeWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    struct Place {
        const char* what;
        QPoint believed;
        QPoint actual;
    };
    // Within the test screen, so that no dialog is pushed back inside it.
    const Place places[] = {
        {"the window's idea is right", {100, 20}, {100, 20}},
        {"stale at the screen's corner after framing", {0, 0}, {131, 21}},
        {"stale elsewhere", {200, 30}, {40, 10}},
    };
    const struct {
        const char* item;
        QAction* action;
        std::function<QWidget*()> opened;
    } dialogs[] = {
        {"О программе...", window.Menus().about,
         [&] { return static_cast<QWidget*>(window.findChild<QDialog*>(QStringLiteral("AboutDialog"))); }},
        {"Настройки...", window.Menus().settings, [&] { return window.SettingsWindow(); }},
    };
    for (const auto& d : dialogs) {
        std::optional<QPoint> centred;  // the dialog's corner less the window's, where the window knows its place
        for (const Place& c : places) {
            SCOPED_TRACE(std::string(d.item) + ", " + c.what);
            window.move(c.believed);
            QTest::qWait(10);
            const QPoint at(60, 200);  // the pointer passes over the well
            const QPoint inWindow = window.Screen().playfield->mapTo(&window, at);
            QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(inWindow), QPointF(c.actual + inWindow),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(window.Screen().playfield, &move);
            d.action->trigger();
            QWidget* dialog = d.opened();
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isVisible(); }, 2000));
            const QPoint offset = dialog->pos() - c.actual;
            if (!centred) centred = offset;
            EXPECT_EQ(offset, *centred) << "over the window where it really is, at " << dialog->pos().x() << ","
                                        << dialog->pos().y();
            dialog->close();
            QTest::qWait(10);
        }
    }
}

TEST(RoundedWindowRegion, CutsTheFourCornersByA22PixelEllipse) {
    const QRegion region = RoundedWindowRegion(QSize(537, 558));
    EXPECT_EQ(region.boundingRect(), QRect(0, 0, 537, 558));
    const struct {
        QPoint point;
        bool inside;
    } cases[] = {
        {{0, 0}, false},  {{536, 0}, false},   {{0, 557}, false},  {{536, 557}, false},
        {{2, 2}, false},  {{534, 555}, false}, {{11, 0}, true},    {{0, 11}, true},
        {{525, 0}, true}, {{536, 546}, true},  {{268, 279}, true}, {{5, 5}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(region.contains(c.point), c.inside) << c.point.x() << "," << c.point.y();
}

// The chrome table names the element of the window beside each picture: that
// element shows it, and each menu item its icon.
TEST_F(MainWindowTest, EachElementShowsThePictureTheChromeTableGivesIt) {
    MainWindow& window = MakeWindow();
    for (const ChromePictureEntry& entry : kChromePictures) {
        // a plate with words shows them painted over it
        const QImage picture = entry.kind == ChromeKind::MenuIcon ? LoadPicture(entry.picture)
                                                                  : CaptionedPicture(entry.picture, Skin::Main);
        if (entry.picture == ChromePicture::LampGreen || entry.picture == ChromePicture::LampRed) {
            // kept aside for the game button, not shown by an element of their own
            EXPECT_TRUE(entry.widget.empty()) << entry.role;
            continue;
        }
        const QString widgets = QString::fromLatin1(entry.widget.data(), static_cast<qsizetype>(entry.widget.size()));
        for (const QString& name : widgets.split(QStringLiteral(", "))) {
            SCOPED_TRACE(std::string(entry.role) + " on " + name.toStdString());
            if (entry.kind == ChromeKind::MenuIcon) {
                const auto* item = window.findChild<QAction*>(name);
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->icon().pixmap(picture.size()).toImage().convertToFormat(picture.format()), picture);
            } else {
                const auto* box = window.findChild<PictureBox*>(name);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->Picture(), picture);
            }
        }
    }
}

}  // namespace
}  // namespace pelm::test
