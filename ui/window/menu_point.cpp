/*
 * Works out a menu's corner: a button at x 40 gives 42, at -5 gives 0.
 */
#include "ui/window/menu_point.h"

namespace pelm {

QPoint PopupMenuPoint(QPoint buttonOnScreen, int buttonHeight) {
    const int left = buttonOnScreen.x();
    const int x = left >= 0 ? left + 2 : 0;
    return {x, buttonOnScreen.y() + buttonHeight};
}

}  // namespace pelm
