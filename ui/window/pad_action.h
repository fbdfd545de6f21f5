// What the gamepad reads from its buttons and sticks (ui/window/gamepad.h
// tells which gives which). Those that stand for a player action are bound to
// it in the controls table (ui/window/bindings.h); the others are the
// window's (a menu, the bomb cursor, a pad unplugged).
#pragma once

namespace pelm {

enum class PadAction {
    Left,
    Right,
    Up,
    Down,
    Rotate,
    Cancel,
    Pause,
    Menu,
    AimShow,
    AimLeft,
    AimRight,
    AimUp,
    AimDown,
    AimFire,
    Disconnected,
};

}  // namespace pelm
