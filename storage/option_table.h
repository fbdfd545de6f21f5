// Every option of the game, declared once: where options.ini keeps it, what
// kind of value it holds, its default and its range, and how the settings
// dialog and the options menu show it. Reading and writing (option_store.h),
// the settings dialog and the menu's switches all follow this table.
//
// A new option is one row here (its label gets its English in
// ui/translations/pelm-balls_en.ts) plus the code that uses its value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "assets/looks.h"

// The labels are marked for lupdate, which reads this file with the window's
// sources; the window translates them in the settings dialog's context. Qt
// defines the macro the same way.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace pelm {

enum class Option {
    Sound,
    EffectsVolume,
    Music,
    MusicVolume,
    PauseOnFocusLoss,
    BallLook,
    Skin,
    Language,
    StartLevel,
    LandingGuide,
    Zoom,
};

enum class OptionKind {
    Switch,  // on or off, stored "1" / "0"; any number but 0 reads as on, no number as the default
    Number,  // a whole number, brought into low..high when read or set; no number reads as the default
    Choice,  // one of the items low..high, stored as its number or, with words, as its word;
             // anything else reads as the default
    Text,    // any one line of text
};

// How the settings dialog shows an option (in the order of the table).
enum class OptionShows {
    Nowhere,
    CheckBox,  // a box ticked while on, captioned with the label
    Slider,    // over the range, the label before it
    ComboBox,  // the items (a number: each of low..high), the label before it
};

// When a change takes effect.
enum class OptionApplies {
    AtOnce,
    // At the next start: the running game keeps what it read, and the dialog
    // shows what the file holds and says so under its box.
    NextStart,
};

struct OptionRow {
    Option option;
    std::string_view section;
    std::string_view key;
    OptionKind kind;
    int32_t fallback = 0;  // the default: a switch 1 (on) or 0, a number, a choice's item
    int32_t low = 0;       // a number's range or a choice's items, both ends in
    int32_t high = 0;
    std::span<const std::string_view> words{};  // a choice stored as words: item i is words[i]
    std::string_view textFallback{};            // the default of a text
    OptionApplies applies = OptionApplies::AtOnce;

    // The settings dialog.
    OptionShows shows = OptionShows::Nowhere;
    const char* widget = nullptr;       // the object name of its box
    const char* label = nullptr;        // Russian, translated in the "pelm::SettingsDialog" context
    const char* description = nullptr;  // said by screen readers; a NextStart option shows it under its box
    const char* noteWidget = nullptr;   // the object name of that note
    // A combo box's items, translated as the label is (a text the .ts does
    // not list stays as written); none: the dialog's own list (ball looks, skins).
    std::span<const char* const> items{};
    std::optional<Option> usableWhile{};  // a switch that must be on for this box to be usable

    // Also a ticked item of the options menu, the same switch.
    bool menuSwitch = false;
};

namespace option_rows {

inline constexpr std::string_view kSection = "options";
inline constexpr int32_t kFullVolume = 128;  // SDL_mixer's MIX_MAX_VOLUME
// The language's choices: the desktop's, then the languages the game
// speaks, which the settings dialog finds among its translations and shows
// each under its own name.
inline constexpr std::array<const char*, 1> kLanguageItems{
    QT_TRANSLATE_NOOP("pelm::SettingsDialog", "Как в системе")};
// The window's zoom, stored as its percent (assets/zooms.h lists the same).
inline constexpr std::array<std::string_view, 4> kZoomWords{"100", "150", "200", "300"};
inline constexpr std::array<const char*, 4> kZoomItems{"100 %", "150 %", "200 %", "300 %"};
inline constexpr const char* kVolumeRange =
    QT_TRANSLATE_NOOP("pelm::SettingsDialog", "от 0 (тихо) до 128 (полная громкость)");

}  // namespace option_rows

// In the order the settings dialog shows them.
inline constexpr std::array kOptionTable{
    OptionRow{.option = Option::Sound,
              .section = option_rows::kSection,
              .key = "sound",
              .kind = OptionKind::Switch,
              .fallback = 1,
              .shows = OptionShows::CheckBox,
              .widget = "SoundCheck",
              .label = QT_TRANSLATE_NOOP("pelm::SettingsDialog", "Звук"),
              .description = QT_TRANSLATE_NOOP("pelm::SettingsDialog", "Звуки игры: ряды, бомбы, падение шариков"),
              .menuSwitch = true},
    OptionRow{.option = Option::EffectsVolume,
              .section = option_rows::kSection,
              .key = "effectsvolume",
              .kind = OptionKind::Number,
              .fallback = option_rows::kFullVolume,
              .low = 0,
              .high = option_rows::kFullVolume,
              .shows = OptionShows::Slider,
              .widget = "EffectsVolume",
              .label = QT_TRANSLATE_NOOP("pelm::SettingsDialog", "Громкость звуков"),
              .description = option_rows::kVolumeRange,
              .usableWhile = Option::Sound},
    OptionRow{.option = Option::Music,
              .section = option_rows::kSection,
              .key = "music",
              .kind = OptionKind::Switch,
              .fallback = 1,
              .shows = OptionShows::CheckBox,
              .widget = "MusicCheck",
              .label = QT_TRANSLATE_NOOP("pelm::SettingsDialog", "Музыка"),
              .description = QT_TRANSLATE_NOOP("pelm::SettingsDialog", "Музыка из папки Music"),
              .menuSwitch = true},
    OptionRow{.option = Option::MusicVolume,
              .section = option_rows::kSection,
              .key = "musicvolume",
              .kind = OptionKind::Number,
              .fallback = option_rows::kFullVolume,
              .low = 0,
              .high = option_rows::kFullVolume,
              .shows = OptionShows::Slider,
              .widget = "MusicVolume",
              .label = QT_TRANSLATE_NOOP("pelm::SettingsDialog", "Громкость музыки"),
              .description = option_rows::kVolumeRange,
              .usableWhile = Option::Music},
    OptionRow{
        .option = Option::PauseOnFocusLoss,
        .section = option_rows::kSection,
        .key = "pauseonfocusloss",
        .kind = OptionKind::Switch,
        .fallback = 0,
        .shows = OptionShows::CheckBox,
        .widget = "PauseOnFocusLoss",
        .label = QT_TRANSLATE_NOOP("pelm::SettingsDialog", "Пауза, когда окно неактивно"),
        .description = QT_TRANSLATE_NOOP("pelm::SettingsDialog", "Игра встаёт на паузу, когда окно теряет фокус")},
    // The ball look and the skin as numbers from 0 (0: "Первый", "Основной").
    OptionRow{.option = Option::BallLook,
              .section = option_rows::kSection,
              .key = "balls",
              .kind = OptionKind::Choice,
              .fallback = 0,
              .low = 0,
              .high = static_cast<int32_t>(kBallLooks.size()) - 1,
              .shows = OptionShows::ComboBox,
              .widget = "BallLookChoice",
              .label = QT_TRANSLATE_NOOP("pelm::SettingsDialog", "Вид шариков")},
    OptionRow{.option = Option::Skin,
              .section = option_rows::kSection,
              .key = "skin",
              .kind = OptionKind::Choice,
              .fallback = 0,
              .low = 0,
              .high = static_cast<int32_t>(kSkins.size()) - 1,
              .shows = OptionShows::ComboBox,
              .widget = "SkinChoice",
              .label = QT_TRANSLATE_NOOP("pelm::SettingsDialog", "Скин")},
    // The level a new game starts at (game/lifecycle.h: FirstStartLevel ..
    // LastStartLevel); the game in play keeps its own.
    OptionRow{.option = Option::StartLevel,
              .section = option_rows::kSection,
              .key = "startlevel",
              .kind = OptionKind::Number,
              .fallback = 1,
              .low = 1,
              .high = 10,
              .shows = OptionShows::ComboBox,
              .widget = "StartLevelChoice",
              .label = QT_TRANSLATE_NOOP("pelm::SettingsDialog", "Начальный уровень"),
              .description = QT_TRANSLATE_NOOP("pelm::SettingsDialog", "С какого уровня начинается новая игра")},
    OptionRow{.option = Option::LandingGuide,
              .section = option_rows::kSection,
              .key = "landingguide",
              .kind = OptionKind::Switch,
              .fallback = 0,
              .shows = OptionShows::CheckBox,
              .widget = "LandingGuideCheck",
              .label = QT_TRANSLATE_NOOP("pelm::SettingsDialog", "Показывать, куда упадёт"),
              .description = QT_TRANSLATE_NOOP("pelm::SettingsDialog",
                                               "Клетки, где остановится падающий столбик, обведены его цветами")},
    // The window's size; a zoom larger than the screen holds shows as the
    // largest it holds (the file keeps the player's choice).
    OptionRow{.option = Option::Zoom,
              .section = option_rows::kSection,
              .key = "zoom",
              .kind = OptionKind::Choice,
              .fallback = 0,
              .low = 0,
              .high = static_cast<int32_t>(option_rows::kZoomWords.size()) - 1,
              .words = option_rows::kZoomWords,
              .shows = OptionShows::ComboBox,
              .widget = "ZoomChoice",
              .label = QT_TRANSLATE_NOOP("pelm::SettingsDialog", "Масштаб"),
              .description = QT_TRANSLATE_NOOP("pelm::SettingsDialog",
                                               "Размер окна; Ctrl+= и Ctrl+- меняют его, Ctrl+0 возвращает 100 %"),
              .items = option_rows::kZoomItems},
    // The language of the game's words by its code ("ru", "en", "uk"); ""
    // (or a language the game does not speak): the desktop's. Read once at
    // start-up, before any text is made (ui/window/language.h).
    OptionRow{.option = Option::Language,
              .section = option_rows::kSection,
              .key = "language",
              .kind = OptionKind::Text,
              .applies = OptionApplies::NextStart,
              .shows = OptionShows::ComboBox,
              .widget = "LanguageChoice",
              .label = QT_TRANSLATE_NOOP("pelm::SettingsDialog", "Язык"),
              .description = QT_TRANSLATE_NOOP("pelm::SettingsDialog", "Язык сменится при следующем запуске игры"),
              .noteWidget = "LanguageNote",
              .items = option_rows::kLanguageItems},
};

// The row of `option`.
const OptionRow& RowOf(Option option);

}  // namespace pelm
