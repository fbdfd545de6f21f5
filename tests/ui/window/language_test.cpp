// Which language the game speaks: the desktop's first language, or the choice
// kept in options.ini.
#include "ui/window/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "storage/profile_file.h"
#include "storage/option_table.h"

namespace pelm {
namespace {

const Language kUkrainian(QStringLiteral("uk"));

TEST(Language, TheDesktopsFirstLanguageDecides) {
    const struct {
        QStringList uiLanguages;
        Language language;
    } cases[] = {
        {{"ru-RU"}, Language::Russian},
        {{"ru"}, Language::Russian},
        {{"ru_RU.UTF-8"}, Language::Russian},
        {{"RU-ru"}, Language::Russian},
        {{"ru-UA", "uk-UA"}, Language::Russian},
        {{"en-US"}, Language::English},
        {{"en-GB", "ru-RU"}, Language::English},
        {{"de-DE", "ru-RU"}, Language::English},
        {{"de-DE", "uk-UA"}, Language::English},
        {{"uk-UA"}, kUkrainian},
        {{"uk"}, kUkrainian},
        {{"uk_UA.UTF-8"}, kUkrainian},
        {{"UK-ua", "ru-RU"}, kUkrainian},
        {{"uk-UA", "en-US"}, kUkrainian},
        {{"rue"}, Language::English},  // Rusyn is neither Russian nor Ukrainian
        {{"ukr"}, Language::English},
        // no language named
        {{"C"}, Language::Russian},
        {{"POSIX"}, Language::Russian},
        {{"C.UTF-8"}, Language::Russian},
        {{}, Language::Russian},
        {{""}, Language::Russian},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageForLocale(c.uiLanguages), c.language) << c.uiLanguages.join(',').toStdString();
    }
}

// The rule takes the languages present from the translations found: a
// desktop in a language the game carries no translation for gets English.
TEST(Language, ADesktopLanguageWithoutATranslationGetsEnglish) {
    const QList<Language> russianAndEnglish{Language::Russian, Language::English};
    EXPECT_EQ(LanguageForLocale({QStringLiteral("uk-UA")}, russianAndEnglish), Language::English);
    EXPECT_EQ(LanguageForLocale({QStringLiteral("ru-UA")}, russianAndEnglish), Language::Russian);
    const QList<Language> withGerman{Language::Russian, Language::English, Language(QStringLiteral("de"))};
    EXPECT_EQ(LanguageForLocale({QStringLiteral("de_AT.UTF-8")}, withGerman), Language(QStringLiteral("de")));
}

// The languages are Russian and every translation built into the program,
// each with its own name from its own translation.
TEST(Language, TheLanguagesAreTheTranslationsPresent) {
    const QList<Language> languages = AvailableLanguages();
    ASSERT_EQ(languages, (QList<Language>{Language::Russian, Language::English, kUkrainian}));
    QStringList names;
    for (const Language& language : languages) names << OwnName(language);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Русский"), QStringLiteral("English"), QStringLiteral("Українська")}));
    // the list follows the embedded files, one a language
    QStringList files = QDir(QStringLiteral(":/i18n")).entryList(QDir::Files);
    EXPECT_EQ(files.size(), languages.size() - 1) << files.join(' ').toStdString();
    for (const Language& language : languages)
        EXPECT_EQ(QFile::exists(TranslationFile(language)), language != Language::Russian) << language.Code().toStdString();
}

TEST(Language, TheChoiceIsKeptAsAWordInOptionsIni) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string options = dir.filePath(QStringLiteral("options.ini")).toStdString();
    EXPECT_EQ(ReadLanguageChoice(options), std::nullopt);  // no file
    const OptionRow& key = RowOf(Option::Language);
    const struct {
        std::optional<Language> choice;
        const char* word;
    } writes[] = {{Language::English, "en"}, {kUkrainian, "uk"}, {Language::Russian, "ru"}, {std::nullopt, ""}};
    for (const auto& w : writes) {
        WriteLanguageChoice(options, w.choice);
        EXPECT_EQ(ProfileFile(options).ReadString(key.section, key.key, "?"), w.word);
        EXPECT_EQ(ReadLanguageChoice(options), w.choice) << w.word;
    }
    // A word the game does not know, or a hand-edited case, is no choice.
    for (const char* word : {"fr", "EN", "english", " 1", "1", "uk_UA"}) {
        ProfileFile(options).WriteString(key.section, key.key, word);
        EXPECT_EQ(ReadLanguageChoice(options), std::nullopt) << word;
    }
    // The other options stay beside it.
    ProfileFile(options).WriteBool("options", "music", false);
    WriteLanguageChoice(options, Language::English);
    EXPECT_FALSE(ProfileFile(options).ReadBool("options", "music", true));
}

// The translation is embedded: English loads from the program itself, and
// going back to Russian gives the texts as written.
TEST(Language, EnglishIsEmbeddedAndRussianIsTheSource) {
    ASSERT_TRUE(UseLanguage(Language::English));
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Нет сохранённой игры"), QStringLiteral("No saved game"));
    ASSERT_TRUE(UseLanguage(kUkrainian));
    EXPECT_EQ(CurrentLanguage(), kUkrainian);
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Нет сохранённой игры"), QStringLiteral("Немає збереженої гри"));
    ASSERT_TRUE(UseLanguage(Language::Russian));
    EXPECT_EQ(CurrentLanguage(), Language::Russian);
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Нет сохранённой игры"), QStringLiteral("Нет сохранённой игры"));
    // a language without its translation is refused, and the game stays in Russian
    EXPECT_FALSE(UseLanguage(Language(QStringLiteral("xx"))));
    EXPECT_EQ(CurrentLanguage(), Language::Russian);
}

// Qt's own buttons and file dialog speak the game's language: Russian from
// Qt's translation, English as Qt writes it.
TEST(Language, QtsOwnDialogsSpeakTheGamesLanguage) {
    const QString qtWords = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm");
    if (!QFile::exists(qtWords))
        GTEST_SKIP() << "Qt's Russian is not installed (" << qtWords.toStdString() << "): scripts/setup.sh installs it";
    const struct {
        Language language;
        const char* close;
        const char* lookIn;
        const char* fileName;
    } cases[] = {
        {Language::Russian, "Закрыть", "Перейти к:", "&Имя файла:"},
        {Language::English, "Close", "Look in:", "File &name:"},
        {kUkrainian, "Закрити", "Перегляд в:", "&Ім'я файлу:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.close);
        ASSERT_TRUE(UseLanguage(c.language));
        QDialogButtonBox buttons(QDialogButtonBox::Close);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Close)->text(), QString::fromUtf8(c.close));
        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        auto* lookIn = files.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        auto* fileName = files.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
        ASSERT_TRUE(lookIn && fileName);
        EXPECT_EQ(lookIn->text(), QString::fromUtf8(c.lookIn));
        EXPECT_EQ(fileName->text(), QString::fromUtf8(c.fileName));
    }
    ASSERT_TRUE(UseLanguage(Language::Russian));
}

}  // namespace

}  // namespace pelm
