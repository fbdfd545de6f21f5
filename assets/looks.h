// The game's ball looks ("Вид шариков") and skins ("Скин"): what each is
// called in options.ini and on disk, and the colours a skin gives the parts of
// the window that are not pictures (counters, menu face). The generator draws
// each look's sheet and each skin's chrome from these; the window picks the
// files by the same names. Plain C++: the generator reads it without the game.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "assets/chrome_pictures.h"

namespace pelm {

// In the order of the menu items "Первый", "Второй", "Третий"; the number is
// the value stored in options.ini.
enum class BallLook { First = 0, Flat = 1, Glass = 2 };
inline constexpr std::array<BallLook, 3> kBallLooks{BallLook::First, BallLook::Flat, BallLook::Glass};

// In the order of the menu items "Основной", "Ночной"; the number is the value
// stored in options.ini.
enum class Skin { Main = 0, Night = 1 };
inline constexpr std::array<Skin, 2> kSkins{Skin::Main, Skin::Night};

// A stored number as a look or skin; nothing for a number that names none.
constexpr std::optional<BallLook> BallLookFromNumber(long long n) {
    if (n < 0 || n >= static_cast<long long>(kBallLooks.size())) return std::nullopt;
    return kBallLooks[static_cast<std::size_t>(n)];
}
constexpr std::optional<Skin> SkinFromNumber(long long n) {
    if (n < 0 || n >= static_cast<long long>(kSkins.size())) return std::nullopt;
    return kSkins[static_cast<std::size_t>(n)];
}

// Added to a picture's name: the first look and the main skin add nothing, so
// their files keep the plain names.
constexpr std::string_view LookSuffix(BallLook look) {
    switch (look) {
        case BallLook::Flat: return "_flat";
        case BallLook::Glass: return "_glass";
        case BallLook::First: break;
    }
    return "";
}
constexpr std::string_view SkinSuffix(Skin skin) { return skin == Skin::Night ? "_night" : ""; }

// "balls", "balls_flat", "balls_glass": the 264 x 198 sheet of a look.
inline std::string BallSheetName(BallLook look) { return "balls" + std::string(LookSuffix(look)); }
// A chrome picture or menu icon as a skin draws it: "close_button", "close_button_night".
inline std::string ChromePictureName(ChromePicture picture, Skin skin) {
    return std::string(Entry(picture).role) + std::string(SkinSuffix(skin));
}
// The side panel's key of ball colours shows the look's balls on the skin's
// panel: "ball_key", "ball_key_flat_night", ...
inline std::string BallKeyName(BallLook look, Skin skin) {
    return std::string(Entry(ChromePicture::BallKey).role) + std::string(LookSuffix(look)) +
           std::string(SkinSuffix(skin));
}

// The languages of the game's words: Russian, the one they are written in and
// the default, and English. The number is the order of the choice in the
// settings.
enum class Language { Russian = 0, English = 1 };
inline constexpr std::array<Language, 2> kLanguages{Language::Russian, Language::English};

// Added to a captioned picture's name: Russian adds nothing, so its files keep
// the plain names.
constexpr std::string_view LanguageSuffix(Language language) { return language == Language::English ? "_en" : ""; }

// The chrome pictures with words painted on them ("Игра", "Рекорд", ...): the
// generator draws each once more for every other language, in every skin, at
// the same size. assets/CMakeLists.txt lists the same roles.
constexpr bool HasCaption(ChromePicture picture) {
    switch (picture) {
        case ChromePicture::TitleCaption:
        case ChromePicture::CounterPlates:
        case ChromePicture::NextFigure:
        case ChromePicture::GameButton:
        case ChromePicture::LampGreen:
        case ChromePicture::LampRed:
        case ChromePicture::PauseButton:
        case ChromePicture::OptionsButton:
        case ChromePicture::HelpButton: return true;
        default: return false;
    }
}

// A chrome picture as a skin draws it in a language: "counter_plates",
// "counter_plates_night_en"; a picture without words is the same in every
// language ("close_button_night").
inline std::string ChromePictureName(ChromePicture picture, Skin skin, Language language) {
    return ChromePictureName(picture, skin) + std::string(HasCaption(picture) ? LanguageSuffix(language) : "");
}

struct Rgb8 {
    std::uint8_t r, g, b;
};

// What a skin colours beside its pictures.
struct SkinColours {
    Rgb8 window;         // the window's own ground behind the pictures
    Rgb8 menuColumn;     // the menus' icon column (the icons are drawn on it)
    Rgb8 counterText;    // the four counters of the side panel
    Rgb8 counterShadow;  // their one-pixel shadow
    // The menus' face; `systemMenuFace` keeps the desktop's own colours instead.
    bool systemMenuFace;
    Rgb8 menuFace;
    Rgb8 menuText;
    Rgb8 menuHighlight;
};

constexpr SkinColours ColoursOf(Skin skin) {
    if (skin == Skin::Night) {
        return {{8, 12, 22}, {18, 40, 72}, {255, 196, 64},  {70, 30, 0},
                false,       {28, 32, 44}, {214, 222, 236}, {52, 84, 150}};
    }
    return {{0, 48, 0}, {0, 128, 0}, {0, 255, 0}, {48, 48, 144}, true, {}, {}, {}};
}

}  // namespace pelm
