// The make-up of the game's message boxes.
#pragma once

class QMessageBox;

namespace pelm {

// Widens `box` so that its title shows whole beside the title bar's buttons:
// a short text ("No saved game") would leave the box too narrow for it.
void GiveTitleRoom(QMessageBox& box);

}  // namespace pelm
