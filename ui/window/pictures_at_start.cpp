/*
 * Names the pictures a new window will ask for, and reads from the options file the look, skin and
 * zoom that those names depend on.
 */
#include "ui/window/pictures_at_start.h"

#include <algorithm>
#include <cstddef>

#include "assets/chrome_pictures.h"
#include "assets/zooms.h"
#include "storage/option_store.h"

namespace pelm {

// Each menu icon is listed twice, first under its plain role and then under its name for the skin;
// names that coincide are not weeded out.
std::vector<std::string> PicturesAtStart(BallLook look, Skin skin, int zoomPercent) {
    std::vector<std::string> names;
    // The menus are made with the plain icons, then given the skin's.
    for (const ChromePictureEntry& entry : kChromePictures)
        if (entry.kind == ChromeKind::MenuIcon) names.emplace_back(entry.role);
    for (const ChromePictureEntry& entry : kChromePictures) {
        if (entry.kind == ChromeKind::MenuIcon)
            names.push_back(ChromePictureName(entry.picture, skin));
        else if (entry.picture == ChromePicture::BallKey)
            names.push_back(ZoomedPictureName(BallKeyName(look, skin), zoomPercent));
        else if (entry.picture != ChromePicture::GameButton)  // the button shows one of its lamps
            names.push_back(ZoomedPictureName(ChromePictureName(entry.picture, skin), zoomPercent));
    }
    names.push_back(ZoomedPictureName(BallSheetName(look), zoomPercent));
    names.push_back(ZoomedPictureName("backdrop", zoomPercent));
    return names;
}

StoredLooks ReadStoredLooks(const std::string& optionsPath) {
    OptionStore options(optionsPath);
    options.Load();
    // Options are stored as indexes into the tables of looks, skins and zooms. Clamping keeps at()
    // from throwing on a bad one: with three entries, 7 becomes 2 and -1 becomes 0. A table must
    // have at least one entry for the bounds to hold.
    const auto item = [&](Option option, std::size_t count) {
        return static_cast<std::size_t>(std::clamp(options.Get<int>(option), 0, static_cast<int>(count) - 1));
    };
    return {kBallLooks.at(item(Option::BallLook, kBallLooks.size())), kSkins.at(item(Option::Skin, kSkins.size())),
            kZooms.at(item(Option::Zoom, kZooms.size()))};
}

std::vector<std::string> PicturesAtStart(const StoredLooks& looks) {
    return PicturesAtStart(looks.look, looks.skin, looks.zoomPercent);
}

}  // namespace pelm
