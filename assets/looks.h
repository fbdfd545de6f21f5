// The game's ball looks ("Вид шариков") and skins ("Скин"), each declared
// once in its table below: its number, what it adds to its pictures' names,
// its name in the menus and the settings, and (a skin) the colours of the
// window beside its pictures and of the words the window paints on them. The generator draws the pictures of every
// row, the build embeds what the generator lists, the menus and the settings
// dialog show every row in table order. Plain C++: the generator reads it
// without the game.
//
// A new look: its name in BallLook and its row in kBallLookTable here, and its
// painter in assets/generator/balls.cpp (PainterOf). A new skin: its row in
// kSkinTable and its palette in assets/generator/palettes.cpp (PaletteOf).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "assets/chrome_pictures.h"

// Marks the names below for lupdate (ui/translations reads this file); the
// window shows them through QCoreApplication::translate(kLooksContext, name).
// It is Qt's own macro spelt the same way, so this file needs no Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace pelm {

// The translation context of the names of the looks and the skins.
inline constexpr const char* kLooksContext = "Looks";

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
    // The words painted over the chrome's plates (ui/window/chrome_captions.h),
    // each ink with its one-pixel shadow: the title's name plate, the side
    // panel's captions, the bottom bar's name plate and its buttons' labels.
    Rgb8 titleInk, titleShadow;
    Rgb8 captionInk, captionShadow;
    Rgb8 nameplateInk, nameplateShadow;
    Rgb8 labelInk, labelShadow;
};

// The number of a look or a skin is its place in its table, in its menu and
// in the settings' list, and the value stored in options.ini.
enum class BallLook { First = 0, Flat = 1, Glass = 2 };
enum class Skin { Main = 0, Night = 1 };

struct BallLookEntry {
    BallLook look;
    // Added to the names of its pictures: "balls_flat", "ball_key_flat_night".
    std::string_view suffix;
    // Its menu item and its choice in the settings, in Russian.
    const char* name;
    // The object name of its menu item.
    std::string_view menuItem;
};

inline constexpr std::array<BallLookEntry, 3> kBallLookTable{{
    // The first look adds nothing: its files keep the plain names.
    {BallLook::First, "", QT_TRANSLATE_NOOP("Looks", "Первый"), "lookFirst"},
    {BallLook::Flat, "_flat", QT_TRANSLATE_NOOP("Looks", "Второй"), "lookSecond"},
    {BallLook::Glass, "_glass", QT_TRANSLATE_NOOP("Looks", "Третий"), "lookThird"},
}};

struct SkinEntry {
    Skin skin;
    // Added to the names of its chrome pictures: "close_button_night".
    std::string_view suffix;
    // Its menu item and its choice in the settings, in Russian.
    const char* name;
    // The object name of its menu item.
    std::string_view menuItem;
    SkinColours colours;
};

inline constexpr std::array<SkinEntry, 2> kSkinTable{{
    // The game's green and silver; the menus keep the desktop's face. It adds
    // nothing: its files keep the plain names.
    {Skin::Main, "", QT_TRANSLATE_NOOP("Looks", "Основной"), "skinMain",
     SkinColours{.window = {0, 48, 0},
                 .menuColumn = {0, 128, 0},
                 .counterText = {0, 255, 0},
                 .counterShadow = {48, 48, 144},
                 .systemMenuFace = true,
                 .menuFace = {},
                 .menuText = {},
                 .menuHighlight = {},
                 .titleInk = {150, 255, 130},
                 .titleShadow = {0, 20, 0},
                 .captionInk = {200, 240, 190},
                 .captionShadow = {0, 0, 0},
                 .nameplateInk = {150, 255, 130},
                 .nameplateShadow = {0, 16, 0},
                 .labelInk = {10, 40, 10},
                 .labelShadow = {236, 246, 234}}},
    // Blue-black graphite with amber names, dim enough for a dark room.
    {Skin::Night, "_night", QT_TRANSLATE_NOOP("Looks", "Ночной"), "skinNight",
     SkinColours{.window = {8, 12, 22},
                 .menuColumn = {18, 40, 72},
                 .counterText = {255, 196, 64},
                 .counterShadow = {70, 30, 0},
                 .systemMenuFace = false,
                 .menuFace = {28, 32, 44},
                 .menuText = {214, 222, 236},
                 .menuHighlight = {52, 84, 150},
                 .titleInk = {255, 200, 90},
                 .titleShadow = {0, 0, 0},
                 .captionInk = {196, 210, 240},
                 .captionShadow = {0, 0, 0},
                 .nameplateInk = {255, 200, 90},
                 .nameplateShadow = {0, 0, 0},
                 .labelInk = {226, 232, 248},
                 .labelShadow = {0, 0, 0}}},
}};

namespace detail {
// The names of a table's rows, in table order.
template <typename Id, typename Row, std::size_t N>
constexpr std::array<Id, N> Ids(const std::array<Row, N>& table, Id Row::*id) {
    std::array<Id, N> ids{};
    for (std::size_t i = 0; i < N; ++i) ids[i] = table[i].*id;
    return ids;
}
// Each row stands at its own number, the first adds no suffix (its files keep
// the plain names) and no two rows share a suffix (they would share files).
template <typename Row, std::size_t N, typename Id>
constexpr bool WellFormed(const std::array<Row, N>& table, Id Row::*id) {
    if (N == 0 || !table[0].suffix.empty()) return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(table[i].*id) != i) return false;
        for (std::size_t j = i + 1; j < N; ++j) {
            if (table[i].suffix == table[j].suffix) return false;
        }
    }
    return true;
}
}  // namespace detail

static_assert(detail::WellFormed(kBallLookTable, &BallLookEntry::look),
              "kBallLookTable: rows in the order of BallLook, the first without a suffix, suffixes distinct");
static_assert(detail::WellFormed(kSkinTable, &SkinEntry::skin),
              "kSkinTable: rows in the order of Skin, the first without a suffix, suffixes distinct");

// Every look and skin, in table order.
inline constexpr std::array<BallLook, kBallLookTable.size()> kBallLooks =
    detail::Ids(kBallLookTable, &BallLookEntry::look);
inline constexpr std::array<Skin, kSkinTable.size()> kSkins = detail::Ids(kSkinTable, &SkinEntry::skin);

constexpr const BallLookEntry& Entry(BallLook look) { return kBallLookTable[static_cast<std::size_t>(look)]; }
constexpr const SkinEntry& Entry(Skin skin) { return kSkinTable[static_cast<std::size_t>(skin)]; }

constexpr std::string_view LookSuffix(BallLook look) { return Entry(look).suffix; }
constexpr std::string_view SkinSuffix(Skin skin) { return Entry(skin).suffix; }
constexpr SkinColours ColoursOf(Skin skin) { return Entry(skin).colours; }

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

}  // namespace pelm
