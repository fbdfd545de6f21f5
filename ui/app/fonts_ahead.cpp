#include "ui/app/fonts_ahead.h"

#include <fontconfig/fontconfig.h>

namespace pelm {

// FcInit makes the library's current configuration, the one the toolkit's
// font database asks for; a configuration that fails to load is made again,
// and reported, by the toolkit's own call.
FontsAhead::FontsAhead() : thread_([] { FcInit(); }) {}

FontsAhead::~FontsAhead() { Wait(); }

void FontsAhead::Wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace pelm
