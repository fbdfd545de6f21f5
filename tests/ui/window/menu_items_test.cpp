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

namespace pelm::test {
namespace {

QString VersionText(const SDL_version& v) { return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.patch); }

// The fall's speed at level 3: two level-ups after a new game's.
const uint16_t kLevelThreeInterval = NextInterval(NextInterval(200));

// A game that differs from a fresh one in every part saving keeps, the
// speed of its level among them.
void MakeDistinctGame(MainWindow& form) {
    GameState& state = form.Rules().EditState();
    for (int x = 0; x < ColCount; ++x) state.Board[x][RowCount - 1] = x % 2 == 0 ? 2 : 6;
    state.Board[3][RowCount - 2] = 4;
    state.scores = "42";
    state.level = "3";
    state.bombs = "7";
    form.SetTimerInterval(kLevelThreeInterval);
}

// The game above, opened again.
void ExpectDistinctGame(MainWindow& form) {
    EXPECT_EQ(form.MainTimer().Interval(), kLevelThreeInterval);
    const GameState& state = form.Rules().State();
    EXPECT_EQ(state.scores, "42");
    EXPECT_EQ(state.level, "3");
    EXPECT_EQ(state.bombs, "7");
    EXPECT_EQ(state.Board[3][RowCount - 2], 4);
    EXPECT_EQ(state.Board[0][RowCount - 1], 2);
    EXPECT_EQ(state.Board[1][RowCount - 1], 6);
}

class MenuItemsTest : public MainWindowTest {
protected:
    MainWindow& ShownForm() {
        MainWindow& form = MakeForm();
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        return form;
    }
    static bool Paused(MainWindow& form) { return !form.MainTimer().Enabled() && form.Rules().State().PauseLampRed; }
};

TEST_F(MenuItemsTest, HelpOpensWithTheSheetsBallsAndPausesTheGame) {
    MainWindow& form = ShownForm();
    ASSERT_TRUE(form.MainTimer().Enabled());
    form.Menus().helpContents->trigger();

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
    form.OnPauseButton();
    EXPECT_TRUE(form.MainTimer().Enabled());
    // Opened again over a paused game, it does not run it on.
    form.OnPauseButton();
    form.Menus().helpContents->trigger();
    EXPECT_TRUE(Paused(form));
}

TEST_F(MenuItemsTest, AboutShowsTheVersionAndTheLibrariesInUse) {
    MainWindow& form = ShownForm();
    form.Menus().about->trigger();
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
    // No wider than the game: the text wraps, whole, beside the game's icon.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_LE(dialog->width(), form.width());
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
        MainWindow& form = ShownForm();
        ASSERT_TRUE(form.MainTimer().Enabled());
        const int32_t row = form.Rules().State().PieceY;
        c.action(form)->trigger();
        QWidget* window = c.opened(form);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(Paused(form));
        EXPECT_EQ(form.Screen().gameMenuButton->Picture(), LoadPicture(ChromePicture::LampRed));
        QTest::qWait(300);  // no tick may come while it is open
        EXPECT_EQ(form.Rules().State().PieceY, row);
        window->close();
        EXPECT_TRUE(Paused(form)) << "closing it leaves the game paused";
        c.action(form)->trigger();
        EXPECT_TRUE(Paused(form)) << "opened over a paused game";
        c.opened(form)->close();
        form.OnPauseButton();
        EXPECT_TRUE(form.MainTimer().Enabled());
        EXPECT_FALSE(form.Rules().State().PauseLampRed);
    }
}

// A message box is a window over the game too: "Открыть..." on a game.ini
// that cannot be read tells so in a box, and the game waits behind it.
TEST_F(MenuItemsTest, AMessageBoxPausesARunningGameAndLeavesItPaused) {
    ASSERT_TRUE(QDir(Dir()).mkdir(QStringLiteral("game.ini")));
    MainWindow& form = ShownForm();
    ASSERT_TRUE(form.MainTimer().Enabled());
    for (const char* when : {"over a running game", "over a paused game: it stays paused"}) {
        SCOPED_TRACE(when);
        messages_.texts.clear();
        form.Menus().openGame->trigger();
        ASSERT_EQ(messages_.texts.size(), 1);
        EXPECT_TRUE(messages_.texts[0].startsWith(QStringLiteral("Нет сохранённой игры\n")))
            << messages_.texts[0].toStdString();
        EXPECT_TRUE(Paused(form));
        EXPECT_EQ(form.Screen().gameMenuButton->Picture(), LoadPicture(ChromePicture::LampRed));
    }
}

TEST_F(MenuItemsTest, SettingsChangeAndStoreTheOptionsAtOnce) {
    MainWindow& form = ShownForm();
    form.Menus().settings->trigger();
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
    MainWindow& again = MakeForm();
    EXPECT_EQ(again.Effects().Volume(), 64);
    EXPECT_EQ(again.Music().Volume(), 0);
    EXPECT_TRUE(again.Options().PauseOnFocusLoss());
}

TEST_F(MenuItemsTest, FocusLossPausesOnlyWhenAsked) {
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        WriteFile(Dir() + QStringLiteral("options.ini"),
                  std::string("[options]\r\npauseonfocusloss=") + (asked ? "1" : "0") + "\r\n");
        MainWindow& form = ShownForm();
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
        QTimer::singleShot(0, [name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            dialog->selectFile(name);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }
    QString SaveDistinctGame(const QString& name) {
        MainWindow& form = ShownForm();
        MakeDistinctGame(form);
        const QString path = dir_.path() + QStringLiteral("/elsewhere/") + name;
        EXPECT_TRUE(QDir().mkpath(dir_.path() + QStringLiteral("/elsewhere")));
        ChooseInSaveDialog(path);
        form.Menus().saveGameAs->trigger();
        // Paused for the dialog, and paused after it, as behind every window of the game.
        EXPECT_FALSE(form.MainTimer().Enabled());
        EXPECT_TRUE(form.Rules().State().PauseLampRed);
        EXPECT_FALSE(QFile::exists(Dir() + QStringLiteral("game.ini")));
        return path;
    }
};

TEST_F(SaveAsTest, SavedFileOpensFromTheCommandLine) {
    const QString path = SaveDistinctGame(QStringLiteral("my game"));  // ".ini" is added
    ASSERT_TRUE(QFile::exists(path + QStringLiteral(".ini")));

    form_.reset();
    MainWindow::Settings settings = WindowSettings(Dir(), false);
    settings.openFile = (path + QStringLiteral(".ini")).toStdString();
    form_ = std::make_unique<MainWindow>(settings);
    EXPECT_EQ(form_->Rules().State().scores, "0");  // opened after start-up, once shown
    form_->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form_->Rules().State().scores == "42"; }, 3000));
    ExpectDistinctGame(*form_);
    EXPECT_TRUE(messages_.texts.isEmpty());
}

// Drops an address on the window; the window takes the file up once the
// drop is over.
void DropUrl(MainWindow& form, const QUrl& url) {
    QMimeData data;
    data.setUrls({url});
    const QPoint at(100, 100);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
    EXPECT_TRUE(drop.isAccepted());
}

void Drop(MainWindow& form, const QString& path) { DropUrl(form, QUrl::fromLocalFile(path)); }

// Answers the question a drop asks, whenever it shows, and notes what it saw
// while the question was open.
class QuestionAnswerer {
public:
    QuestionAnswerer(MainWindow& form, QMessageBox::StandardButton answer) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, &form, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || box->objectName() != QStringLiteral("ReplaceGameQuestion")) return;
            ++asked;
            pausedWhileAsked = !form.MainTimer().Enabled() && form.Rules().State().PauseLampRed;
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
        MainWindow& form = ShownForm();
        ASSERT_EQ(form.Rules().State().scores, "0");
        c.before(form);
        QuestionAnswerer answerer(form, c.answer);
        Drop(form, path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.asked > 0 || form.Rules().State().scores == "42"; }, 5000));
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
            ExpectDistinctGame(form);
        } else {
            EXPECT_EQ(form.Rules().State().scores, "0");
            EXPECT_EQ(form.Rules().State().Board[3][RowCount - 2], EmptyCell);
        }
        if (c.asked) {
            EXPECT_EQ(form.Rules().State().PauseLampRed, c.pausedAfter);
            EXPECT_EQ(form.MainTimer().Enabled(), !c.pausedAfter);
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
    MainWindow& form = ShownForm();
    MakeDistinctGame(form);
    QuestionAnswerer answerer(form, QMessageBox::No);
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const QString path = Dir() + QString::fromLatin1(file.name);
        file.make(QFile::encodeName(path).toStdString());
        const QString expected =
            QStringLiteral("Нет сохранённой игры\n") + path + QLatin1Char('\n') + QString::fromUtf8(file.reason);
        messages_.texts.clear();
        Drop(form, path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messages_.texts.isEmpty(); }, 5000));
        EXPECT_EQ(messages_.texts, QStringList{expected});
        messages_.texts.clear();
        form.OpenGameFile(QFile::encodeName(path).toStdString());
        EXPECT_EQ(messages_.texts, QStringList{expected});
        ExpectDistinctGame(form);
    }
    // A missing file from the command line: the same, with its reason.
    messages_.texts.clear();
    form.OpenGameFile((Dir() + QStringLiteral("missing.ini")).toStdString());
    EXPECT_EQ(messages_.texts, QStringList{QStringLiteral("Нет сохранённой игры\n") + Dir() +
                                           QStringLiteral("missing.ini\nнет такого файла")});
    ExpectDistinctGame(form);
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

    form_.reset();
    MainWindow::Settings settings = WindowSettings(Dir(), false);
    settings.openFile = odd;
    form_ = std::make_unique<MainWindow>(settings);
    form_->show();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return form_->Rules().State().scores == "42" || !messages_.texts.isEmpty(); }, 3000));
    ExpectDistinctGame(*form_);
    EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join(QLatin1Char('\n')).toStdString();

    MainWindow& form = ShownForm();
    QuestionAnswerer answerer(form, QMessageBox::Yes);
    DropUrl(form, QUrl::fromEncoded(QByteArray("file://") + QByteArray::fromStdString(odd).toPercentEncoding("/")));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return form.Rules().State().scores == "42" || !messages_.texts.isEmpty(); }, 5000));
    ExpectDistinctGame(form);
    EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join(QLatin1Char('\n')).toStdString();
}

// "Открыть файл...": a file dialog for any saved game, starting where "Сохранить
// как..." starts; the game waits while it is open and runs on after.
TEST_F(SaveAsTest, OpenFileChoosesASavedGameInAFileDialog) {
    const QString path = SaveDistinctGame(QStringLiteral("chosen.ini"));
    MainWindow& form = ShownForm();
    QString saveAsFolder;
    QTimer::singleShot(0, [&saveAsFolder] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        saveAsFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    form.Menus().saveGameAs->trigger();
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
                  (QStringList{QStringLiteral("Сохранённые игры (*.ini)"), QStringLiteral("Все файлы (*)")}));
        EXPECT_TRUE(Paused(form)) << "the game runs on behind the dialog";
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    form.Menus().openFile->trigger();
    EXPECT_TRUE(seen);
    ExpectDistinctGame(form);
    // Paused for the dialog; the game opened waits for the player's P.
    EXPECT_FALSE(form.MainTimer().Enabled());
    EXPECT_TRUE(form.Rules().State().PauseLampRed);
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
        form_.reset();
        MainWindow::Settings settings = WindowSettings(Dir(), false);
        settings.homePage = page;
        form_ = std::make_unique<MainWindow>(settings);
        EXPECT_EQ(form_->Menus().homePage->isEnabled(), !page.isEmpty());
        form_->OnVisitHomePage();
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("pelm-test"));
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(QStringLiteral("pelm-test://example.org/pelm"))});
}

// The keys: each acts as its command outside the name field, and none acts
// (the field gets the letter) while the name field has the focus.
TEST_F(MenuItemsTest, ShortcutsActAsTheirCommands) {
    MainWindow& form = ShownForm();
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

    MakeDistinctGame(form);
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(Dir() + QStringLiteral("game.ini")));
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(form.Rules().State().scores, "0");
    EXPECT_NE(form.MainTimer().Interval(), kLevelThreeInterval);
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    ExpectDistinctGame(form);
    // Ctrl+Shift+O: "Открыть файл...", its dialog (closed unchosen).
    {
        ModalCloser closer;
        QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(closer.opened, QStringList{QStringLiteral("OpenFileDialog")});
    }
    EXPECT_FALSE(form.MainTimer().Enabled()) << "paused for the dialog, and after it";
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
    MainWindow& form = ShownForm();
    form.Menus().gameMenu->popup(form.mapToGlobal(QPoint(40, 500)));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(form.MainTimer().Enabled());
    EXPECT_FALSE(Paused(form));
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000))
        << "Escape closes the menu";
    form.Menus().gameMenu->close();
}

TEST_F(MenuItemsTest, ShortcutsLeaveTheNameFieldAlone) {
    MainWindow& form = ShownForm();
    QWindow* window = form.windowHandle();
    form.OnShowRecords();  // records on demand: the name field has the focus
    ASSERT_EQ(form.focusWidget(), form.Screen().recordsPanel->Name());
    form.Screen().recordsPanel->Name()->clear();
    // The panel stopped the game without the pause lamp; let it run behind the panel.
    QTest::keyClick(window, Qt::Key_Pause);
    ASSERT_TRUE(form.MainTimer().Enabled());
    const int columnBefore = form.Rules().State().PieceX;

    for (const char letter : {'p', 'o', 'p'}) QTest::keyClick(window, letter);
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_F1);
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    {
        ModalCloser closer;  // a dialog that should not open: closed, so that a fault cannot hang the test
        QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(closer.opened.isEmpty()) << closer.opened.join(QLatin1Char(' ')).toStdString();
    }
    QTest::keyClick(window, Qt::Key_Left);  // the arrows still steer

    EXPECT_EQ(form.Screen().recordsPanel->Name()->text(), QStringLiteral("pop"));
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
    MainWindow& form = ShownForm();
    form.Rules().EditState().scores = "42";
    form.OnPauseButton();  // any handler shows the counters afresh
    form.OnPauseButton();

    const struct {
        QObject* object;
        const char* name;
    } cases[] = {
        {form.Screen().gameMenuButton, "Игра"},
        {form.Screen().pauseButton, "Пауза"},
        {form.Screen().optionsMenuButton, "Опции"},
        {form.Screen().helpMenuButton, "Помощь"},
        {form.Screen().closeButton, "Закрыть"},
        {form.Screen().minimiseButton, "Свернуть"},
        {form.Screen().scoreCounter, "Очки: 42"},
        {form.Screen().levelCounter, "Уровень: 1"},
        {form.Screen().bombsCounter, "Бомбы: 3"},
        {form.Menus().gameMenu, "Игра"},
        {form.Menus().optionsMenu, "Опции"},
        {form.Menus().helpMenu, "Помощь"},
        {form.Screen().recordsPanel->Name(), "Имя"},
        {form.Screen().recordsPanel->Button(), "Новая игра"},
    };
    for (const auto& c : cases) EXPECT_EQ(NameOf(c.object), QString::fromUtf8(c.name)) << c.name;
    EXPECT_EQ(NameOf(form.Screen().bestScoreCounter), QStringLiteral("Рекорд: ") + form.Screen().bestScoreCounter->text());
    EXPECT_EQ(NameOf(form.Screen().recordsPanel->ScoreLabel(0)), QStringLiteral("Очки: ") + form.Screen().recordsPanel->ScoreLabel(0)->text());
    for (QWidget* button : {static_cast<QWidget*>(form.Screen().gameMenuButton), static_cast<QWidget*>(form.Screen().pauseButton)})
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description).isEmpty());

    QStringList names;
    CollectNames(QAccessible::queryAccessibleInterface(&form), names);
    for (const char* name : {"Игра", "Пауза", "Опции", "Помощь", "Очки: 42", "Стакан"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
}

}  // namespace
}  // namespace pelm::test

#include "menu_items_test.moc"
