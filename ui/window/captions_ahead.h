// The chrome's pictures that carry words, painted on a thread of their own
// while the window is being made: their fonts (a face and four sizes, each
// matched by fontconfig) and their hinted glyphs are what the window's start
// waits for longest. CaptionedPicture takes them.
#pragma once

#include <QString>

#include <map>

#include "assets/chrome_pictures.h"
#include "assets/looks.h"
#include "assets/images_ahead.h"

namespace pelm {

// While one of these lives, CaptionedPicture with the words of the language
// in use asks it first. One at a time; make it once the application and the
// language are in place (it paints text), and let it go before the
// application.
class CaptionsAhead : public ImagesAhead {
public:
    // Every picture with words the window shows at this skin and zoom.
    CaptionsAhead(Skin skin, int zoomPercent);
    ~CaptionsAhead();
    CaptionsAhead(const CaptionsAhead&) = delete;
    CaptionsAhead& operator=(const CaptionsAhead&) = delete;

private:
    // The plates, by their names, listed once for the names and the painting.
    CaptionsAhead(Skin skin, int zoomPercent, std::map<QString, ChromePicture> plates);
};

// The CaptionsAhead that lives now, or nullptr.
CaptionsAhead* CurrentCaptionsAhead();

}  // namespace pelm
