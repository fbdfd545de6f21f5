// Every menu item does what its caption says, driven through the real menus
// and dialogs: help, about, settings, save as (and the saved file opened from
// the command line, by a drop or through "Открыть файл..."), the home page,
// and the keys a player expects, which leave the records panel's name field
// alone.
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
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <sys/stat.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "assets/pictures.h"
#include "game/levels_bombs.h"
#include "media/effects.h"
#include "media/music_player.h"
#include "media/options.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/records/flat_button.h"
#include "ui/records/records_panel.h"
#include "ui/window/chrome.h"
#include "ui/render/shadow_label.h"
#include "ui/window/help_window.h"
#include "ui/window/chrome_captions.h"

namespace pelm::test {
namespace {

QString VersionText(const SDL_version& v) { return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.patch); }

// The fall's speed at level 3: two level-ups after a new game's.
const uint16_t kLevelThreeInterval = NextInterval(NextInterval(200));

// A game that differs from a fresh one in every part saving keeps, the
// speed of its level among them.
void MakeDistinctGame(MainWindow& window) {
    GameState& state = window.Rules().EditState();
    for (int x = 0; x < ColCount; ++x) state.Board[x][RowCount - 1] = x % 2 == 0 ? 2 : 6;
    state.Board[3][RowCount - 2] = 4;
    state.Score = 42;
    state.Level = 3;
    state.Bombs = 7;
    window.SetTimerInterval(kLevelThreeInterval);
}

// The game above, opened again.
void ExpectDistinctGame(MainWindow& window) {
    EXPECT_EQ(window.MainTimer().Interval(), kLevelThreeInterval);
    const GameState& state = window.Rules().State();
    EXPECT_EQ(state.Score, 42);
    EXPECT_EQ(state.Level, 3);
    EXPECT_EQ(state.Bombs, 7);
    EXPECT_EQ(state.Board[3][RowCount - 2], 4);
    EXPECT_EQ(state.Board[0][RowCount - 1], 2);
    EXPECT_EQ(state.Board[1][RowCount - 1], 6);
}

class MenuItemsTest : public MainWindowTest {
protected:
    static bool Paused(MainWindow& window) { return !window.MainTimer().Enabled() && window.Rules().State().Paused; }
};

TEST_F(MenuItemsTest, HelpOpensWithTheSheetsBallsAndPausesTheGame) {
    MainWindow& window = ShownWindow();
    ASSERT_TRUE(window.MainTimer().Enabled());
    window.Menus().helpContents->trigger();

    ASSERT_NE(window.Help(), nullptr);
    EXPECT_TRUE(window.Help()->isVisible());
    EXPECT_TRUE(Paused(window));
    auto* browser = window.Help()->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    const QString text = browser->toPlainText();
    for (const char* topic :
         {"Столбик", "Ряды и цепочки", "Уровни", "Бомбы", "Волшебный столбик", "Клавиши", "Файлы игры", "options.ini"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
    // The pictures are the cells of the sheet of the look in use, also after
    // the player chooses another look with the help open.
    for (const BallLook look : {BallLook::First, BallLook::Glass, BallLook::Flat}) {
        SCOPED_TRACE(BallSheetName(look));
        window.SetBallLook(look);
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
    window.Help()->close();
    EXPECT_TRUE(Paused(window));
    window.OnPauseButton();
    EXPECT_TRUE(window.MainTimer().Enabled());
    // Opened again over a paused game, it does not run it on.
    window.OnPauseButton();
    window.Menus().helpContents->trigger();
    EXPECT_TRUE(Paused(window));
}

TEST_F(MenuItemsTest, AboutShowsTheVersionAndTheLibrariesInUse) {
    // With the sound output open, which loads the mixer whose version it shows.
    WriteCursorFile(Dir());
    window_ = std::make_unique<MainWindow>(WindowSettings(Dir(), true));
    MainWindow& window = *window_;
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.AudioStarted(); }, 10000));
    window.Menus().about->trigger();
    auto* dialog = window.findChild<QDialog*>(QStringLiteral("AboutDialog"));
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
    // No wider than the game: the text wraps, whole, beside the game's icon.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_LE(dialog->width(), window.width());
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("AboutText"));
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    auto* icon = dialog->findChild<QLabel*>(QStringLiteral("AboutIcon"));
    ASSERT_NE(icon, nullptr);
    const QImage gameIcon(QStringLiteral(":/icons/pelm-balls-64.png"));
    ASSERT_FALSE(gameIcon.isNull());
    EXPECT_EQ(icon->pixmap().toImage().convertToFormat(gameIcon.format()), gameIcon);
    EXPECT_TRUE(icon->isVisible());
    dialog->accept();
}

// Every window the game opens over itself pauses a running game as the help
// does, and closing it leaves the game paused; over a paused game it changes
// nothing, and the pause toggle still runs the game on.
TEST_F(MenuItemsTest, SettingsAndAboutPauseTheGameAsTheHelpDoes) {
    const struct {
        const char* item;
        QAction* (*action)(MainWindow&);
        QWidget* (*opened)(MainWindow&);
    } cases[] = {
        {"Содержание", [](MainWindow& f) { return f.Menus().helpContents; },
         [](MainWindow& f) { return static_cast<QWidget*>(f.Help()); }},
        {"Настройки...", [](MainWindow& f) { return f.Menus().settings; }, [](MainWindow& f) { return f.SettingsWindow(); }},
        {"О программе...", [](MainWindow& f) { return f.Menus().about; },
         [](MainWindow& f) { return static_cast<QWidget*>(f.findChild<QDialog*>(QStringLiteral("AboutDialog"))); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        MainWindow& window = ShownWindow();
        ASSERT_TRUE(window.MainTimer().Enabled());
        const int32_t row = window.Rules().State().PieceY;
        c.action(window)->trigger();
        QWidget* opened = c.opened(window);
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_TRUE(Paused(window));
        EXPECT_EQ(window.Screen().gameMenuButton->Picture(), CaptionedPicture(ChromePicture::LampRed, Skin::Main));
        QTest::qWait(300);  // no tick may come while it is open
        EXPECT_EQ(window.Rules().State().PieceY, row);
        opened->close();
        EXPECT_TRUE(Paused(window)) << "closing it leaves the game paused";
        c.action(window)->trigger();
        EXPECT_TRUE(Paused(window)) << "opened over a paused game";
        c.opened(window)->close();
        window.OnPauseButton();
        EXPECT_TRUE(window.MainTimer().Enabled());
        EXPECT_FALSE(window.Rules().State().Paused);
    }
}

// A message box is a window over the game too: "Открыть..." on a game.ini
// that cannot be read tells so in a box, and the game waits behind it.
TEST_F(MenuItemsTest, AMessageBoxPausesARunningGameAndLeavesItPaused) {
    ASSERT_TRUE(QDir(Dir()).mkdir(QStringLiteral("game.ini")));
    MainWindow& window = ShownWindow();
    ASSERT_TRUE(window.MainTimer().Enabled());
    for (const char* when : {"over a running game", "over a paused game: it stays paused"}) {
        SCOPED_TRACE(when);
        messages_.texts.clear();
        window.Menus().openGame->trigger();
        ASSERT_EQ(messages_.texts.size(), 1);
        EXPECT_TRUE(messages_.texts[0].startsWith(QStringLiteral("Нет сохранённой игры\n")))
            << messages_.texts[0].toStdString();
        EXPECT_TRUE(Paused(window));
        EXPECT_EQ(window.Screen().gameMenuButton->Picture(), CaptionedPicture(ChromePicture::LampRed, Skin::Main));
    }
}

TEST_F(MenuItemsTest, SettingsChangeAndStoreTheOptionsAtOnce) {
    MainWindow& window = ShownWindow();
    window.Menus().settings->trigger();
    QWidget* dialog = window.SettingsWindow();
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

    EXPECT_EQ(window.Effects().Volume(), 64);
    EXPECT_EQ(window.Music().Volume(), 0);
    EXPECT_FALSE(window.Menus().sound->isChecked());  // the menu's tick is the same switch
    EXPECT_FALSE(window.Effects().Enabled());
    const Switches stored = ReadSwitches((Dir() + QStringLiteral("options.ini")).toStdString());
    EXPECT_EQ(stored.effectsVolume, 64);
    EXPECT_EQ(stored.musicVolume, 0);
    EXPECT_FALSE(stored.sound);
    EXPECT_TRUE(stored.music);
    EXPECT_TRUE(stored.pauseOnFocusLoss);
    EXPECT_TRUE(messages_.texts.isEmpty());

    // The next start reads them back into the players and the dialog.
    MainWindow& again = MakeWindow();
    EXPECT_EQ(again.Effects().Volume(), 64);
    EXPECT_EQ(again.Music().Volume(), 0);
    EXPECT_TRUE(again.Options().Get<bool>(Option::PauseOnFocusLoss));
}

TEST_F(MenuItemsTest, FocusLossPausesOnlyWhenAsked) {
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        WriteFile(Dir() + QStringLiteral("options.ini"),
                  std::string("[options]\r\npauseonfocusloss=") + (asked ? "1" : "0") + "\r\n");
        MainWindow& window = ShownWindow();
        QWidget other;
        other.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_TRUE(window.MainTimer().Enabled());
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_EQ(Paused(window), asked);
    }
}

// Closes every modal window that shows while it lives and notes its name: a
// key sent to the window may open one before a single-shot check could run.
class ModalCloser {
public:
    ModalCloser() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened << modal->objectName();
                modal->close();
            }
        });
        timer_.start();
    }
    QStringList opened;

private:
    QTimer timer_;
};

// "Сохранить как..." through its file dialog: the file is a saved game that
// opens from the command line and by a drop, as game.ini opens.
class SaveAsTest : public MenuItemsTest {
protected:
    // Chooses `name` in the save dialog as soon as it shows.
    void ChooseInSaveDialog(const QString& name) {
        ChooseInFileDialog(name, [](QFileDialog& dialog) {
            EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        });
    }
    QString SaveDistinctGame(const QString& name) {
        MainWindow& window = ShownWindow();
        MakeDistinctGame(window);
        const QString path = dir_.path() + QStringLiteral("/elsewhere/") + name;
        EXPECT_TRUE(QDir().mkpath(dir_.path() + QStringLiteral("/elsewhere")));
        ChooseInSaveDialog(path);
        window.Menus().saveGameAs->trigger();
        // Paused for the dialog, and paused after it, as behind every window of the game.
        EXPECT_FALSE(window.MainTimer().Enabled());
        EXPECT_TRUE(window.Rules().State().Paused);
        EXPECT_FALSE(QFile::exists(Dir() + QStringLiteral("game.ini")));
        return path;
    }
};

TEST_F(SaveAsTest, SavedFileOpensFromTheCommandLine) {
    const QString path = SaveDistinctGame(QStringLiteral("my game"));  // ".ini" is added
    ASSERT_TRUE(QFile::exists(path + QStringLiteral(".ini")));

    window_.reset();
    MainWindow::Settings settings = WindowSettings(Dir(), false);
    settings.openFile = (path + QStringLiteral(".ini")).toStdString();
    window_ = std::make_unique<MainWindow>(settings);
    EXPECT_EQ(window_->Rules().State().Score, 0);  // opened after start-up, once shown
    window_->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_->Rules().State().Score == 42; }, 3000));
    ExpectDistinctGame(*window_);
    EXPECT_TRUE(messages_.texts.isEmpty());
}

// Drops an address on the window; the window takes the file up once the
// drop is over.
void DropUrl(MainWindow& window, const QUrl& url) {
    QMimeData data;
    data.setUrls({url});
    const QPoint at(100, 100);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    EXPECT_TRUE(drop.isAccepted());
}

void Drop(MainWindow& window, const QString& path) { DropUrl(window, QUrl::fromLocalFile(path)); }

// Answers the question a drop asks, whenever it shows, and notes what it saw
// while the question was open.
class QuestionAnswerer {
public:
    QuestionAnswerer(MainWindow& window, QMessageBox::StandardButton answer) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, &window, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || box->objectName() != QStringLiteral("ReplaceGameQuestion")) return;
            ++asked;
            pausedWhileAsked = !window.MainTimer().Enabled() && window.Rules().State().Paused;
            text = box->text();
            for (QAbstractButton* button : box->buttons()) buttons << button->text();
            defaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
            box->button(answer)->click();
        });
        timer_.start();
    }

    int asked = 0;
    bool pausedWhileAsked = false;
    bool defaultIsNo = false;
    QString text;
    QStringList buttons;

private:
    QTimer timer_;
};

// A drop over a game in progress asks first, and the game waits while the
// question is open; a game that is over is replaced at once.
TEST_F(SaveAsTest, SavedFileOpensWhenDroppedOnTheWindowAskingOverAGameInProgress) {
    const QString path = SaveDistinctGame(QStringLiteral("dropped.ini"));
    const struct {
        const char* what;
        std::function<void(MainWindow&)> before;
        QMessageBox::StandardButton answer;
        bool asked;
        bool loads;
        bool pausedAfter;
    } cases[] = {
        {"running, yes", [](MainWindow&) {}, QMessageBox::Yes, true, true, true},
        {"running, no", [](MainWindow&) {}, QMessageBox::No, true, false, true},
        {"paused, yes", [](MainWindow& f) { f.OnPauseButton(); }, QMessageBox::Yes, true, true, true},
        {"paused, no", [](MainWindow& f) { f.OnPauseButton(); }, QMessageBox::No, true, false, true},
        {"over",
         [](MainWindow& f) {
             f.Rules().EditState().Over = true;
             f.SetTimerEnabled(false);
             f.GameOver();
         },
         QMessageBox::No, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MainWindow& window = ShownWindow();
        ASSERT_EQ(window.Rules().State().Score, 0);
        c.before(window);
        QuestionAnswerer answerer(window, c.answer);
        Drop(window, path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.asked > 0 || window.Rules().State().Score == 42; }, 5000));
        QCoreApplication::processEvents();
        EXPECT_EQ(answerer.asked, c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_TRUE(answerer.pausedWhileAsked) << "a running game runs on behind the question";
            EXPECT_TRUE(answerer.defaultIsNo);
            EXPECT_EQ(answerer.text, QStringLiteral("Открыть сохранённую игру вместо текущей?\n") + path);
            EXPECT_EQ(answerer.buttons.size(), 2);
            EXPECT_TRUE(answerer.buttons.contains(QStringLiteral("Да")));
            EXPECT_TRUE(answerer.buttons.contains(QStringLiteral("Нет")));
        }
        if (c.loads) {
            ExpectDistinctGame(window);
        } else {
            EXPECT_EQ(window.Rules().State().Score, 0);
            EXPECT_EQ(window.Rules().State().Board[3][RowCount - 2], EmptyCell);
        }
        if (c.asked) {
            EXPECT_EQ(window.Rules().State().Paused, c.pausedAfter);
            EXPECT_EQ(window.MainTimer().Enabled(), !c.pausedAfter);
        }
        EXPECT_TRUE(messages_.texts.isEmpty());
    }
}

// Every file that holds no saved game, dropped or named on the command line:
// "Нет сохранённой игры", the file and why; no question is asked and the
// game in progress stays as it was.
TEST_F(SaveAsTest, AFileThatIsNoSavedGameSaysSoAndKeepsTheGame) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* reason;
    } files[] = {
        {"notes.txt", [](const std::string& p) { std::ofstream(p) << "just some words\n"; },
         "в нём нет сохранённой игры"},
        {"other.ini", [](const std::string& p) { std::ofstream(p) << "[window]\r\nleft=3\r\n"; },
         "в нём нет сохранённой игры"},
        {"empty.ini", [](const std::string& p) { std::ofstream{p}; }, "в нём нет сохранённой игры"},
        {"picture.png",
         [](const std::string& p) {
             std::ofstream out(p, std::ios::binary);
             for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 131) & 0xFF));
         },
         "в нём нет сохранённой игры"},
        {"folder.ini", [](const std::string& p) { fs::create_directory(p); }, "не обычный файл"},
        {"pipe.ini", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "не обычный файл"},
        {"zero.ini", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, "не обычный файл"},
        // A gigabyte that starts with a good game (the rest a hole that takes
        // no room on the disk): refused from its size, unread.
        {"huge.ini",
         [](const std::string& p) {
             std::ofstream(p) << "[game]\r\nscores=99\r\n";
             fs::resize_file(p, uintmax_t{1} << 30);
         },
         "слишком большой файл"},
    };
    MainWindow& window = ShownWindow();
    MakeDistinctGame(window);
    QuestionAnswerer answerer(window, QMessageBox::No);
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const QString path = Dir() + QString::fromLatin1(file.name);
        file.make(QFile::encodeName(path).toStdString());
        const QString expected =
            QStringLiteral("Нет сохранённой игры\n") + path + QLatin1Char('\n') + QString::fromUtf8(file.reason);
        messages_.texts.clear();
        Drop(window, path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messages_.texts.isEmpty(); }, 5000));
        EXPECT_EQ(messages_.texts, QStringList{expected});
        messages_.texts.clear();
        window.OpenGameFile(QFile::encodeName(path).toStdString());
        EXPECT_EQ(messages_.texts, QStringList{expected});
        ExpectDistinctGame(window);
    }
    // A missing file from the command line: the same, with its reason.
    messages_.texts.clear();
    window.OpenGameFile((Dir() + QStringLiteral("missing.ini")).toStdString());
    EXPECT_EQ(messages_.texts, QStringList{QStringLiteral("Нет сохранённой игры\n") + Dir() +
                                           QStringLiteral("missing.ini\nнет такого файла")});
    ExpectDistinctGame(window);
    EXPECT_EQ(answerer.asked, 0);
}

// A name that is no UTF-8 (the byte 0xFF in it) opens from the command line
// and by a drop, as the system spells it.
TEST_F(SaveAsTest, ASavedGameUnderANameThatIsNoUtf8Opens) {
    const QString saved = SaveDistinctGame(QStringLiteral("plain.ini"));
    const std::string odd = QFile::encodeName(Dir()).toStdString() + "game-\xFF.ini";
    ASSERT_TRUE(std::filesystem::copy_file(QFile::encodeName(saved).toStdString(), odd));
    // Qt's own removal of the test folder cannot name such a file: it goes here.
    const struct Remove {
        std::string path;
        ~Remove() {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    } removeAtEnd{odd};

    window_.reset();
    MainWindow::Settings settings = WindowSettings(Dir(), false);
    settings.openFile = odd;
    window_ = std::make_unique<MainWindow>(settings);
    window_->show();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window_->Rules().State().Score == 42 || !messages_.texts.isEmpty(); }, 3000));
    ExpectDistinctGame(*window_);
    EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join(QLatin1Char('\n')).toStdString();

    MainWindow& window = ShownWindow();
    QuestionAnswerer answerer(window, QMessageBox::Yes);
    DropUrl(window, QUrl::fromEncoded(QByteArray("file://") + QByteArray::fromStdString(odd).toPercentEncoding("/")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Rules().State().Score == 42 || !messages_.texts.isEmpty(); }, 5000));
    ExpectDistinctGame(window);
    EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join(QLatin1Char('\n')).toStdString();
}

// "Открыть файл...": a file dialog for any saved game, starting where "Сохранить
// как..." starts; the game waits while it is open and runs on after.
TEST_F(SaveAsTest, OpenFileChoosesASavedGameInAFileDialog) {
    const QString path = SaveDistinctGame(QStringLiteral("chosen.ini"));
    MainWindow& window = ShownWindow();
    QString saveAsFolder;
    QTimer::singleShot(0, [&saveAsFolder] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        saveAsFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    window.Menus().saveGameAs->trigger();
    ASSERT_FALSE(saveAsFolder.isEmpty());

    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->objectName(), QStringLiteral("OpenFileDialog"));
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->directory().absolutePath(), saveAsFolder);
        // Nothing typed in for the player (a missing start folder would show its name there).
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QString());
        EXPECT_EQ(dialog->nameFilters(),
                  (QStringList{QStringLiteral("Сохранённые игры (*.ini)"), QStringLiteral("Повторы игр (*.pelmreplay)"),
                               QStringLiteral("Все файлы (*)")}));
        EXPECT_TRUE(Paused(window)) << "the game runs on behind the dialog";
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    window.Menus().openFile->trigger();
    EXPECT_TRUE(seen);
    ExpectDistinctGame(window);
    // Paused for the dialog; the game opened waits for the player's P.
    EXPECT_FALSE(window.MainTimer().Enabled());
    EXPECT_TRUE(window.Rules().State().Paused);
    EXPECT_TRUE(messages_.texts.isEmpty());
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
        window_.reset();
        MainWindow::Settings settings = WindowSettings(Dir(), false);
        settings.homePage = page;
        window_ = std::make_unique<MainWindow>(settings);
        EXPECT_EQ(window_->Menus().homePage->isEnabled(), !page.isEmpty());
        window_->OnVisitHomePage();
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("pelm-test"));
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(QStringLiteral("pelm-test://example.org/pelm"))});
}

// The keys: each acts as its command outside the name field, and none acts
// (the field gets the letter) while the name field has the focus.
TEST_F(MenuItemsTest, ShortcutsActAsTheirCommands) {
    MainWindow& window = ShownWindow();
    QWindow* handle = window.windowHandle();

    for (const Qt::Key key : {Qt::Key_P, Qt::Key_Escape}) {
        QTest::keyClick(handle, key);
        EXPECT_TRUE(Paused(window)) << key;
        QTest::keyClick(handle, key);
        EXPECT_TRUE(window.MainTimer().Enabled()) << key;
    }
    // A held P toggles once.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"), true);
    QCoreApplication::sendEvent(handle, &repeat);
    EXPECT_TRUE(window.MainTimer().Enabled());

    MakeDistinctGame(window);
    QTest::keyClick(handle, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(Dir() + QStringLiteral("game.ini")));
    QTest::keyClick(handle, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(window.Rules().State().Score, 0);
    EXPECT_NE(window.MainTimer().Interval(), kLevelThreeInterval);
    QTest::keyClick(handle, Qt::Key_O, Qt::ControlModifier);
    ExpectDistinctGame(window);
    // Ctrl+Shift+O: "Открыть файл...", its dialog (closed unchosen).
    {
        ModalCloser closer;
        QTest::keyClick(handle, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(closer.opened, QStringList{QStringLiteral("OpenFileDialog")});
    }
    EXPECT_FALSE(window.MainTimer().Enabled()) << "paused for the dialog, and after it";
    EXPECT_EQ(window.Rules().State().Score, 42);
    QTest::keyClick(handle, Qt::Key_F1);
    ASSERT_NE(window.Help(), nullptr);
    EXPECT_TRUE(window.Help()->isVisible());
    window.Help()->close();
    QTest::keyClick(handle, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
}

// Each command's key triggers its item once, also with Shift (but Ctrl+O,
// whose Shift form is "Открыть файл..."), never for a held key's repeats, and
// shows at the right edge of the item in its menu.
TEST_F(MenuItemsTest, EachKeyTriggersItsItemOnceAndShowsInIt) {
    const auto pause = [](MainWindow& f) { return f.findChild<QAction*>(QStringLiteral("pause")); };
    const auto escape = [](MainWindow& f) { return f.findChild<QAction*>(QStringLiteral("escape")); };
    const auto zoomIn = [](MainWindow& f) { return f.findChild<QAction*>(QStringLiteral("zoomIn")); };
    const auto zoomOut = [](MainWindow& f) { return f.findChild<QAction*>(QStringLiteral("zoomOut")); };
    const auto zoomReset = [](MainWindow& f) { return f.findChild<QAction*>(QStringLiteral("zoomReset")); };
    const auto fullScreen = [](MainWindow& f) { return f.findChild<QAction*>(QStringLiteral("fullScreen")); };
    const auto newGame = [](MainWindow& f) { return f.Menus().newGame; };
    const auto openGame = [](MainWindow& f) { return f.Menus().openGame; };
    const auto openFile = [](MainWindow& f) { return f.Menus().openFile; };
    const auto saveGame = [](MainWindow& f) { return f.Menus().saveGame; };
    const auto exit = [](MainWindow& f) { return f.Menus().exit; };
    const auto help = [](MainWindow& f) { return f.Menus().helpContents; };
    const struct {
        QAction* (*item)(MainWindow&);
        QKeyCombination key;
        const char* shown;  // in its menu; none for the pause, Escape, the zoom and the full screen
    } cases[] = {
        {pause, Qt::Key_P, nullptr},
        {pause, Qt::SHIFT | Qt::Key_P, nullptr},
        {escape, Qt::Key_Escape, nullptr},
        {escape, Qt::SHIFT | Qt::Key_Escape, nullptr},
        {zoomIn, Qt::CTRL | Qt::Key_Equal, nullptr},
        {zoomIn, Qt::CTRL | Qt::SHIFT | Qt::Key_Plus, nullptr},
        {zoomIn, Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus, nullptr},
        {zoomOut, Qt::CTRL | Qt::Key_Minus, nullptr},
        {zoomReset, Qt::CTRL | Qt::Key_0, nullptr},
        {fullScreen, Qt::Key_F11, nullptr},
        {newGame, Qt::CTRL | Qt::Key_N, "Новая\tCtrl+N"},
        {newGame, Qt::CTRL | Qt::SHIFT | Qt::Key_N, "Новая\tCtrl+N"},
        {openGame, Qt::CTRL | Qt::Key_O, "Открыть...\tCtrl+O"},
        {openFile, Qt::CTRL | Qt::SHIFT | Qt::Key_O, "Открыть файл...\tCtrl+Shift+O"},
        {saveGame, Qt::CTRL | Qt::Key_S, "Сохранить\tCtrl+S"},
        {saveGame, Qt::CTRL | Qt::SHIFT | Qt::Key_S, "Сохранить\tCtrl+S"},
        {exit, Qt::CTRL | Qt::Key_Q, "Выход\tCtrl+Q"},
        {exit, Qt::CTRL | Qt::SHIFT | Qt::Key_Q, "Выход\tCtrl+Q"},
        {help, Qt::Key_F1, "Содержание\tF1"},
        {help, Qt::SHIFT | Qt::Key_F1, "Содержание\tF1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        MainWindow& window = ShownWindow();
        QAction* item = c.item(window);
        ASSERT_NE(item, nullptr);
        if (c.shown != nullptr) {
            ASSERT_EQ(item->associatedObjects().size(), 1) << "its menu";
            auto* menu = qobject_cast<QMenu*>(item->associatedObjects().constFirst());
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(ShownItems(menu).value(item), QString::fromUtf8(c.shown));
        }
        ModalCloser closer;  // "Открыть файл..." opens its dialog
        QSignalSpy triggered(item, &QAction::triggered);
        QTest::simulateEvent(window.windowHandle(), true, c.key.key(), c.key.keyboardModifiers(), QString(), true);
        EXPECT_EQ(triggered.count(), 0) << "a held key's repeat";
        QTest::keyClick(window.windowHandle(), c.key.key(), c.key.keyboardModifiers());
        EXPECT_EQ(triggered.count(), 1);
        if (window.Help() != nullptr) window.Help()->close();
    }
}

TEST_F(MenuItemsTest, AnOpenMenuKeepsItsKeys) {
    // Where the window system hands a menu's keys to the main window (Wayland),
    // Escape must close the menu, not pause the game.
    MainWindow& window = ShownWindow();
    window.Menus().gameMenu->popup(window.mapToGlobal(QPoint(40, 500)));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(window.MainTimer().Enabled());
    EXPECT_FALSE(Paused(window));
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000))
        << "Escape closes the menu";
    window.Menus().gameMenu->close();
}

TEST_F(MenuItemsTest, ShortcutsLeaveTheNameFieldAlone) {
    MainWindow& window = ShownWindow();
    QWindow* handle = window.windowHandle();
    window.OnShowRecords();  // records on demand: the name field has the focus
    ASSERT_EQ(window.focusWidget(), window.RecordsScreen().Name());
    window.RecordsScreen().Name()->clear();
    // The panel stopped the game without the pause lamp; Pause (no shortcut)
    // lights it, and the game stays stopped behind the panel.
    QTest::keyClick(handle, Qt::Key_Pause);
    ASSERT_TRUE(window.Rules().State().Paused);
    ASSERT_FALSE(window.MainTimer().Enabled());
    const int columnBefore = window.Rules().State().PieceX;

    for (const char letter : {'p', 'o', 'p'}) QTest::keyClick(handle, letter);
    QTest::keyClick(handle, Qt::Key_Escape);
    QTest::keyClick(handle, Qt::Key_F1);
    QTest::keyClick(handle, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(handle, Qt::Key_Q, Qt::ControlModifier);
    {
        ModalCloser closer;  // a dialog that should not open: closed, so that a fault cannot hang the test
        QTest::keyClick(handle, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(closer.opened.isEmpty()) << closer.opened.join(QLatin1Char(' ')).toStdString();
    }
    QTest::keyClick(handle, Qt::Key_Left);  // reaches the game, which stands behind the panel

    EXPECT_EQ(window.RecordsScreen().Name()->text(), QStringLiteral("pop"));
    EXPECT_FALSE(window.MainTimer().Enabled());
    EXPECT_TRUE(window.Rules().State().Paused) << "neither P nor Escape toggled it";
    EXPECT_EQ(window.Help(), nullptr);
    EXPECT_FALSE(QFile::exists(Dir() + QStringLiteral("game.ini")));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Rules().State().PieceX, columnBefore);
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
    MainWindow& window = ShownWindow();
    window.Rules().EditState().Score = 42;
    window.OnPauseButton();  // any handler shows the counters afresh
    window.OnPauseButton();

    const struct {
        QObject* object;
        const char* name;
    } cases[] = {
        {window.Screen().gameMenuButton, "Игра"},
        {window.Screen().pauseButton, "Пауза"},
        {window.Screen().optionsMenuButton, "Опции"},
        {window.Screen().helpMenuButton, "Помощь"},
        {window.Screen().closeButton, "Закрыть"},
        {window.Screen().minimiseButton, "Свернуть"},
        {window.Screen().scoreCounter, "Очки: 42"},
        {window.Screen().levelCounter, "Уровень: 1"},
        {window.Screen().bombsCounter, "Бомбы: 3"},
        {window.Menus().gameMenu, "Игра"},
        {window.Menus().optionsMenu, "Опции"},
        {window.Menus().helpMenu, "Помощь"},
        {window.RecordsScreen().Name(), "Имя"},
        {window.RecordsScreen().Button(), "Новая игра"},
    };
    for (const auto& c : cases) EXPECT_EQ(NameOf(c.object), QString::fromUtf8(c.name)) << c.name;
    EXPECT_EQ(NameOf(window.Screen().bestScoreCounter), QStringLiteral("Рекорд: ") + window.Screen().bestScoreCounter->text());
    EXPECT_EQ(NameOf(window.RecordsScreen().ScoreLabel(0)), QStringLiteral("Очки: ") + window.RecordsScreen().ScoreLabel(0)->text());
    for (QWidget* button : {static_cast<QWidget*>(window.Screen().gameMenuButton), static_cast<QWidget*>(window.Screen().pauseButton)})
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description).isEmpty());

    QStringList names;
    CollectNames(QAccessible::queryAccessibleInterface(&window), names);
    for (const char* name : {"Игра", "Пауза", "Опции", "Помощь", "Очки: 42", "Стакан"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
}

}  // namespace
}  // namespace pelm::test

#include "menu_items_test.moc"
