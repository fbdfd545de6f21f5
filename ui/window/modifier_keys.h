// Shift, Ctrl, Alt, the system keys and the locks: half of a key press or
// none. Alone they are no key of a player's (the keys dialog waits for the
// key itself), and they leave neither the computer's game nor a match's end.
#pragma once

#include <Qt>

namespace pelm {

constexpr bool IsModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock: return true;
        default: return false;
    }
}

}  // namespace pelm
