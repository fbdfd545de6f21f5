// The look, skin and zoom stored in the options, read before the window is
// made, for the work done ahead of it (captions_ahead.h).
#pragma once

#include <string>

#include "assets/looks.h"

namespace pelm {

// The ball look, skin and zoom stored in the options file at `optionsPath`
// (the defaults when it is missing or unreadable), as a window made now
// starts with them (unless the screen is too small for the zoom).
struct StoredLooks {
    BallLook look = BallLook::First;
    Skin skin = Skin::Main;
    int zoomPercent = 100;
};
StoredLooks ReadStoredLooks(const std::string& optionsPath);

}  // namespace pelm
