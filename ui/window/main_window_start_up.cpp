// The start-up sequence StartUp, run once when the window is made, and the
// sound output it leaves for the moment the window is first shown.
#include "ui/window/main_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <malloc.h>

#include <cstring>
#include <filesystem>
#include <span>

#include "assets/ani_file.h"
#include "game/rounding.h"
#include "assets/pictures.h"
#include "media/audio_device.h"
#include "media/effects.h"
#include "media/music_player.h"
#include "media/options.h"
#include "media/playlist.h"
#include "storage/profile_file.h"
#include "storage/regular_file.h"
#include "ui/window/chrome.h"
#include "ui/window/error_report.h"
#include "ui/window/gamepad.h"
#include "ui/window/program_icon.h"
#include "ui/window/stored_bindings.h"
#include "ui/render/paint_box.h"
#include "ui/records/records_panel.h"

namespace pelm {

void MainWindow::StartUp() {
    // The folders of every file the game keeps: beside the executable when
    // the game's data lies there, else the player's data folder.
    if (!settings_.appDir.isEmpty())
        files_ = GameFiles::Portable(QFile::encodeName(settings_.appDir).toStdString());
    else if (!files_)
        files_ = FilesOfThisProgram(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    NoticeUnusableFolder();
    // The records table. A table that cannot be read is not reported: the
    // rows read before the failure stay, and the first game is played anyway.
    try {
        records_.LoadRecords(files_->Scores());
    } catch (...) {
    }
    // The players, the playlist of the Music folder, and the music and
    // sound switches read from options.ini. The first track starts once the
    // sound output is open, right after the window is shown.
    effects_ = std::make_unique<EffectPlayer>();
    music_ = std::make_unique<MusicPlayer>(Playlist::FromFolders(files_->MusicFolders()),
                                           [this](std::function<void()> task) { Post(std::move(task)); });
    options_ = std::make_unique<OptionSwitches>(files_->Options(), *music_, *effects_);
    options_->Load();
    options_->Store().OnChange([this](Option option) { ApplyOption(option); });
    // The player's keys, under [keys] beside the options.
    bindings_ = Bindings(ReadBindings(ProfileFile(options_->Store().Path())));
    for (const OptionRow& row : kOptionTable)
        if (row.menuSwitch) ShowOption(row.option);
    // The ball look and the skin stored with them; the skin shows at once,
    // the look once the painter is made below.
    ballLook_ = kBallLooks.at(static_cast<size_t>(options_->Get<int>(Option::BallLook)));
    const Skin storedSkin = kSkins.at(static_cast<size_t>(options_->Get<int>(Option::Skin)));
    // The stored zoom, as far as the screen holds it.
    zoom_ = std::min(kZooms.at(static_cast<size_t>(options_->Get<int>(Option::Zoom))), LargestZoom());
    // The rules: an empty Board, the clock's seed and the first next column.
    game_.InitialiseAtStartup();
    // The cell size follows the sprite sheet; the painter works it out and
    // keeps only what it shows of the two pictures. It comes before the
    // skin, whose words are still being painted ahead meanwhile.
    painter_.emplace(SheetOf(ballLook_), LoadZoomed("backdrop"), zoom_);
    painter_->SetLandingGuide(options_->Get<bool>(Option::LandingGuide));
    // The chrome's pictures, each decoded once: the skin's, drawn for the
    // zoom; the skin also colours the painter's pause plate.
    ApplySkin(storedSkin);
    TickLookAndSkin();
    // The ball cursor. Only a plain file is read: a FIFO or a link to a
    // device in its place would hold start-up for ever; it reads as missing,
    // and so does a file too large to be a cursor.
    {
        std::string bytes;
        std::optional<AniCursor> cursor;
        if (ReadRegularFile(files_->Cursor(), bytes, kMaxAniFileSize) == FileRead::Ok)
            cursor = ParseAni(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (cursor) cursors_.SetBallCursor(*cursor);
        if (!cursors_.HasBallCursor()) ShowMessage(QStringLiteral("Cursor not loaded"));
    }
    // The children cover the whole window: it never fills a background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    // The window's one size around a playfield of ColCount x RowCount cells.
    FitToZoom();
    // The drawing surfaces show the painter's buffers (their composers are
    // wired with the other callbacks).
    screen_.playfield->SetImage(&painter_->FieldBuffer());
    screen_.preview->SetImage(&painter_->PreviewBuffer());
    // The first game.
    game_.ResetGame(options_->Get<int>(Option::StartLevel));
    game_.SpawnColumn();
    RefreshView();
    // The timer is enabled at 200 ms from the design; ticks may come from now on.
    tickTimer_.Start();
}

void MainWindow::NoticeUnusableFolder() {
    const int error = files_->PreparePlayerFolder();
    // The settings may have a folder of their own (the desktop's config folder).
    const bool apart = files_->SettingsApart();
    const int configError = apart ? files_->PrepareConfigFolder() : 0;
    if (error == 0 && configError == 0) return;
    const auto folderAndReason = [](const QString& text, const std::filesystem::path& folder, int reason) {
        return text.arg(QString::fromStdString(folder.string())) + QLatin1Char('\n') +
               QString::fromLocal8Bit(std::strerror(reason));
    };
    QStringList parts;
    if (error != 0) {
        // Said here, once: the records that cannot be kept are not reported again.
        recordsFailureReported_ = true;
        if (!files_->HasPlayerFolder()) {
            ShowMessage(QCoreApplication::translate(
                "MainWindow",
                "Записи, настройки и сохранённая игра не будут сохраняться: не задана домашняя папка (HOME)."));
            return;
        }
        parts << folderAndReason(
            apart ? QCoreApplication::translate(
                        "MainWindow", "Записи и сохранённая игра не будут сохраняться: в папку %1 нельзя записать.")
                  : QCoreApplication::translate(
                        "MainWindow",
                        "Записи, настройки и сохранённая игра не будут сохраняться: в папку %1 нельзя записать."),
            files_->PlayerFolder(), error);
    }
    if (configError != 0)
        parts << folderAndReason(
            QCoreApplication::translate("MainWindow", "Настройки не будут сохраняться: в папку %1 нельзя записать."),
            files_->ConfigFolder(), configError);
    ShowMessage(parts.join(QStringLiteral("\n\n")));
}

namespace {

// Runs a task once, right after the window's first expose: handling it
// paints the window and sends the frame to the screen. A window that is not
// exposed soon (mapped on another desktop) gets the task all the same.
class AfterFirstExpose : public QObject {
public:
    AfterFirstExpose(QWidget* form, std::function<void()> task) : QObject(form), task_(std::move(task)) {
        if (QWindow* window = form->windowHandle()) {
            window->installEventFilter(this);
            QTimer::singleShot(kLongestWaitMs, this, [this] { Run(); });
        } else {
            Run();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            Run();
        }
        return false;
    }

private:
    static constexpr int kLongestWaitMs = 1000;

    // Queued: it runs after the event in hand (the expose and its paint).
    void Run() {
        if (!task_) return;
        QTimer::singleShot(0, parent(), std::move(task_));
        task_ = nullptr;
        deleteLater();
    }

    std::function<void()> task_;
};

}  // namespace

void MainWindow::OpenDevicesAfterFirstFrame() {
    // The program's icon (its pictures decoded and sent to the window system),
    // the gamepad's device scan and the sound output (its libraries and
    // effects) wait for the first frame: the player sees the well first.
    new AfterFirstExpose(this, [this] {
        SetProgramIcon();
        Handle([this] { gamepad_->Open(); });
        if (settings_.openAudio) StartAudio();
        // What the start-up's threads and its pictures decoded ahead left free
        // in the heaps goes back to the system.
        malloc_trim(0);
    });
}

void MainWindow::StartAudio() {
    Handle([this] {
        // The output sleeps while nothing sounds; the end of an effect comes
        // on the audio thread and is handled here.
        audio_ = std::make_unique<AudioDevice>([this](std::function<void()> task) {
            QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
        });
        for (const auto& [effect, name] : EffectNames) {
            const QByteArray wave = LoadWave(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
            effects_->Register(effect, std::as_bytes(std::span(wave.constData(), static_cast<size_t>(wave.size()))));
        }
        // Start-up's first track (the playlist was read before the window
        // showed), when the stored switch has the music on.
        if (options_->Music()) music_->RestartFromFirst();
    });
}

void MainWindow::LeaveSoundToExit() {
    if (audio_) audio_->AbandonAtExit();
}

}  // namespace pelm
