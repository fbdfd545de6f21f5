// The one list of the window's chrome pictures and menu icons. Each picture is
// known everywhere below the window by its role ("close_button"): the
// generator writes generated/pictures/<role>.jpg, the build embeds it as
// ":/pictures/<role>.jpg" (the generator lists what it writes for the build)
// and the window asks for it by ChromePicture. The window's own element
// that shows it is named beside it by its object name.
// Plain C++: the generator reads it without the game.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace pelm {

// The values index kChromePictures, so they must run from 0 without gaps: TitleBadge is 0 and
// MenuWebsite 32. A new picture needs its entry at the same position in the table. MenuWebsite has
// to stay last, or the count check at the end of the file has to name the new last one, because
// that check sees nothing that follows the enumerator it names.
enum class ChromePicture {
    TitleBadge,
    TitleFiller,
    TitleCaption,
    TitleEnd,
    MinimiseButton,
    CloseButton,
    LeftBorder,
    CounterPlates,
    BallKey,
    PanelFiller,
    PanelRail,
    NextFigure,
    PanelFoot,
    BottomLeftEnd,
    BottomFiller,
    BottomNameplate,
    GameButton,
    LampGreen,
    LampRed,
    PauseButton,
    OptionsButton,
    HelpButton,
    MenuNewGame,
    MenuOpen,
    MenuSave,
    MenuSaveAs,
    MenuExit,
    MenuSound,
    MenuMusic,
    MenuRecords,
    MenuContents,
    MenuAbout,
    MenuWebsite,
};

// Window pieces sit on the metal bars and the side panel; menu icons sit in
// the menus' green icon column.
enum class ChromeKind { WindowPiece, MenuIcon };

// One row of the table, usable at compile time. The table's string views point at literals, so a
// row owns no text and is cheap to copy.
struct ChromePictureEntry {
    // Repeats the row's own index so that InEnumOrder can notice a row put in the wrong place.
    ChromePicture picture;
    std::string_view role;    // file and resource name
    // May hold several names in one string, parted by a comma and a space, as title_filler does;
    // code that looks up an element has to split it first.
    std::string_view widget;  // the window's element(s) that show it; none for the lamps the game button takes
    // Rows 0 to 21 are window pieces and rows 22 to 32 menu icons, but the checks below do not
    // cover this, so test the field and not the position.
    ChromeKind kind;
    // For a stretched picture this is the size before stretching: panel_filler is 154 by 5.
    // game_button and the two lamps share 35 by 36, so one can take another's place without a
    // change of size.
    int width;
    int height;
    std::string_view about;
};

// One entry a picture, in the order of ChromePicture.
inline constexpr std::array<ChromePictureEntry, 33> kChromePictures{{
    {ChromePicture::TitleBadge, "title_badge", "badge", ChromeKind::WindowPiece, 31, 22,
     "left end of the title bar: a small green ball as the game's badge"},
    {ChromePicture::TitleFiller, "title_filler", "titleFillerLeft, titleFillerRight", ChromeKind::WindowPiece, 100, 22,
     "plain metal stretched on both sides of the caption; drags the window"},
    {ChromePicture::TitleCaption, "title_caption", "caption", ChromeKind::WindowPiece, 54, 22,
     "the plate with the game's name in the middle of the title bar; drags the window"},
    {ChromePicture::TitleEnd, "title_end", "titleEnd", ChromeKind::WindowPiece, 10, 23,
     "grooved metal block before the minimise and close buttons"},
    {ChromePicture::MinimiseButton, "minimise_button", "minimiseButton", ChromeKind::WindowPiece, 17, 23,
     "green button that minimises the window"},
    {ChromePicture::CloseButton, "close_button", "closeButton", ChromeKind::WindowPiece, 17, 23,
     "red button that closes the window"},
    {ChromePicture::LeftBorder, "left_border", "leftBorder", ChromeKind::WindowPiece, 18, 20,
     "left border strip, stretched down the playfield"},
    {ChromePicture::CounterPlates, "counter_plates", "counterPlates", ChromeKind::WindowPiece, 154, 164,
     "captions of best score, level, bombs and score beside the black slots the counters fill"},
    {ChromePicture::BallKey, "ball_key", "ballKey", ChromeKind::WindowPiece, 154, 42,
     "the eight balls in a row: a key to the colours and their marks"},
    {ChromePicture::PanelFiller, "panel_filler", "sideFiller", ChromeKind::WindowPiece, 154, 5,
     "side panel grid, stretched to close the gap above the rail"},
    {ChromePicture::PanelRail, "panel_rail", "nextRail", ChromeKind::WindowPiece, 154, 25,
     "riveted metal rail across the side panel"},
    {ChromePicture::NextFigure, "next_figure", "nextFrame", ChromeKind::WindowPiece, 154, 222,
     "the caption \"Следующая фигура\" over the black well of the preview"},
    {ChromePicture::PanelFoot, "panel_foot", "sideFoot", ChromeKind::WindowPiece, 154, 36, "foot of the side panel"},
    {ChromePicture::BottomLeftEnd, "bottom_left_end", "bottomEnd", ChromeKind::WindowPiece, 19, 40,
     "left end of the bottom bar"},
    {ChromePicture::BottomFiller, "bottom_filler", "bottomFiller", ChromeKind::WindowPiece, 4, 40,
     "bottom bar metal, stretched under the buttons; drags the window"},
    {ChromePicture::BottomNameplate, "bottom_nameplate", "nameplate", ChromeKind::WindowPiece, 154, 40,
     "right end of the bottom bar with the plate \"Pelm Balls\""},
    {ChromePicture::GameButton, "game_button", "gameMenuButton", ChromeKind::WindowPiece, 35, 36,
     "the game button as the window opens: \"Игра\" over a green lamp; opens the game menu"},
    {ChromePicture::LampGreen, "lamp_green", "", ChromeKind::WindowPiece, 35, 36,
     "the game button while the game runs"},
    {ChromePicture::LampRed, "lamp_red", "", ChromeKind::WindowPiece, 35, 36,
     "the game button while the game is paused"},
    {ChromePicture::PauseButton, "pause_button", "pauseButton", ChromeKind::WindowPiece, 36, 36,
     "\"Пауза\" over a round key: pauses and resumes"},
    {ChromePicture::OptionsButton, "options_button", "optionsMenuButton", ChromeKind::WindowPiece, 37, 36,
     "\"Опции\" over a gear: opens the options menu"},
    {ChromePicture::HelpButton, "help_button", "helpMenuButton", ChromeKind::WindowPiece, 46, 36,
     "\"Помощь\" over a question mark: opens the help menu"},
    {ChromePicture::MenuNewGame, "menu_new_game", "newGame", ChromeKind::MenuIcon, 16, 16,
     "\"Новая\": a fresh ball with a sparkle"},
    {ChromePicture::MenuOpen, "menu_open", "openGame", ChromeKind::MenuIcon, 16, 16, "\"Открыть...\": an open folder"},
    {ChromePicture::MenuSave, "menu_save", "saveGame", ChromeKind::MenuIcon, 16, 16, "\"Сохранить\": a diskette"},
    {ChromePicture::MenuSaveAs, "menu_save_as", "saveGameAs", ChromeKind::MenuIcon, 16, 16,
     "\"Сохранить как...\": a diskette with a pencil"},
    {ChromePicture::MenuExit, "menu_exit", "exit", ChromeKind::MenuIcon, 16, 16, "\"Выход\": a door with an arrow out"},
    {ChromePicture::MenuSound, "menu_sound", "sound", ChromeKind::MenuIcon, 16, 16, "\"Звук\": a loudspeaker"},
    {ChromePicture::MenuMusic, "menu_music", "music", ChromeKind::MenuIcon, 16, 16, "\"Музыка\": two notes"},
    {ChromePicture::MenuRecords, "menu_records", "records", ChromeKind::MenuIcon, 16, 16, "\"Рекорды...\": a cup"},
    {ChromePicture::MenuContents, "menu_contents", "helpContents", ChromeKind::MenuIcon, 16, 16,
     "\"Содержание\": a book with a question mark"},
    {ChromePicture::MenuAbout, "menu_about", "about", ChromeKind::MenuIcon, 16, 16, "\"О программе...\": a blue \"i\""},
    {ChromePicture::MenuWebsite, "menu_website", "homePage", ChromeKind::MenuIcon, 16, 16,
     "\"Посетить сайт разработчика\": a globe"},
}};

// A plain index instead of a search, right only because the checks below hold the table in enum
// order: CloseButton is 5 and the sixth row is close_button. The reference is to a constant that
// lives as long as the program. The argument must be a named picture, since a number outside 0 to
// 32 has no row.
constexpr const ChromePictureEntry& Entry(ChromePicture picture) {
    return kChromePictures[static_cast<std::size_t>(picture)];
}

namespace detail {
// Runs in the compiler through the static_assert below. It also catches a row left out at the end:
// the array's size is fixed at 33, so the missing row is filled with zeros, its picture reads as
// TitleBadge, and 0 differs from 32.
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kChromePictures.size(); ++i) {
        if (static_cast<std::size_t>(kChromePictures[i].picture) != i) return false;
    }
    return true;
}
// Compares each pair once, 33 * 32 / 2 = 528 comparisons, and the static_assert has them done at
// compile time. Two empty roles would count as equal too.
constexpr bool RolesDistinct() {
    for (std::size_t i = 0; i < kChromePictures.size(); ++i) {
        for (std::size_t j = i + 1; j < kChromePictures.size(); ++j) {
            if (kChromePictures[i].role == kChromePictures[j].role) return false;
        }
    }
    return true;
}
}  // namespace detail
// Entry() depends on this: with two rows swapped it would return the wrong picture's data without
// any other sign.
static_assert(detail::InEnumOrder(), "kChromePictures must list ChromePicture in order");
// Ties the table's length to the enumeration: 32 + 1 = 33. A picture added in the middle without a
// row moves MenuWebsite to 33 and stops the build.
static_assert(static_cast<std::size_t>(ChromePicture::MenuWebsite) + 1 == kChromePictures.size(),
              "every ChromePicture has one entry");
// Two equal roles would make two pictures share one file and one resource name.
static_assert(detail::RolesDistinct(), "each role names one file");

}  // namespace pelm
