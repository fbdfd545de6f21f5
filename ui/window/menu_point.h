// Where a button of the bottom bar opens its pop-up menu: just under the
// button, two pixels in from its left edge, but never left of the screen's
// left edge when the window hangs off it.
#pragma once

#include <QPoint>

namespace pelm {

// buttonOnScreen: the button's top-left corner on the screen, as the window
// system maps it (QWidget::mapToGlobal), never a position the window set for
// itself: where the window system places windows (Wayland) only the mapping
// agrees with where the menu surface is put. buttonHeight: the button's height.
QPoint PopupMenuPoint(QPoint buttonOnScreen, int buttonHeight);

}  // namespace pelm
