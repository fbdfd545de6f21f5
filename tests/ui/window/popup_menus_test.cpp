// The three menus, item by item as the player sees them, and the items that
// have no command.
#include <QAction>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QShortcut>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/ui/window/main_window_fixture.h"
#include "ui/window/flat_menu_style.h"
#include "ui/window/popup_menus.h"
#include "ui/records/records_panel.h"

namespace pelm::test {
namespace {

// One row describes one action of a menu. `ticked` stands for checkable and checked together, so
// an item that is checkable but off at start has no row form here. `caption` is dereferenced to
// recognise a separator, so it must be an empty string and not null.
struct ItemCase {
    const char* name;
    const char* caption;  // empty: a separator
    bool icon;
    bool ticked;            // checkable and ticked at start
    QStringList submenu;    // captions of a submenu's items
    const char* keys = "";  // its shortcuts, the shown one first
};

// Keeps the menu's own order, so comparing the list checks the order too; a separator would add
// its own, normally empty, text.
QStringList Captions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions()) captions << action->text();
    return captions;
}

// Compares a menu with its rows by position, so a swapped, extra or missing item fails. It returns
// void because the ASSERT macros leave the function with a plain return; a failure there ends only
// this menu's check, and the caller goes on to the next menu.
void ExpectMenu(const QMenu* menu, const std::vector<ItemCase>& items) {
    const QList<QAction*> actions = menu->actions();
    // The sizes must match before the loop, which indexes `actions` by the row number.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size())) << menu->objectName().toStdString();
    for (size_t i = 0; i < items.size(); ++i) {
        const QAction* action = actions[static_cast<qsizetype>(i)];
        const ItemCase& item = items[i];
        SCOPED_TRACE(item.name);
        EXPECT_EQ(action->objectName(), QString::fromLatin1(item.name));
        EXPECT_EQ(action->isSeparator(), *item.caption == '\0');
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(!action->icon().isNull(), item.icon);
        EXPECT_EQ(action->isCheckable(), item.ticked);
        EXPECT_EQ(action->isChecked(), item.ticked);
        // The list is joined with "; " in the portable form, so a row such as "Ctrl+N;
        // Ctrl+Shift+N" fixes both keys and their order, whatever the system's language. An action
        // without shortcuts gives an empty string, which is the default of `keys`.
        EXPECT_EQ(QKeySequence::listToString(action->shortcuts()), QString::fromLatin1(item.keys));
        if (item.submenu.isEmpty()) {
            EXPECT_EQ(action->menu(), nullptr);
        } else {
            // Has to stop here on null, because `Captions` dereferences the submenu.
            ASSERT_NE(action->menu(), nullptr);
            EXPECT_EQ(Captions(action->menu()), item.submenu);
        }
    }
}

TEST_F(MainWindowTest, TheThreeMenusHoldTheirItemsInOrder) {
    MainWindow& window = MakeWindow();
    PopupMenus& menus = window.Menus();
    ExpectMenu(menus.gameMenu, {
                                     {"newGame", "Новая", true, false, {}, "Ctrl+N; Ctrl+Shift+N"},
                                     {"openGame", "Открыть...", true, false, {}, "Ctrl+O"},
                                     {"openFile", "Открыть файл...", false, false, {}, "Ctrl+Shift+O"},
                                     {"saveGame", "Сохранить", true, false, {}, "Ctrl+S; Ctrl+Shift+S"},
                                     {"saveGameAs", "Сохранить как...", true, false, {}},
                                     {"watchLastGame", "Посмотреть последнюю игру", false, false, {}},
                                     {"saveReplayAs", "Сохранить повтор как...", false, false, {}},
                                     {"playSameBalls", "Сыграть те же шарики", false, false, {}},
                                     {"showDemo", "Показать игру компьютера", false, false, {}},
                                     {"matchSeparator", "", false, false, {}},
                                     {"playTogether", "Игра вдвоём...", false, false, {}},
                                     {"leaveMatch", "Выйти из матча", false, false, {}},
                                     {"exitSeparator", "", false, false, {}},
                                     {"exit", "Выход", true, false, {}, "Ctrl+Q; Ctrl+Shift+Q"},
                                 });
    // Captions are compared to the last character, so the two spaces that end the `ballLookItem`
    // text count.
    ExpectMenu(menus.optionsMenu, {
                                     {"settings", "Настройки...", false, false, {}},
                                     {"ballLookItem", "Вид шариков  ", false, false, {"Первый", "Второй", "Третий"}},
                                     {"looksSeparator", "", false, false, {}},
                                     {"skinItem", "Скин", false, false, {"Основной", "Ночной"}},
                                     {"soundSeparator", "", false, false, {}},
                                     {"sound", "Звук", true, true, {}},
                                     {"music", "Музыка", true, true, {}},
                                     {"recordsSeparator", "", false, false, {}},
                                     {"records", "Рекорды...", true, false, {}},
                                 });
    ExpectMenu(menus.helpMenu, {
                                     {"helpContents", "Содержание", true, false, {}, "F1; Shift+F1"},
                                     {"aboutSeparator", "", false, false, {}},
                                     {"about", "О программе...", true, false, {}},
                                     {"homePageSeparator", "", false, false, {}},
                                     {"homePage", "Посетить сайт разработчика", true, false, {}},
                                 });
    // The keys belong to the menu actions alone. A separate `QShortcut` on the same key would make
    // it ambiguous in Qt, and the command would not be triggered as usual.
    EXPECT_TRUE(window.findChildren<QShortcut*>().isEmpty());
}

// Each button of the bottom bar opens its own menu just under itself.
TEST_F(MainWindowTest, EachButtonOpensItsMenuUnderItself) {
    MainWindow& window = MakeWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.move(10, -400);  // high enough for every menu to open where it is asked to
    // Lets the event loop deliver the move before the position is read.
    QTest::qWait(10);
    // The expected points below are worked out from this position, so nothing after it would mean
    // much if the window stood elsewhere.
    ASSERT_EQ(window.pos(), QPoint(10, -400));
    PopupMenus& menus = window.Menus();
    // Each point is the window's corner plus an offset inside the window. For the game button that
    // is x = 10 + 34 = 44 and y = -400 + 554 = 154, so the menus open on the screen although the
    // window's top is above it.
    const struct {
        const char* button;
        QMenu* menu;
        QPoint at;
    } cases[] = {
        {"gameMenuButton", menus.gameMenu, {10 + 34, -400 + 554}},
        {"optionsMenuButton", menus.optionsMenu, {10 + 104, -400 + 554}},
        {"helpMenuButton", menus.helpMenu, {10 + 142, -400 + 554}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = window.findChild<QWidget*>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        // The click lands 10 pixels inside the button, while the expected point does not depend on
        // where the button was hit.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.menu->isVisible(); }, 1000));
        EXPECT_EQ(c.menu->pos(), c.at);
        for (QMenu* other : {menus.gameMenu, menus.optionsMenu, menus.helpMenu}) {
            if (other != c.menu) {
                EXPECT_FALSE(other->isVisible());
            }
        }
        // An open popup takes the mouse input, and a menu left open would also fail the next
        // case's check that the other two are hidden.
        c.menu->close();
    }
}

TEST_F(MainWindowTest, MenusAreFlatWithAGreenIconColumn) {
    MainWindow& window = MakeWindow();
    QMenu* menu = window.Menus().gameMenu;
    // The menu is never shown in this test, so it is given its size here, before it is painted and
    // its item rectangles are read.
    menu->adjustSize();
    const QImage image = menu->grab().toImage();
    const QRect first = menu->actionGeometry(window.Menus().newGame);
    const int y = first.center().y();
    // This and the next check sample the two ends of the icon column, not its middle, because
    // `newGame` has an icon of its own. The third sample, near the right edge, must already be the
    // plain face colour.
    EXPECT_EQ(image.pixelColor(first.left() + 2, y), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(first.left() + FlatMenuStyle::IconColumn - 1, y), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(first.right() - 3, y), menu->palette().color(QPalette::Button));
}

// A disabled item (the home page when the build names none) looks it: its
// words stand back towards the face, in every skin.
TEST_F(MainWindowTest, ADisabledItemLooksDisabled) {
    MainWindow& window = MakeWindow();
    PopupMenus& menus = window.Menus();
    // The comparison needs one disabled and one enabled item in the same menu; without that pair
    // the test stops here.
    ASSERT_FALSE(menus.homePage->isEnabled());
    ASSERT_TRUE(menus.helpContents->isEnabled());
    // Sum of the three channel differences, from 0 for equal colours to 765 for black against
    // white. Black on a face of (192, 192, 192) would give 576.
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    for (QAction* skin : {menus.skinItems[0], menus.skinItems[1]}) {
        SCOPED_TRACE(skin->objectName().toStdString());
        // Triggered before the grab and before the palette is read, so that the picture and the
        // face colour both belong to this skin.
        skin->trigger();
        QMenu* menu = menus.helpMenu;
        menu->adjustSize();
        const QImage image = menu->grab().toImage();
        const QColor face = menu->palette().color(QPalette::Button);
        // The ink of an item: its words' pixel farthest from the face.
        const auto ink = [&](QAction* item) {
            // The icon column is cut off on the left; otherwise its green or the icon could be
            // taken for the farthest colour instead of the words.
            const QRect box = menu->actionGeometry(item).adjusted(FlatMenuStyle::IconColumn, 0, 0, 0);
            // Starting from the face means a distance of 0, so an item whose words are not painted
            // at all fails the readability check below.
            QColor farthest = face;
            // `bottom()` and `right()` of a `QRect` are the last row and column inside it, hence
            // the inclusive bounds.
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (distance(image.pixelColor(x, y), face) > distance(farthest, face))
                        farthest = image.pixelColor(x, y);
            return farthest;
        };
        const int enabled = distance(ink(menus.helpContents), face);
        const int disabled = distance(ink(menus.homePage), face);
        // Together the two limits need an enabled distance of at least 162. With 576 for the
        // enabled item, for example, the disabled one passes from 61 to 475.
        EXPECT_GT(disabled, 60) << "still readable";
        EXPECT_LT(disabled, enabled - 100) << "but plainly fainter";
    }
}

}  // namespace
}  // namespace pelm::test
