/*
 * Lists the captioned plates for one skin and zoom, gives ImagesAhead their names with a function
 * that paints one by name, and publishes the object through an atomic pointer. The release store
 * pairs with the acquire load in CurrentCaptionsAhead, so a thread that sees the pointer also sees
 * the base already constructed.
 */
#include "ui/window/captions_ahead.h"

#include <atomic>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/chrome_pictures.h"
#include "assets/zooms.h"
#include "ui/window/chrome_captions.h"

namespace pelm {

namespace {

std::atomic<CaptionsAhead*> current{nullptr};

// The pictures with words by the name of the plate they are painted on.
std::map<QString, ChromePicture> CaptionedPlates(Skin skin, int zoomPercent) {
    // Keyed by name: if two pictures gave the same one, emplace would keep the first.
    std::map<QString, ChromePicture> plates;
    for (const ChromePictureEntry& entry : kChromePictures)
        if (entry.picture != ChromePicture::GameButton && HasCaptions(entry.picture))  // it shows its lamps
            plates.emplace(QString::fromStdString(CaptionedPictureName(entry.picture, skin, zoomPercent)),
                           entry.picture);
    return plates;
}

std::vector<std::string> NamesOf(const std::map<QString, ChromePicture>& plates) {
    std::vector<std::string> names;
    for (const auto& [name, picture] : plates) names.push_back(name.toStdString());
    return names;
}

}  // namespace

CaptionsAhead::CaptionsAhead(Skin skin, int zoomPercent)
    : CaptionsAhead(skin, zoomPercent, CaptionedPlates(skin, zoomPercent)) {}

// The lambda copies the map because the parameter ends with the constructor, while painting may
// come later. The names are that map's own keys, so at() finds each of them.
CaptionsAhead::CaptionsAhead(Skin skin, int zoomPercent, std::map<QString, ChromePicture> plates)
    : ImagesAhead(NamesOf(plates), [plates, skin, zoomPercent](const QString& name) {
          return CaptionedPicture(plates.at(name), skin, zoomPercent, CaptionText);
      }) {
    current.store(this, std::memory_order_release);
}

CaptionsAhead::~CaptionsAhead() {
    // Cleared before Forget, so that a lookup from here on gets nullptr instead of an object being
    // torn down.
    current.store(nullptr, std::memory_order_release);
    Forget();
}

CaptionsAhead* CurrentCaptionsAhead() { return current.load(std::memory_order_acquire); }

}  // namespace pelm
