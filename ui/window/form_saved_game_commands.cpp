// The saved game's commands: load it from game.ini and save it there with
// one click; save it into a file of the player's choice ("Сохранить как...")
// and load such a file given on the command line or dropped on the window.
#include "ui/window/main_window.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>
#include <QCoreApplication>

#include <string>

#include "storage/profile_file.h"
#include "storage/saved_game.h"
#include "storage/stored_keys.h"
#include "ui/window/error_report.h"

namespace pelm {
namespace {

// A key is in the file when two different defaults read back the same text.
bool HasKey(const ProfileFile& file, std::string_view section, std::string_view key) {
    return file.ReadString(section, key, "") == file.ReadString(section, key, "-");
}

// game.ini holds a saved game when any key that saving writes is in it; a
// missing file, an empty one or one of other sections only holds none. A
// file written by hand with a few of the keys still loads.
bool HoldsSavedGame(const ProfileFile& file) {
    return stored::AnySavedGameKey(
        [&](std::string_view section, std::string_view key) { return HasKey(file, section, key); });
}

}  // namespace

void TForm1::LoadGameFrom(const std::string& path) {
    const ProfileFile file(path);
    // Nothing to load: the game in progress stays as it is.
    if (!HoldsSavedGame(file)) {
        ShowMessage(QCoreApplication::translate("TForm1", "Нет сохранённой игры"));
        return;
    }
    uint16_t interval = main_timer.Interval();
    game_.LoadSavedGame([&](GameState& state) { LoadGame(file, state, interval); });
    EndRecordsOnDemand();
    main_timer.SetInterval(interval);
    PaintField();
    PaintPreview();
}

void TForm1::N2Click() { OpenGameFile(QString::fromStdString(files_->SavedGame())); }

void TForm1::OpenGameFile(const QString& path) {
    // Loaded when no resolution is running, as a new game starts.
    Handle([this, path = path.toStdString()] {
        game_.WhenIdle([this, path] { Handle([this, path] { LoadGameFrom(path); }); });
    });
}

void TForm1::N3Click() {
    // Saved when no resolution is running, so a half-resolved well is never stored.
    Handle([this] {
        game_.WhenIdle(
            [this] { Handle([this] { SaveGame(files_->SavedGame(), game_.State(), main_timer.Interval()); }); });
    });
}

void TForm1::N6Click() {
    Handle([this] {
        // The game waits while the player picks a name, and runs on after.
        const bool wasRunning = TimerEnabled() && !game_.State().Over;
        PauseIfRunning();
        RefreshView();  // the red lamp and "Пауза" show while the dialog is open
        QFileDialog dialog(this, QCoreApplication::translate("TForm1", "Сохранить как"),
                           QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                           QCoreApplication::translate("TForm1", "Сохранённые игры (*.ini)"));
        dialog.setObjectName(QStringLiteral("SaveAsDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("ini"));
        dialog.selectFile(QCoreApplication::translate("TForm1", "Шарики.ini"));
        const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
        if (wasRunning && game_.State().PauseLampRed) game_.TogglePause();
        if (!chosen) return;
        QString path = dialog.selectedFiles().constFirst();
        if (!path.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive)) path += QStringLiteral(".ini");
        game_.WhenIdle([this, file = path.toStdString()] {
            Handle([this, file] { SaveGame(file, game_.State(), main_timer.Interval()); });
        });
    });
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.constFirst().isLocalFile()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile()) return;
    event->acceptProposedAction();
    OpenGameFile(urls.constFirst().toLocalFile());
}

}  // namespace pelm
