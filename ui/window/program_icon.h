// The program's icon, at each size the desktop may ask for. Decoding its
// pictures and handing them to the window system takes a few milliseconds, so
// the window sets it after its first frame (the window has no frame of the
// window manager's, where it would show); a message box that opens sooner
// sets it first.
#pragma once

namespace pelm {

// Sets the icon of every window of the program, unless it is set already.
void SetProgramIcon();

}  // namespace pelm
