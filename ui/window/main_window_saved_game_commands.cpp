// The saved game's commands: load it from game.ini and save it there with
// one click; save it into a file of the player's choice ("Сохранить как...")
// and load such a file chosen in a file dialog ("Открыть файл..."), given on
// the command line or dropped on the window.
#include "ui/window/main_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <optional>
#include <string>

#include "storage/profile_file.h"
#include "storage/replay_file.h"
#include "storage/saved_game.h"
#include "game/replay_player.h"
#include "ui/window/error_report.h"
#include "ui/window/program_icon.h"
#include "ui/window/saved_game_file.h"

namespace pelm {
namespace {

// Where "Сохранить как..." and "Открыть файл..." start: the player's
// documents, or the home folder where there is no documents folder (the
// dialog would otherwise open elsewhere with the folder's name typed in as
// a file name).
QString SavedGamesFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The saved game in the file at `path`, or nothing when the file holds
// none: the player is then told why.
std::optional<std::string> ReadSavedGame(const std::string& path, bool named) {
    SavedGameFile file = ReadSavedGameFile(path, named);
    if (!file.bytes) ShowMessage(file.message);
    return std::move(file.bytes);
}

// Asks whether the saved game in `path` replaces the game in progress.
bool AskToReplace(QWidget* parent, const std::string& path) {
    SetProgramIcon();  // a file named on the command line may ask before the first frame
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                    QCoreApplication::translate("MainWindow", "Открыть сохранённую игру вместо текущей?") +
                        QLatin1Char('\n') + ShownPath(path),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("ReplaceGameQuestion"));
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("MainWindow", "Да"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("MainWindow", "Нет"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace

void MainWindow::LoadGameFrom(const std::string& bytes) {
    const ProfileFile file = ProfileFile::FromBytes(bytes);
    uint16_t interval = tickTimer_.Interval();
    // A replay shown over the old game closes: the opened game is the one to see.
    recordsBehindReplay_ = false;
    LeaveReplay();
    LeaveDemo();
    raceSeeds_.clear();  // a replay raced before gives no more columns
    raceScore_.reset();
    // The interval before the game's recording begins, so that it starts with it.
    game_.LoadSavedGame([&](GameState& state) {
        LoadGame(file, state, interval);
        tickTimer_.SetInterval(interval);
    });
    // A save that carries the game's replay so far, which plays to this very
    // game: the replay goes on. An older save, or one changed since, starts one.
    if (const ReplayRead prior = ReadReplaySection(file.Bytes(), SavedReplaySection);
        prior.replay && ReplayLeadsTo(*prior.replay, game_.State(), interval))
        game_.ContinueRecording(*prior.replay);
    EndRecordsOnDemand();
    PaintField();
    PaintPreview();
}

void MainWindow::OnOpenGame() { OpenSavedGame(files_->SavedGame(), false); }

void MainWindow::OpenGameFile(const std::string& path) { OpenSavedGame(path, true); }

void MainWindow::OpenSavedGame(const std::string& path, bool named) {
    // Loaded when no resolution is running, as a new game starts. A file
    // that holds no game leaves the game in progress as it is.
    Handle([this, path, named] {
        if (named && WatchReplayFile(path)) return;  // a replay shows over the game, which stays
        LeaveMatch();  // a saved game opened during a match is the single game's
        game_.WhenIdle([this, path, named] {
            Handle([this, path, named] {
                if (const std::optional<std::string> bytes = ReadSavedGame(path, named)) LoadGameFrom(*bytes);
            });
        });
    });
}

void MainWindow::OnOpenFile() {
    Handle([this] {
        // The game waits while the player picks a file, as for "Сохранить как...".
        PauseIfRunning();
        RefreshView();
        QFileDialog dialog(this, QCoreApplication::translate("MainWindow", "Открыть файл"), SavedGamesFolder(),
                           QCoreApplication::translate("MainWindow", "Сохранённые игры (*.ini)") + QStringLiteral(";;") +
                               QCoreApplication::translate("MainWindow", "Повторы игр (*.pelmreplay)") +
                               QStringLiteral(";;") + QCoreApplication::translate("MainWindow", "Все файлы (*)"));
        dialog.setObjectName(QStringLiteral("OpenFileDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
        if (chosen) OpenSavedGame(QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString(), true);
    });
}

void MainWindow::SaveGameWithReplay(const std::string& path) {
    const Replay replay = game_.Recording();
    SaveGame(path, game_.State(), tickTimer_.Interval(), &replay);
}

void MainWindow::OnSaveGame() {
    // Saved when no resolution is running, so a half-resolved well is never stored.
    Handle([this] { game_.WhenIdle([this] { Handle([this] { SaveGameWithReplay(files_->SavedGame()); }); }); });
}

void MainWindow::OnSaveGameAs() {
    Handle([this] {
        // The game waits while the player picks a name, and stays paused after,
        // as behind every window the game opens over itself.
        PauseIfRunning();
        RefreshView();  // the red lamp and "Пауза" show while the dialog is open
        QFileDialog dialog(this, QCoreApplication::translate("MainWindow", "Сохранить как"), SavedGamesFolder(),
                           QCoreApplication::translate("MainWindow", "Сохранённые игры (*.ini)"));
        dialog.setObjectName(QStringLiteral("SaveAsDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("ini"));
        dialog.selectFile(QCoreApplication::translate("MainWindow", "Шарики.ini"));
        const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
        if (!chosen) return;
        QString path = dialog.selectedFiles().constFirst();
        if (!path.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive)) path += QStringLiteral(".ini");
        game_.WhenIdle([this, file = QFile::encodeName(path).toStdString()] {
            Handle([this, file] { SaveGameWithReplay(file); });
        });
    });
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.constFirst().isLocalFile()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile()) return;
    event->acceptProposedAction();
    // Taken up once the drop is over: the program the file came from is not
    // kept waiting while the player answers a question.
    QTimer::singleShot(0, this, [this, path = LocalFilePath(urls.constFirst())] { OpenDroppedFile(path); });
}

void MainWindow::OpenDroppedFile(const std::string& path) {
    Handle([this, path] {
        if (WatchReplayFile(path)) return;
        const std::optional<std::string> bytes = ReadSavedGame(path, true);
        if (!bytes) return;
        // A game in progress (running, paused or behind the records panel)
        // is not replaced by a stray drop without asking; the game pauses
        // for the question and stays paused when it is answered "Нет".
        if (!game_.State().Over) {
            PauseIfRunning();
            RefreshView();
            if (!AskToReplace(this, path)) return;
        }
        game_.WhenIdle([this, saved = *bytes] { Handle([this, saved] { LoadGameFrom(saved); }); });
    });
}

}  // namespace pelm
