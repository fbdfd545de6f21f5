// Where a button of the bottom bar opens its pop-up menu: just under the
// button, two pixels in from its left edge, but never left of the screen's
// left edge when the window hangs off it.
#pragma once

#include <QPoint>

namespace pelm {

// buttonOnScreen: the button's top-left corner on the screen as the window
// system has it: best from the click on the button (its pointer's place on the
// screen less its place on the button), which holds on X11 under a reparenting
// window manager and on Wayland alike; never a position the window set for
// itself. buttonHeight: the button's height.
QPoint PopupMenuPoint(QPoint buttonOnScreen, int buttonHeight);

}  // namespace pelm
