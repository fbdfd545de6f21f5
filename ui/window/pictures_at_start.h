// The embedded pictures a window shows as soon as it is made, so that they can
// be decoded ahead (assets/pictures_ahead.h) while the program starts.
#pragma once

#include <string>
#include <vector>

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

// The pictures a window made with this ball look, skin and zoom decodes as it
// is made, in the order it asks for them: the menus' icons, the chrome with
// the key of ball colours, the ball sheet and the well's backdrop.
std::vector<std::string> PicturesAtStart(BallLook look, Skin skin, int zoomPercent);

// The same for the stored ones.
std::vector<std::string> PicturesAtStart(const StoredLooks& looks);

}  // namespace pelm
