#include "ui/window/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include "storage/profile_file.h"
#include "storage/option_store.h"

namespace pelm {
namespace {

Language current = Language::Russian;

// The one translator of the game's words; it lives as long as the program.
QTranslator& Translator() {
    static QTranslator translator;
    return translator;
}

// Qt's own words in its dialogs and buttons ("Close", "Look in", ...), from
// the translations Qt installs beside itself.
QTranslator& QtTranslator() {
    static QTranslator translator;
    return translator;
}

QLocale LocaleOf(Language language) {
    return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(QLocale::Russian, QLocale::Russia);
}

}  // namespace

bool LoadQtWords(Language language) {
    QCoreApplication::removeTranslator(&QtTranslator());
    return QtTranslator().load(LocaleOf(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&QtTranslator());
}

Language LanguageForLocale(const QStringList& uiLanguages) {
    if (uiLanguages.isEmpty()) return Language::Russian;
    const QString first = uiLanguages.front().trimmed();
    // "ru", "ru-RU", "ru_RU.UTF-8": the language is what comes before the first separator.
    const QString code = first.section(QRegularExpression(QStringLiteral("[-_.@]")), 0, 0).toLower();
    if (code.isEmpty() || code == QLatin1String("c") || code == QLatin1String("posix") || code == QLatin1String("ru"))
        return Language::Russian;
    return Language::English;
}

// The option's items: the desktop's language, then kLanguages in order.
std::optional<Language> ReadLanguageChoice(const std::string& optionsPath) {
    int32_t item = 0;
    try {
        item = std::get<int32_t>(ReadOption(ProfileFile(optionsPath), RowOf(Option::Language)));
    } catch (...) {
    }
    if (item <= 0) return std::nullopt;
    return kLanguages.at(static_cast<size_t>(item - 1));
}

void WriteLanguageChoice(const std::string& optionsPath, std::optional<Language> language) {
    ProfileFile file(optionsPath);
    WriteOption(file, RowOf(Option::Language), language ? 1 + static_cast<int32_t>(*language) : 0);
}

Language ChooseLanguage(const std::string& optionsPath) {
    if (const std::optional<Language> stored = ReadLanguageChoice(optionsPath)) return *stored;
    const QLocale system = QLocale::system();
    // A C locale names no language, even when LANGUAGE lists some: Qt hands
    // those on as the desktop's languages, where gettext would leave them unread.
    if (system.language() == QLocale::C) return Language::Russian;
    return LanguageForLocale(system.uiLanguages());
}

bool UseLanguage(Language language) {
    // Without Qt's file its dialogs keep their English; the game goes on.
    LoadQtWords(language);
    QCoreApplication::removeTranslator(&Translator());
    current = Language::Russian;
    if (language == Language::Russian) return true;
    if (!Translator().load(QStringLiteral(":/i18n/pelm-balls_en.qm")) ||
        !QCoreApplication::installTranslator(&Translator()))
        return false;
    current = language;
    return true;
}

Language CurrentLanguage() { return current; }

}  // namespace pelm
