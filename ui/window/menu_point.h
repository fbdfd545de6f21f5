// Where a button of the bottom bar opens its pop-up menu: just under the
// button, two pixels in from its left edge, but never left of the screen's
// left edge when the window hangs off it.
#pragma once

#include <QPoint>
#include <QRect>

namespace pelm {

// windowTopLeft: the window's screen position (L, T); button: the picture's
// area inside the bottom bar; bottomBarTop: the bar's top inside the window.
QPoint PopupMenuPoint(QPoint windowTopLeft, QRect button, int bottomBarTop);

}  // namespace pelm
