// The bottom bar's buttons open their menus just under the button; a window
// hanging off the screen's left edge must not push a menu off the screen.
#include <gtest/gtest.h>

#include <QRect>

#include "ui/window/menu_point.h"

namespace pelm {
namespace {

struct MenuPointCase {
    const char* what;
    QPoint window;  // the window's top-left corner on the screen
    QRect button;   // the button inside the bottom bar
    QPoint expected;
};

// The bottom bar lies 518 pixels below the window's top edge, at its left edge.
constexpr int BottomBarTop = 518;

TEST(PopupMenuPoint, OpensUnderTheButtonAndNeverLeftOfTheScreen) {
    const QRect image18(32, 0, 35, 36);
    const QRect image21(102, 0, 37, 36);
    const QRect image22(140, 0, 46, 36);
    const MenuPointCase cases[] = {
        {"button edge exactly at the screen edge", {-32, 10}, image18, {2, 564}},
        {"button edge one pixel off the screen", {-33, 10}, image18, {0, 564}},
        {"far off the screen", {-500, 0}, image22, {0, 554}},
        {"game button on screen", {100, 50}, image18, {134, 604}},
        {"options button", {100, 50}, image21, {204, 604}},
        {"help button", {100, 50}, image22, {242, 604}},
    };
    for (const auto& c : cases) {
        const QPoint onScreen = c.window + QPoint(0, BottomBarTop) + c.button.topLeft();
        EXPECT_EQ(PopupMenuPoint(onScreen, c.button.height()), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace pelm
