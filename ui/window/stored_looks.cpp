/*
 * Turns the item numbers stored in the options file into the look, skin and zoom they select.
 */
#include "ui/window/stored_looks.h"

#include <algorithm>
#include <cstddef>

#include "assets/zooms.h"
#include "storage/option_store.h"

namespace pelm {

StoredLooks ReadStoredLooks(const std::string& optionsPath) {
    OptionStore options(optionsPath);
    options.Load();
    const auto item = [&](Option option, std::size_t count) {
        // A number outside the list goes to its nearest end: with 5 entries, 9 gives 4 and -1
        // gives 0, so at() does not throw.
        return static_cast<std::size_t>(std::clamp(options.Get<int>(option), 0, static_cast<int>(count) - 1));
    };
    return {kBallLooks.at(item(Option::BallLook, kBallLooks.size())), kSkins.at(item(Option::Skin, kSkins.size())),
            kZooms.at(item(Option::Zoom, kZooms.size()))};
}

}  // namespace pelm
