// Every menu item does what its caption says, driven through the real menus
// and dialogs: help, about, settings, save as (and the saved file opened from
// the command line or by a drop), the home page, and the keys a player
// expects, which leave the records panel's name field alone.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSlider>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include "assets/pictures.h"
#include "media/effects.h"
#include "media/music_player.h"
#include "media/options.h"
#include "tests/ui/window/form_fixture.h"
#include "ui/records/flat_button.h"
#include "ui/records/records_panel.h"
#include "ui/window/chrome.h"
#include "ui/render/shadow_label.h"
#include "ui/window/help_window.h"

namespace pelm::test {
namespace {

QString VersionText(const SDL_version& v) { return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.patch); }

// A well that differs from a fresh game's in every part saving keeps.
void MakeDistinctGame(GameState& state) {
    for (int x = 0; x < ColCount; ++x) state.Board[x][RowCount - 1] = x % 2 == 0 ? 2 : 6;
    state.Board[3][RowCount - 2] = 4;
    state.scores = "42";
    state.level = "3";
    state.bombs = "7";
}

class MenuItemsTest : public FormTest {
protected:
    TForm1& ShownForm() {
        TForm1& form = MakeForm();
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        return form;
    }
    static bool Paused(TForm1& form) { return !form.MainTimer().Enabled() && form.Rules().State().PauseLampRed; }
};

TEST_F(MenuItemsTest, HelpOpensWithTheSheetsBallsAndPausesTheGame) {
    TForm1& form = ShownForm();
    ASSERT_TRUE(form.MainTimer().Enabled());
    form.Menus().N20->trigger();

    ASSERT_NE(form.Help(), nullptr);
    EXPECT_TRUE(form.Help()->isVisible());
    EXPECT_TRUE(Paused(form));
    auto* browser = form.Help()->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    const QString text = browser->toPlainText();
    for (const char* topic :
         {"Столбик", "Ряды и цепочки", "Уровни", "Бомбы", "Волшебный столбик", "Клавиши", "Файлы игры", "options.ini"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
    // The pictures are the cells of the sheet of the look in use, also after
    // the player chooses another look with the help open.
    for (const BallLook look : {BallLook::First, BallLook::Glass, BallLook::Flat}) {
        SCOPED_TRACE(BallSheetName(look));
        form.SetBallLook(look);
        const QImage sheet = LoadPicture(QString::fromStdString(BallSheetName(look)));
        const int w = sheet.width() / 8;
        const int h = sheet.height() / 6;
        for (int colour = 0; colour < 8; ++colour) {
            const QVariant picture =
                browser->document()->resource(QTextDocument::ImageResource, QUrl(HelpWindow::BallName(colour)));
            ASSERT_TRUE(picture.canConvert<QImage>()) << colour;
            EXPECT_EQ(picture.value<QImage>(), sheet.copy(colour * w, 0, w, h)) << colour;
        }
        EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Волшебный столбик")));
    }

    // Closing the help leaves the game paused; the pause toggle runs it on.
    form.Help()->close();
    EXPECT_TRUE(Paused(form));
    form.Image20Click();
    EXPECT_TRUE(form.MainTimer().Enabled());
    // Opened again over a paused game, it does not run it on.
    form.Image20Click();
    form.Menus().N20->trigger();
    EXPECT_TRUE(Paused(form));
}

TEST_F(MenuItemsTest, AboutShowsTheVersionAndTheLibrariesInUse) {
    TForm1& form = ShownForm();
    form.Menus().N22->trigger();
    auto* dialog = form.findChild<QDialog*>(QStringLiteral("AboutDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    const QString text = dialog->findChild<QLabel*>(QStringLiteral("AboutText"))->text();
    SDL_version sdl{};
    SDL_GetVersion(&sdl);
    for (const QString& part :
         {QString::fromUtf8(PELM_VERSION), QStringLiteral("Qt ") + QString::fromLatin1(qVersion()),
          QStringLiteral("SDL2 ") + VersionText(sdl),
          QStringLiteral("SDL2_mixer ") + VersionText(*Mix_Linked_Version()), QStringLiteral("libjpeg-turbo "),
          QStringLiteral("лицензии")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString();
    dialog->accept();
}

// Every window the game opens over itself pauses a running game as the help
// does, and closing it leaves the game paused; over a paused game it changes
// nothing, and the pause toggle still runs the game on.
TEST_F(MenuItemsTest, SettingsAndAboutPauseTheGameAsTheHelpDoes) {
    const struct {
        const char* item;
        QAction* (*action)(TForm1&);
        QWidget* (*opened)(TForm1&);
    } cases[] = {
        {"Содержание", [](TForm1& f) { return f.Menus().N20; },
         [](TForm1& f) { return static_cast<QWidget*>(f.Help()); }},
        {"Настройки...", [](TForm1& f) { return f.Menus().N7; }, [](TForm1& f) { return f.SettingsWindow(); }},
        {"О программе...", [](TForm1& f) { return f.Menus().N22; },
         [](TForm1& f) { return static_cast<QWidget*>(f.findChild<QDialog*>(QStringLiteral("AboutDialog"))); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        TForm1& form = ShownForm();
        ASSERT_TRUE(form.MainTimer().Enabled());
        const int32_t row = form.Rules().State().PieceY;
        c.action(form)->trigger();
        QWidget* window = c.opened(form);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(Paused(form));
        EXPECT_EQ(form.Image18->Picture(), LoadPicture(ChromePicture::LampRed));
        QTest::qWait(300);  // no tick may come while it is open
        EXPECT_EQ(form.Rules().State().PieceY, row);
        window->close();
        EXPECT_TRUE(Paused(form)) << "closing it leaves the game paused";
        c.action(form)->trigger();
        EXPECT_TRUE(Paused(form)) << "opened over a paused game";
        c.opened(form)->close();
        form.Image20Click();
        EXPECT_TRUE(form.MainTimer().Enabled());
        EXPECT_FALSE(form.Rules().State().PauseLampRed);
    }
}

TEST_F(MenuItemsTest, SettingsChangeAndStoreTheOptionsAtOnce) {
    TForm1& form = ShownForm();
    form.Menus().N7->trigger();
    QWidget* dialog = form.SettingsWindow();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    auto* effects = dialog->findChild<QSlider*>(QStringLiteral("EffectsVolume"));
    auto* music = dialog->findChild<QSlider*>(QStringLiteral("MusicVolume"));
    auto* sound = dialog->findChild<QCheckBox*>(QStringLiteral("SoundCheck"));
    auto* focus = dialog->findChild<QCheckBox*>(QStringLiteral("PauseOnFocusLoss"));
    ASSERT_TRUE(effects && music && sound && focus);
    EXPECT_EQ(effects->value(), 128);  // full volume, as before the setting existed
    EXPECT_FALSE(focus->isChecked());
    EXPECT_TRUE(sound->isChecked());

    effects->setValue(64);
    QTest::keyClick(music, Qt::Key_Home);  // by the keyboard: to 0
    sound->click();
    focus->click();

    EXPECT_EQ(form.Effects().Volume(), 64);
    EXPECT_EQ(form.Music().Volume(), 0);
    EXPECT_FALSE(form.Menus().sound->isChecked());  // the menu's tick is the same switch
    EXPECT_FALSE(form.Effects().Enabled());
    const Switches stored = ReadSwitches((Dir() + QStringLiteral("options.ini")).toStdString());
    EXPECT_EQ(stored.effectsVolume, 64);
    EXPECT_EQ(stored.musicVolume, 0);
    EXPECT_FALSE(stored.sound);
    EXPECT_TRUE(stored.music);
    EXPECT_TRUE(stored.pauseOnFocusLoss);
    EXPECT_TRUE(messages_.texts.isEmpty());

    // The next start reads them back into the players and the dialog.
    TForm1& again = MakeForm();
    EXPECT_EQ(again.Effects().Volume(), 64);
    EXPECT_EQ(again.Music().Volume(), 0);
    EXPECT_TRUE(again.Options().PauseOnFocusLoss());
}

TEST_F(MenuItemsTest, AVolumeThatCannotBeStoredIsReportedAndStillHeard) {
    ASSERT_TRUE(QDir(Dir()).mkdir(QStringLiteral("options.ini")));  // no file can be written there
    TForm1& form = ShownForm();
    form.Menus().N7->trigger();
    form.SettingsWindow()->findChild<QSlider*>(QStringLiteral("EffectsVolume"))->setValue(10);
    EXPECT_EQ(form.Effects().Volume(), 10);
    ASSERT_EQ(messages_.texts.size(), 1);
    EXPECT_EQ(messages_.texts[0], QStringLiteral("Unable to write to ") + Dir() + QStringLiteral("options.ini"));
}

TEST_F(MenuItemsTest, FocusLossPausesOnlyWhenAsked) {
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        WriteFile(Dir() + QStringLiteral("options.ini"),
                  std::string("[options]\r\npauseonfocusloss=") + (asked ? "1" : "0") + "\r\n");
        TForm1& form = ShownForm();
        QWidget other;
        other.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        ASSERT_TRUE(form.MainTimer().Enabled());
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_EQ(Paused(form), asked);
    }
}

// "Сохранить как..." through its file dialog: the file is a saved game that
// opens from the command line and by a drop, as game.ini opens.
class SaveAsTest : public MenuItemsTest {
protected:
    // Chooses `name` in the save dialog as soon as it shows.
    void ChooseInSaveDialog(const QString& name) {
        QTimer::singleShot(0, [name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            dialog->selectFile(name);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }
    QString SaveDistinctGame(const QString& name) {
        TForm1& form = ShownForm();
        MakeDistinctGame(form.Rules().EditState());
        const QString path = dir_.path() + QStringLiteral("/elsewhere/") + name;
        EXPECT_TRUE(QDir().mkpath(dir_.path() + QStringLiteral("/elsewhere")));
        ChooseInSaveDialog(path);
        form.Menus().N6->trigger();
        EXPECT_TRUE(form.MainTimer().Enabled());  // the game runs on after the dialog
        EXPECT_FALSE(QFile::exists(Dir() + QStringLiteral("game.ini")));
        return path;
    }
    static void ExpectDistinctGame(const GameState& state) {
        EXPECT_EQ(state.scores, "42");
        EXPECT_EQ(state.level, "3");
        EXPECT_EQ(state.bombs, "7");
        EXPECT_EQ(state.Board[3][RowCount - 2], 4);
        EXPECT_EQ(state.Board[0][RowCount - 1], 2);
        EXPECT_EQ(state.Board[1][RowCount - 1], 6);
    }
};

TEST_F(SaveAsTest, SavedFileOpensFromTheCommandLine) {
    const QString path = SaveDistinctGame(QStringLiteral("my game"));  // ".ini" is added
    ASSERT_TRUE(QFile::exists(path + QStringLiteral(".ini")));

    form_.reset();
    TForm1::Settings settings = FormSettings(Dir(), false);
    settings.openFile = path + QStringLiteral(".ini");
    form_ = std::make_unique<TForm1>(settings);
    EXPECT_EQ(form_->Rules().State().scores, "0");  // opened after start-up, once shown
    form_->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form_->Rules().State().scores == "42"; }, 3000));
    ExpectDistinctGame(form_->Rules().State());
    EXPECT_TRUE(messages_.texts.isEmpty());
}

void Drop(TForm1& form, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at(100, 100);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
}

TEST_F(SaveAsTest, SavedFileOpensWhenDroppedOnTheWindow) {
    const QString path = SaveDistinctGame(QStringLiteral("dropped.ini"));
    TForm1& form = ShownForm();
    ASSERT_EQ(form.Rules().State().scores, "0");
    Drop(form, path);
    ExpectDistinctGame(form.Rules().State());
    EXPECT_TRUE(messages_.texts.isEmpty());
}

TEST_F(SaveAsTest, AFileThatIsNoSavedGameSaysSoAndKeepsTheGame) {
    const struct {
        const char* name;
        std::string text;
    } files[] = {{"notes.txt", "just some words\n"}, {"other.ini", "[window]\r\nleft=3\r\n"}, {"empty.ini", ""}};
    TForm1& form = ShownForm();
    MakeDistinctGame(form.Rules().EditState());
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        messages_.texts.clear();
        const QString path = Dir() + QString::fromLatin1(file.name);
        WriteFile(path, file.text);
        Drop(form, path);
        EXPECT_EQ(messages_.texts, QStringList{QStringLiteral("Нет сохранённой игры")});
        ExpectDistinctGame(form.Rules().State());
    }
    // A folder or a missing file from the command line: the same.
    for (const QString& path : {Dir(), Dir() + QStringLiteral("missing.ini")}) {
        messages_.texts.clear();
        form.OpenGameFile(path);
        EXPECT_EQ(messages_.texts, QStringList{QStringLiteral("Нет сохранённой игры")});
        ExpectDistinctGame(form.Rules().State());
    }
}

// Stands for the browser: the desktop hands it the addresses of its scheme.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
    Q_INVOKABLE void Open(const QUrl& url) { opened << url; }
};

TEST_F(MenuItemsTest, HomePageOpensInTheBrowserAndIsDisabledWithoutOne) {
    UrlCatcher browser;
    QDesktopServices::setUrlHandler(QStringLiteral("pelm-test"), &browser, "Open");
    for (const QString& page : {QString(), QStringLiteral("pelm-test://example.org/pelm")}) {
        SCOPED_TRACE(page.toStdString());
        form_.reset();
        TForm1::Settings settings = FormSettings(Dir(), false);
        settings.homePage = page;
        form_ = std::make_unique<TForm1>(settings);
        EXPECT_EQ(form_->Menus().N26->isEnabled(), !page.isEmpty());
        form_->N26Click();
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("pelm-test"));
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(QStringLiteral("pelm-test://example.org/pelm"))});
}

// The keys: each acts as its command outside the name field, and none acts
// (the field gets the letter) while the name field has the focus.
TEST_F(MenuItemsTest, ShortcutsActAsTheirCommands) {
    TForm1& form = ShownForm();
    QWindow* window = form.windowHandle();

    for (const Qt::Key key : {Qt::Key_P, Qt::Key_Escape}) {
        QTest::keyClick(window, key);
        EXPECT_TRUE(Paused(form)) << key;
        QTest::keyClick(window, key);
        EXPECT_TRUE(form.MainTimer().Enabled()) << key;
    }
    // A held P toggles once.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"), true);
    QCoreApplication::sendEvent(window, &repeat);
    EXPECT_TRUE(form.MainTimer().Enabled());

    MakeDistinctGame(form.Rules().EditState());
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(Dir() + QStringLiteral("game.ini")));
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(form.Rules().State().scores, "0");
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(form.Rules().State().scores, "42");
    QTest::keyClick(window, Qt::Key_F1);
    ASSERT_NE(form.Help(), nullptr);
    EXPECT_TRUE(form.Help()->isVisible());
    form.Help()->close();
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(MenuItemsTest, AnOpenMenuKeepsItsKeys) {
    // Where the window system hands a menu's keys to the main window (Wayland),
    // Escape must close the menu, not pause the game.
    TForm1& form = ShownForm();
    form.Menus().PopupMenu1->popup(form.mapToGlobal(QPoint(40, 500)));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(form.MainTimer().Enabled());
    EXPECT_FALSE(Paused(form));
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000))
        << "Escape closes the menu";
    form.Menus().PopupMenu1->close();
}

TEST_F(MenuItemsTest, ShortcutsLeaveTheNameFieldAlone) {
    TForm1& form = ShownForm();
    QWindow* window = form.windowHandle();
    form.N19Click();  // records on demand: the name field has the focus
    ASSERT_EQ(form.focusWidget(), form.Panel3->Name());
    form.Panel3->Name()->clear();
    // The panel stopped the game without the pause lamp; let it run behind the panel.
    QTest::keyClick(window, Qt::Key_Pause);
    ASSERT_TRUE(form.MainTimer().Enabled());
    const int columnBefore = form.Rules().State().PieceX;

    for (const char letter : {'p', 'o', 'p'}) QTest::keyClick(window, letter);
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_F1);
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Left);  // the arrows still steer

    EXPECT_EQ(form.Panel3->Name()->text(), QStringLiteral("pop"));
    EXPECT_TRUE(form.MainTimer().Enabled());
    EXPECT_FALSE(form.Rules().State().PauseLampRed);
    EXPECT_EQ(form.Help(), nullptr);
    EXPECT_FALSE(QFile::exists(Dir() + QStringLiteral("game.ini")));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Rules().State().PieceX, columnBefore - 1);
}

// What a screen reader reads: the accessible interfaces Qt hands to AT-SPI.
QString NameOf(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

// Every name in the window's accessible tree, walked as a screen reader walks it.
void CollectNames(QAccessibleInterface* face, QStringList& names, int depth = 0) {
    if (face == nullptr || depth > 12) return;
    names << face->text(QAccessible::Name);
    for (int i = 0; i < face->childCount(); ++i) CollectNames(face->child(i), names, depth + 1);
}

TEST_F(MenuItemsTest, ScreenReadersReadTheButtonsCountersMenusAndFields) {
    TForm1& form = ShownForm();
    form.Rules().EditState().scores = "42";
    form.Image20Click();  // any handler shows the counters afresh
    form.Image20Click();

    const struct {
        QObject* object;
        const char* name;
    } cases[] = {
        {form.Image18, "Игра"},
        {form.Image20, "Пауза"},
        {form.Image21, "Опции"},
        {form.Image22, "Помощь"},
        {form.Image2, "Закрыть"},
        {form.Image3, "Свернуть"},
        {form.scores, "Очки: 42"},
        {form.level, "Уровень: 1"},
        {form.bombs, "Бомбы: 3"},
        {form.Menus().PopupMenu1, "Игра"},
        {form.Menus().PopupMenu2, "Опции"},
        {form.Menus().PopupMenu3, "Помощь"},
        {form.Panel3->Name(), "Имя"},
        {form.Panel3->Button(), "Новая игра"},
    };
    for (const auto& c : cases) EXPECT_EQ(NameOf(c.object), QString::fromUtf8(c.name)) << c.name;
    EXPECT_EQ(NameOf(form.hightscore), QStringLiteral("Рекорд: ") + form.hightscore->text());
    EXPECT_EQ(NameOf(form.Panel3->ScoreLabel(0)), QStringLiteral("Очки: ") + form.Panel3->ScoreLabel(0)->text());
    for (QWidget* button : {static_cast<QWidget*>(form.Image18), static_cast<QWidget*>(form.Image20)})
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description).isEmpty());

    QStringList names;
    CollectNames(QAccessible::queryAccessibleInterface(&form), names);
    for (const char* name : {"Игра", "Пауза", "Опции", "Помощь", "Очки: 42", "Стакан"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
}

}  // namespace
}  // namespace pelm::test

#include "menu_items_test.moc"
