// The language of the game's words. Russian is the language every text is
// written in and the default; English comes from the translation embedded in
// the program (ui/translations/). The language is chosen once, at start-up,
// before any window text is made: the one stored in options.ini when there is
// one, else the desktop's.
#pragma once

#include <QStringList>

#include <optional>
#include <string>

#include "assets/looks.h"

namespace pelm {

// The desktop's languages, most wanted first (QLocale::uiLanguages()): Russian
// when the first is Russian or names no language ("C", "POSIX", none),
// English for any other.
Language LanguageForLocale(const QStringList& uiLanguages);

// The choice kept in options.ini (Option::Language): "ru" or "en".
// Nothing when it is missing, another word, or the file cannot be read: the
// desktop's language counts then.
std::optional<Language> ReadLanguageChoice(const std::string& optionsPath);
// For the settings: stores `language`, or with nothing the desktop's language
// from then on. Takes effect at the next start. Throws WriteError when the
// file cannot be written.
void WriteLanguageChoice(const std::string& optionsPath, std::optional<Language> language);

// The stored choice, else the desktop's language (QLocale::system()).
Language ChooseLanguage(const std::string& optionsPath);

// Installs `language`'s translation into the application (Russian needs
// none) and makes it CurrentLanguage(), with Qt's own words for the language
// (LoadQtWords). Needs the QApplication. Returns false when the game's
// translation cannot be loaded; the game then stays in Russian.
bool UseLanguage(Language language);
// Installs Qt's translation of its own dialogs and buttons for `language`
// (qtbase_ru.qm from Qt's translations folder). False when there is none;
// Qt's dialogs then speak English.
bool LoadQtWords(Language language);

// The language in use: Russian until UseLanguage chose another.
Language CurrentLanguage();

}  // namespace pelm
