#include "ui/window/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include "storage/option_store.h"
#include "storage/profile_file.h"

namespace pelm {
namespace {

Language current;  // Russian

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

constexpr const char* kLanguageContext = "Language";
// The name of the language in its own words: Russian as written here, and in
// each translation the name of that translation's language.
struct Text {
    const char* source;
    const char* comment;
};
constexpr Text kOwnName =
    QT_TRANSLATE_NOOP3("Language", "Русский", "the name of the language of this translation, in that language");

}  // namespace

QString TranslationFile(const Language& language) {
    return QStringLiteral(":/i18n/pelm-balls_%1.qm").arg(language.Code());
}

QList<Language> AvailableLanguages() {
    QList<Language> languages{Language::Russian};
    static const QRegularExpression name(QStringLiteral("^pelm-balls_(.+)\\.qm$"));
    QStringList files = QDir(QStringLiteral(":/i18n")).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QRegularExpressionMatch match = name.match(file);
        if (match.hasMatch() && match.captured(1) != Language::Russian.Code()) languages << Language(match.captured(1));
    }
    return languages;
}

QString OwnName(const Language& language) {
    if (language == Language::Russian) return QString::fromUtf8(kOwnName.source);
    QTranslator translator;
    const QString name = translator.load(TranslationFile(language))
                             ? translator.translate(kLanguageContext, kOwnName.source, kOwnName.comment)
                             : QString();
    return name.isEmpty() ? language.Code() : name;
}

bool LoadQtWords(const Language& language) {
    QCoreApplication::removeTranslator(&QtTranslator());
    // Russian and English as spoken in Russia and the United States; any other by its code alone.
    const QLocale locale = language == Language::Russian   ? QLocale(QLocale::Russian, QLocale::Russia)
                           : language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                           : QLocale(language.Code());
    return QtTranslator().load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&QtTranslator());
}

Language LanguageForLocale(const QStringList& uiLanguages, const QList<Language>& present) {
    if (uiLanguages.isEmpty()) return Language::Russian;
    const QString first = uiLanguages.front().trimmed();
    // "uk", "uk-UA", "uk_UA.UTF-8": the language is what comes before the first separator.
    const QString code = first.section(QRegularExpression(QStringLiteral("[-_.@]")), 0, 0).toLower();
    if (code.isEmpty() || code == QLatin1String("c") || code == QLatin1String("posix")) return Language::Russian;
    if (present.contains(Language(code))) return Language(code);
    return Language::English;
}

std::optional<Language> ReadLanguageChoice(const std::string& optionsPath) {
    std::string word;
    try {
        word = std::get<std::string>(ReadOption(ProfileFile(optionsPath), RowOf(Option::Language)));
    } catch (...) {
    }
    const Language stored(QString::fromStdString(word));
    if (word.empty() || !AvailableLanguages().contains(stored)) return std::nullopt;
    return stored;
}

void WriteLanguageChoice(const std::string& optionsPath, const std::optional<Language>& language) {
    ProfileFile file(optionsPath);
    WriteOption(file, RowOf(Option::Language), language ? language->Code().toStdString() : std::string());
}

Language ChooseLanguage(const std::string& optionsPath) {
    if (const std::optional<Language> stored = ReadLanguageChoice(optionsPath)) return *stored;
    const QLocale system = QLocale::system();
    // A C locale names no language, even when LANGUAGE lists some: Qt hands
    // those on as the desktop's languages, where gettext would leave them unread.
    if (system.language() == QLocale::C) return Language::Russian;
    return LanguageForLocale(system.uiLanguages());
}

bool UseLanguage(const Language& language) {
    // Without Qt's file its dialogs keep their English; the game goes on.
    LoadQtWords(language);
    QCoreApplication::removeTranslator(&Translator());
    current = Language::Russian;
    if (language == Language::Russian) return true;
    if (!Translator().load(TranslationFile(language)) || !QCoreApplication::installTranslator(&Translator()))
        return false;
    current = language;
    return true;
}

Language CurrentLanguage() { return current; }

}  // namespace pelm
