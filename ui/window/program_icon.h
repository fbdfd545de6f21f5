// The program's icon, at each size the desktop may ask for. Decoding its
// pictures and handing them to the window system takes a few milliseconds, so
// the window sets it after its first frame (the window has no frame of the
// window manager's, where it would show); a message box that opens sooner
// sets it first.
#pragma once

#include <QIcon>
#include <QList>
#include <QSize>

namespace pelm {

// The sizes the program's icon is drawn at, smallest first.
QList<QSize> ProgramIconSizes();

// The icon: each size's picture is decoded when the window system or a
// dialog asks for it and is not kept (the window system keeps its own copy of
// what it was sent), so the icon holds only the names of its pictures.
QIcon ProgramIcon();

// Sets the icon of every window of the program, unless it is set already.
void SetProgramIcon();

}  // namespace pelm
