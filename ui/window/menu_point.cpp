#include "ui/window/menu_point.h"

namespace pelm {

QPoint PopupMenuPoint(QPoint windowTopLeft, QRect button, int bottomBarTop) {
    const int left = windowTopLeft.x() + button.left();
    const int x = left >= 0 ? left + 2 : 0;
    const int y = windowTopLeft.y() + bottomBarTop + button.top() + button.height();
    return {x, y};
}

}  // namespace pelm
