// The real window in the language of the locale it is started in. ctest runs
// this program under LANG=en_US.UTF-8, ru_RU.UTF-8, uk_UA.UTF-8, C.UTF-8,
// de_DE.UTF-8 and C with LANGUAGE=de:en, telling it in PELM_EXPECTED_LANGUAGE
// ("en", "ru" or "uk") which language the window must speak.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "assets/pictures.h"
#include "storage/profile_file.h"
#include "storage/records_table.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/records/flat_button.h"
#include "ui/records/records_panel.h"
#include "ui/render/field_painter.h"
#include "ui/render/shadow_label.h"
#include "ui/window/chrome.h"
#include "ui/window/chrome_captions.h"
#include "ui/window/help_window.h"
#include "ui/window/match_dialog.h"
#include "ui/window/match_session.h"
#include "ui/window/match_view.h"
#include "ui/window/language.h"

namespace pelm::test {
namespace {

Language Expected() { return Language(QString::fromLatin1(qgetenv("PELM_EXPECTED_LANGUAGE"))); }
// The words of the expected language among the three written.
QString Said(const char* russian, const char* english, const char* ukrainian) {
    const QString code = Expected().Code();
    return QString::fromUtf8(code == QLatin1String("en") ? english : code == QLatin1String("uk") ? ukrainian : russian);
}
bool English() { return Expected() == Language::English; }

// Each menu item by its name: what it shows in Russian, in English and in
// Ukrainian (the caption, and after a tab the key at its right edge).
const std::map<QString, std::array<const char*, 3>>& MenuCaptions() {
    static const std::map<QString, std::array<const char*, 3>> captions{
        {"newGame", {"Новая\tCtrl+N", "New\tCtrl+N", "Нова\tCtrl+N"}},
        {"openGame", {"Открыть...\tCtrl+O", "Open...\tCtrl+O", "Відкрити...\tCtrl+O"}},
        {"openFile", {"Открыть файл...\tCtrl+Shift+O", "Open file...\tCtrl+Shift+O", "Відкрити файл...\tCtrl+Shift+O"}},
        {"saveGame", {"Сохранить\tCtrl+S", "Save\tCtrl+S", "Зберегти\tCtrl+S"}},
        {"saveGameAs", {"Сохранить как...", "Save as...", "Зберегти як..."}},
        {"watchLastGame", {"Посмотреть последнюю игру", "Watch the last game", "Переглянути останню гру"}},
        {"saveReplayAs", {"Сохранить повтор как...", "Save replay as...", "Зберегти повтор як..."}},
        {"playSameBalls", {"Сыграть те же шарики", "Play the same balls", "Зіграти ті самі кульки"}},
        {"showDemo", {"Показать игру компьютера", "Watch the computer play", "Показати гру комп'ютера"}},
        {"exit", {"Выход\tCtrl+Q", "Exit\tCtrl+Q", "Вихід\tCtrl+Q"}},
        {"settings", {"Настройки...", "Settings...", "Налаштування..."}},
        {"ballLookItem", {"Вид шариков  ", "Ball look  ", "Вигляд кульок  "}},
        {"lookFirst", {"Первый", "First", "Перший"}},
        {"lookSecond", {"Второй", "Second", "Другий"}},
        {"lookThird", {"Третий", "Third", "Третій"}},
        {"skinItem", {"Скин", "Skin", "Скін"}},
        {"skinMain", {"Основной", "Main", "Основний"}},
        {"skinNight", {"Ночной", "Night", "Нічний"}},
        {"sound", {"Звук", "Sound", "Звук"}},
        {"music", {"Музыка", "Music", "Музика"}},
        {"records", {"Рекорды...", "Records...", "Рекорди..."}},
        {"helpContents", {"Содержание\tF1", "Contents\tF1", "Зміст\tF1"}},
        {"about", {"О программе...", "About...", "Про програму..."}},
        {"homePage", {"Посетить сайт разработчика", "Visit the developer's website", "Відвідати сайт розробника"}},
    };
    return captions;
}

// A text left in Russian: in English any Cyrillic letter, in Ukrainian a
// letter Ukrainian does not write (ы, э, ъ, ё).
bool HasCyrillic(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    static const QRegularExpression russianOnly(QStringLiteral("[ЫыЭэЪъЁё]"));
    return text.contains(English() ? cyrillic : russianOnly);
}

// Every text `root` and its children show or give a screen reader, each as
// "where: text" when it holds Russian.
QStringList RussianTextsIn(QWidget* root) {
    QStringList russian;
    const auto check = [&russian](const QObject* where, const QString& what, const QString& text) {
        if (HasCyrillic(text)) russian << where->objectName() + QLatin1Char('.') + what + QStringLiteral(": ") + text;
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        check(widget, QStringLiteral("windowTitle"), widget->windowTitle());
        check(widget, QStringLiteral("toolTip"), widget->toolTip());
        check(widget, QStringLiteral("accessibleName"), widget->accessibleName());
        check(widget, QStringLiteral("accessibleDescription"), widget->accessibleDescription());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            check(label, QStringLiteral("text"), label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            check(button, QStringLiteral("text"), button->text());
        if (const auto* field = qobject_cast<const QLineEdit*>(widget))
            check(field, QStringLiteral("text"), field->text());
        if (const auto* browser = qobject_cast<const QTextBrowser*>(widget))
            check(browser, QStringLiteral("document"), browser->toPlainText());
        if (const auto* menu = qobject_cast<const QMenu*>(widget)) check(menu, QStringLiteral("title"), menu->title());
        if (const auto* box = qobject_cast<const QGroupBox*>(widget)) check(box, QStringLiteral("title"), box->title());
        // (the settings' list of languages names each in its own words, Russian as "Русский")
        if (const auto* combo = qobject_cast<const QComboBox*>(widget);
            combo != nullptr && combo->objectName() != QStringLiteral("LanguageChoice"))
            for (int i = 0; i < combo->count(); ++i) check(combo, QStringLiteral("item"), combo->itemText(i));
        // the counters and the records table draw their own text (no Q_OBJECT: no qobject_cast)
        if (const auto* label = dynamic_cast<const ShadowLabel*>(widget))
            check(label, QStringLiteral("text"), label->text());
    }
    for (QAction* action : root->findChildren<QAction*>()) check(action, QStringLiteral("text"), action->text());
    return russian;
}

class LanguageWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // No choice stored: the locale decides, as on a first start.
        language_ = ChooseLanguage((Dir() + QStringLiteral("options.ini")).toStdString());
        ASSERT_TRUE(UseLanguage(language_));
    }
    void TearDown() override { UseLanguage(Language::Russian); }
    Language language_;
};

TEST_F(LanguageWindowTest, TheLocaleChoosesTheLanguage) {
    EXPECT_EQ(language_, Expected());
    EXPECT_EQ(CurrentLanguage(), Expected());
}

TEST_F(LanguageWindowTest, MenusSpeakTheLanguage) {
    MainWindow& window = MakeWindow();
    int seen = 0;
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        const QMap<const QAction*, QString> shown = ShownItems(menu);
        for (auto item = shown.begin(); item != shown.end(); ++item) {
            const auto caption = MenuCaptions().find(item.key()->objectName());
            if (caption == MenuCaptions().end()) continue;
            SCOPED_TRACE(item.key()->objectName().toStdString());
            EXPECT_EQ(item.value(), Said(caption->second[0], caption->second[1], caption->second[2]));
            ++seen;
        }
    }
    EXPECT_EQ(seen, static_cast<int>(MenuCaptions().size()));
    EXPECT_EQ(window.windowTitle(), Said("Шарики", "Pelm Balls", "Кульки"));
}

TEST_F(LanguageWindowTest, RecordsPanelSpeaksTheLanguage) {
    MainWindow& window = MakeWindow();
    EXPECT_EQ(window.RecordsScreen().Name()->text(), Said("Ваше имя", "Your name", "Ваше ім'я"));
    if (Expected() == Language::Russian) {
        EXPECT_EQ(window.RecordsScreen().Name()->text().toStdString(), DefaultPlayerName);
    }
    window.OnShowRecords();
    EXPECT_EQ(window.RecordsScreen().Button()->text(),
              Said("Вернуться к игре", "Back to the game", "Повернутися до гри"));
    EXPECT_FALSE(window.RecordsScreen().IsNewGameMode());
    window.OnNameConfirmed();
    window.RecordsScreen().ShowAfterGameOver();
    EXPECT_EQ(window.RecordsScreen().Button()->text(), Said("Новая игра", "New game", "Нова гра"));
    EXPECT_TRUE(window.RecordsScreen().IsNewGameMode());
}

TEST_F(LanguageWindowTest, MessageSpeaksTheLanguage) {
    MainWindow& window = MakeWindow();
    window.OnOpenGame();
    EXPECT_EQ(messages_.texts, QStringList{Said("Нет сохранённой игры", "No saved game", "Немає збереженої гри")});
    // A file the player named: its name and why, in the language too.
    messages_.texts.clear();
    window.OpenGameFile(QFile::encodeName(dir_.path()).toStdString());
    EXPECT_EQ(messages_.texts, QStringList{Said("Нет сохранённой игры", "No saved game", "Немає збереженої гри") +
                                           QLatin1Char('\n') + dir_.path() + QLatin1Char('\n') +
                                           Said("не обычный файл", "not a regular file", "не звичайний файл")});
}

// The chrome's words: each plate with words on the screen carries them in the
// language, painted over the bare plate; another language paints others.
TEST_F(LanguageWindowTest, ChromeShowsTheLanguagesWords) {
    MainWindow& window = MakeWindow();
    window.show();
    const Language other = English() ? Language::Russian : Language::English;
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::pair<PictureBox*, ChromePicture> boxes[] = {
        {window.Screen().caption, ChromePicture::TitleCaption}, {window.Screen().counterPlates, ChromePicture::CounterPlates},
        {window.Screen().nextFrame, ChromePicture::NextFigure},  {window.Screen().gameMenuButton, ChromePicture::GameButton},
        {window.Screen().pauseButton, ChromePicture::PauseButton}, {window.Screen().optionsMenuButton, ChromePicture::OptionsButton},
        {window.Screen().helpMenuButton, ChromePicture::HelpButton},
    };
    for (const auto& [box, picture] : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QImage plate = LoadPicture(picture).convertToFormat(QImage::Format_RGB32);
        const QImage mine = CaptionedPicture(picture, Skin::Main).convertToFormat(QImage::Format_RGB32);
        ASSERT_TRUE(UseLanguage(other));
        const QImage theirs = CaptionedPicture(picture, Skin::Main).convertToFormat(QImage::Format_RGB32);
        ASSERT_TRUE(UseLanguage(Expected()));
        ASSERT_NE(mine, plate);
        ASSERT_NE(mine, theirs);
        EXPECT_EQ(box->Picture().convertToFormat(QImage::Format_RGB32), mine);
        // the window's pixels where the box sits: its picture, unscaled (the
        // counters and the preview lie over some of it)
        const QRect place(box->mapTo(&window, QPoint(0, 0)), mine.size());
        const QImage onScreen = shot.copy(place);
        int asMine = 0, asTheirs = 0;
        for (int y = 0; y < onScreen.height(); ++y)
            for (int x = 0; x < onScreen.width(); ++x) {
                asMine += onScreen.pixel(x, y) == mine.pixel(x, y);
                asTheirs += onScreen.pixel(x, y) == theirs.pixel(x, y);
            }
        EXPECT_GT(asMine, asTheirs);
        EXPECT_GT(asMine, onScreen.width() * onScreen.height() * 9 / 10);
    }
    // The night skin keeps the language.
    window.SetSkin(Skin::Night);
    EXPECT_EQ(window.Screen().counterPlates->Picture().convertToFormat(QImage::Format_RGB32),
              CaptionedPicture(ChromePicture::CounterPlates, Skin::Night).convertToFormat(QImage::Format_RGB32));
}

// A walk over every text the window shows or names for a screen reader: in
// English or Ukrainian none is left in Russian (a text never put through tr()
// shows here).
TEST_F(LanguageWindowTest, TranslatedWindowLeavesNoRussianText) {
    if (Expected() == Language::Russian) GTEST_SKIP() << "the Russian window is Russian";
    MainWindow& window = MakeWindow();
    window.OnShowRecords();
    const QStringList russian = RussianTextsIn(&window);
    EXPECT_TRUE(russian.isEmpty()) << russian.join(QLatin1Char('\n')).toStdString();
}

// A match and its dialog in the language: no Russian left, the plates and
// the strip's words translated.
TEST_F(LanguageWindowTest, TranslatedMatchLeavesNoRussianText) {
    if (Expected() == Language::Russian) GTEST_SKIP() << "the Russian window is Russian";
    MainWindow& window = MakeWindow();
    window.show();
    MatchSetup setup;
    setup.sides[1].computer = true;
    window.StartMatch(setup);
    window.CurrentMatch()->SetPlayerPaused(true);
    EXPECT_EQ(window.MatchScreen()->Painter(Side::Left)->PlateText(), Said("Пауза", "Pause", "Пауза"));
    EXPECT_EQ(window.MatchScreen()->RoundLabel()->text(), Said("Раунд 1", "Round 1", "Раунд 1"));
    const QStringList russian = RussianTextsIn(&window);
    EXPECT_TRUE(russian.isEmpty()) << russian.join(QLatin1Char('\n')).toStdString();
    MatchDialog dialog({}, &window);
    const QStringList inDialog = RussianTextsIn(&dialog);
    EXPECT_TRUE(inDialog.isEmpty()) << inDialog.join(QLatin1Char('\n')).toStdString();
}

// The windows the menus open: the help page, the about and settings dialogs
// and the "Save as" file dialog, all in English or all in Ukrainian.
TEST_F(LanguageWindowTest, TranslatedDialogsAndHelpLeaveNoRussianText) {
    if (Expected() == Language::Russian) GTEST_SKIP() << "the Russian window is Russian";
    MainWindow& window = MakeWindow();
    window.show();
    window.OnHelpContents();
    ASSERT_NE(window.Help(), nullptr);
    const auto* browser = window.Help()->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    // the language's own page, not a stand-in for a missing one
    for (const QString& topic : {Said("", "Bombs", "Бомби"), Said("", "Keys", "Клавіші"), QStringLiteral("options.ini")})
        EXPECT_TRUE(browser->toPlainText().contains(topic)) << topic.toStdString();
    // with the same pictures cut from the sheet
    EXPECT_TRUE(browser->toHtml().contains(HelpWindow::BallName(0)));
    EXPECT_TRUE(browser->toHtml().contains(HelpWindow::VanishName(1)));
    window.OnAbout();
    auto* about = window.findChild<QDialog*>(QStringLiteral("AboutDialog"));
    ASSERT_NE(about, nullptr);
    window.OnSettings();
    ASSERT_NE(window.SettingsWindow(), nullptr);
    for (QWidget* shown : {static_cast<QWidget*>(window.Help()), static_cast<QWidget*>(about), window.SettingsWindow()}) {
        SCOPED_TRACE(shown->objectName().toStdString());
        const QStringList russian = RussianTextsIn(shown);
        EXPECT_TRUE(russian.isEmpty()) << russian.join(QLatin1Char('\n')).toStdString();
    }
    about->accept();
    window.SettingsWindow()->close();
    window.Help()->close();

    // "Save as": its caption, filter and proposed name; closed unchosen.
    QStringList saveAs;
    bool seen = false;
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = window.findChild<QFileDialog*>(QStringLiteral("SaveAsDialog"));
        if (dialog == nullptr) return;
        seen = true;
        saveAs = RussianTextsIn(dialog);
        for (const QString& filter : dialog->nameFilters())
            if (HasCyrillic(filter)) saveAs << QStringLiteral("filter: ") + filter;
        dialog->reject();
    });
    window.OnSaveGameAs();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(saveAs.isEmpty()) << saveAs.join(QLatin1Char('\n')).toStdString();

    // "Open file": its caption and filters; closed unchosen.
    QStringList openFile;
    seen = false;
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = window.findChild<QFileDialog*>(QStringLiteral("OpenFileDialog"));
        if (dialog == nullptr) return;
        seen = true;
        openFile = RussianTextsIn(dialog);
        for (const QString& filter : dialog->nameFilters())
            if (HasCyrillic(filter)) openFile << QStringLiteral("filter: ") + filter;
        EXPECT_EQ(dialog->windowTitle(), Said("", "Open file", "Відкрити файл"));
        dialog->reject();
    });
    window.OnOpenFile();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(openFile.isEmpty()) << openFile.join(QLatin1Char('\n')).toStdString();
}

// The plate over a paused well says "Pause" in English: its pixels differ
// from the Russian plate's (and the Russian from the English).
TEST_F(LanguageWindowTest, PausePlateFollowsTheLanguage) {
    const QSize seen(200, 400);
    const auto plate = [seen] {
        QImage buffer(seen, QImage::Format_RGB32);
        buffer.fill(Qt::black);
        FieldPainter::DrawPauseOverlay(buffer, seen);
        return buffer;
    };
    const QImage mine = plate();
    const Language other = English() ? Language::Russian : Language::English;
    ASSERT_TRUE(UseLanguage(other));
    const QImage theirs = plate();
    ASSERT_TRUE(UseLanguage(Expected()));
    EXPECT_TRUE(mine != theirs);
    EXPECT_TRUE(mine == plate());  // the same language draws the same plate
}

// A choice kept in options.ini wins over the locale, either way.
TEST_F(LanguageWindowTest, StoredChoiceWinsOverTheLocale) {
    const std::string options = (Dir() + QStringLiteral("options.ini")).toStdString();
    for (const Language& stored : AvailableLanguages()) {
        WriteLanguageChoice(options, stored);
        EXPECT_EQ(ChooseLanguage(options), stored);
    }
    WriteLanguageChoice(options, std::nullopt);
    EXPECT_EQ(ChooseLanguage(options), Expected());
}

}  // namespace
}  // namespace pelm::test
