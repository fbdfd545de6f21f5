// The language of the game's words. Russian is the language every text is
// written in and the default; every other is a translation embedded in the
// program (ui/translations/pelm-balls_<code>.ts, built into
// ":/i18n/pelm-balls_<code>.qm"), so the languages the game speaks are
// Russian and the translations it carries, found at run time. The language is
// chosen once, at start-up, before any window text is made: the one stored
// in options.ini when there is one, else the desktop's.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace pelm {

// A language by its code, the name of its translation and its word in
// options.ini: "ru", "en", "uk".
class Language {
public:
    Language() = default;  // Russian
    explicit Language(QString code) : code_(std::move(code)) {}
    const QString& Code() const { return code_; }
    bool operator==(const Language& other) const = default;

    static const Language Russian;  // the texts as written
    static const Language English;  // for a desktop whose language the game does not carry

private:
    QString code_ = QStringLiteral("ru");
};

inline const Language Language::Russian{QStringLiteral("ru")};
inline const Language Language::English{QStringLiteral("en")};

// Test names and failures show the code.
inline void PrintTo(const Language& language, std::ostream* out) { *out << language.Code().toStdString(); }

// The languages the game speaks: Russian, then each embedded translation in
// the order of their codes.
QList<Language> AvailableLanguages();
// A language's name in its own words ("Русский", "English", "Українська"), as
// its translation gives it: for the settings, whatever the game speaks.
QString OwnName(const Language& language);

// The desktop's languages, most wanted first (QLocale::uiLanguages()): the
// first one's language when the game speaks it (one of `present`), Russian
// when it names no language ("C", "POSIX", none), English for any other.
Language LanguageForLocale(const QStringList& uiLanguages, const QList<Language>& present = AvailableLanguages());

// The choice kept in options.ini (Option::Language), as its code: "ru", "en".
// Nothing when it is missing, a language the game does not speak, or the file
// cannot be read: the desktop's language counts then.
std::optional<Language> ReadLanguageChoice(const std::string& optionsPath);
// For the settings: stores `language`, or with nothing the desktop's language
// from then on. Takes effect at the next start. Throws WriteError when the
// file cannot be written.
void WriteLanguageChoice(const std::string& optionsPath, const std::optional<Language>& language);

// The stored choice, else the desktop's language (QLocale::system()).
Language ChooseLanguage(const std::string& optionsPath);

// Installs `language`'s translation into the application (Russian needs
// none) and makes it CurrentLanguage(), with Qt's own words for the language
// (LoadQtWords). Needs the QApplication. Returns false when the game's
// translation cannot be loaded; the game then stays in Russian.
bool UseLanguage(const Language& language);
// Installs Qt's translation of its own dialogs and buttons for `language`
// (qtbase_ru.qm, qtbase_uk.qm from Qt's translations folder). False when there
// is none; Qt's dialogs then speak English.
bool LoadQtWords(const Language& language);

// The language in use: Russian until UseLanguage chose another.
Language CurrentLanguage();

// The embedded translation of `language` (":/i18n/pelm-balls_en.qm").
QString TranslationFile(const Language& language);

}  // namespace pelm
