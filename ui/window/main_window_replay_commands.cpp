// Watching a replay in the window: "Посмотреть последнюю игру" shows the last
// game's replay over the game in play, which waits paused; a bar at the foot
// of the playfield says how far it has played and at what speed; the keys
// drive the replay and reach no game; Escape leaves.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTimer>

#include "storage/records_table.h"
#include "storage/regular_file.h"
#include "storage/match_replay_file.h"
#include "storage/replay_file.h"
#include "ui/records/records_panel.h"
#include "ui/render/paint_box.h"
#include "ui/window/error_report.h"
#include "ui/window/key_preview.h"
#include "ui/window/main_window.h"
#include "ui/window/match_session.h"
#include "ui/window/replay_viewer.h"
#include "ui/window/saved_game_file.h"

#include <exception>
#include <functional>
#include <string>

namespace pelm {
namespace {

// What the player is told of a replay that cannot be shown.
QString ReplayRefusal(FileRead file, const ReplayRead& read, bool lastGame = true) {
    // The read result counts only once the file itself was read: ReadKeptReplay leaves it
    // untouched on any other outcome, so the file's state is judged first.
    if (file != FileRead::Ok)
        return lastGame ? QCoreApplication::translate("MainWindow", "Повтора последней игры ещё нет")
                        : QCoreApplication::translate("MainWindow", "Повтора этой игры больше нет");
    switch (read.fault) {
        case ReplayFault::None: break;
        case ReplayFault::NotAReplay: return QCoreApplication::translate("MainWindow", "Это не повтор игры");
        case ReplayFault::FutureVersion:
            return QCoreApplication::translate("MainWindow", "Повтор записан более новой версией игры");
        case ReplayFault::Damaged:
            return QCoreApplication::translate("MainWindow", "Файл повтора повреждён") + QStringLiteral("\n") +
                   QString::fromStdString(read.detail);
    }
    // Reached when the fault is None: there is nothing to tell, and the text is empty.
    return {};
}

}  // namespace

// Gives the replay, or nothing after telling the player why, so a caller only has to test the
// result. An unread file leaves the default ReplayRead with no replay in it, and one check covers
// both kinds of failure.
std::optional<Replay> MainWindow::ReadKeptReplay(const std::string& path, bool lastGame) {
    std::string bytes;
    const FileRead file = ReadRegularFile(path, bytes, MaxReplayFileSize);
    ReplayRead read;
    if (file == FileRead::Ok) read = ReadReplayFile(bytes);
    if (!read.replay) ShowMessage(ReplayRefusal(file, read, lastGame));
    return std::move(read.replay);
}

const GameState& MainWindow::ShownState() const {
    if (viewer_) return viewer_->State();
    return demo_ ? demo_->State() : game_.State();
}

void MainWindow::OnWatchLastGame() {
    Handle([this] {
        if (std::optional<Replay> replay = ReadKeptReplay(files_->LastReplay(), true)) WatchReplay(std::move(*replay));
    });
}

void MainWindow::OnWatchRecord(int row) {
    Handle([this, row] {
        const std::string& name = records_.Row(row).replay;
        // A row without a replay does nothing and shows no message. The name comes from the table,
        // so it must pass IsReplayFileName before it becomes part of a path.
        if (name.empty() || !IsReplayFileName(name) || !files_->HasPlayerFolder()) return;
        if (std::optional<Replay> replay = ReadKeptReplay((files_->ReplaysFolder() / name).string(), false))
            WatchReplay(std::move(*replay));
    });
}

bool MainWindow::WatchReplayFile(const std::string& path) {
    std::string bytes;
    const FileRead file = ReadRegularFile(path, bytes, MaxReplayFileSize);
    if (file != FileRead::Ok || !bytes.starts_with(ReplayFileMark)) return false;
    // One game's replay, or a match's (a version of its own).
    AnyReplayRead any = ReadAnyReplayFile(bytes);
    if (any.match) {
        WatchMatch(*any.match);
        return true;
    }
    ReplayRead read{std::move(any.game), any.fault, std::move(any.detail)};
    if (!read.replay) {
        ShowMessage(ReplayRefusal(file, read) + QStringLiteral("\n") + ShownPath(path));
        return true;
    }
    WatchReplay(std::move(*read.replay));
    return true;
}

void MainWindow::WatchReplay(Replay replay) {
    LeaveDemo();
    LeaveMatch();  // one game's replay shows over the single game
    PauseIfRunning();
    // The records panel covers the well: it steps aside while the replay plays.
    if (RecordsShown()) {
        screen_.recordsPanel->hide();
        recordsBehindReplay_ = true;
    }
    viewer_.reset();
    viewer_ = std::make_unique<ReplayViewer>(std::move(replay), *this, [this] { ShowReplayState(); });
    if (replayBar_ == nullptr) {
        replayBar_ = new QProgressBar(screen_.playfield);
        replayBar_->setObjectName(QStringLiteral("replayBar"));
        replayBar_->setRange(0, 1000);
        replayBar_->setTextVisible(true);
    }
    const QRect field = screen_.playfield->rect();
    replayBar_->setGeometry(field.left(), field.bottom() - 17, field.width(), 18);
    replayBar_->show();
    keyPreview_->Intercept([this](const QKeyEvent& key) { return ReplayKey(key); });
    ShowReplayState();
}

void MainWindow::OnSaveReplayAs() {
    Handle([this] {
        // During a match, the match's replay; else the replay shown, the
        // computer's game shown, or the game in play's.
        std::function<void(const std::string&)> save;
        if (match_) {
            save = [replay = match_->Rules().Recording()](const std::string& path) { SaveMatchReplayFile(path, replay); };
        } else {
            save = [replay = viewer_ ? viewer_->Player().Recorded()
                             : demo_ ? demo_->Playing().Recording()
                                     : game_.Recording()](const std::string& path) { SaveReplayFile(path, replay); };
        }
        PauseIfRunning();
        RefreshView();
        QFileDialog dialog(this, QCoreApplication::translate("MainWindow", "Сохранить повтор"), QDir::homePath(),
                           QCoreApplication::translate("MainWindow", "Повторы игр (*.pelmreplay)"));
        dialog.setObjectName(QStringLiteral("SaveReplayDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("pelmreplay"));
        dialog.selectFile(QCoreApplication::translate("MainWindow", "Шарики.pelmreplay"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
        QString path = dialog.selectedFiles().constFirst();
        if (!path.endsWith(QStringLiteral(".pelmreplay"), Qt::CaseInsensitive)) path += QStringLiteral(".pelmreplay");
        QString failure;
        try {
            save(QFile::encodeName(path).toStdString());
            return;
        } catch (const std::exception& error) {
            failure = ErrorText(error);
        }
        Report(failure, ReportTo::MessageBox);  // outside the catch: the box runs a loop of its own
    });
}

void MainWindow::OnPlaySameBalls() {
    Handle([this] {
        if (viewer_) {
            const Replay replay = viewer_->Player().Recorded();
            LeaveReplay();
            PlaySameBalls(replay);
            return;
        }
        if (demo_) {
            const Replay replay = demo_->Playing().Recording();
            LeaveDemo();
            PlaySameBalls(replay);
            return;
        }
        if (const std::optional<Replay> replay = ReadKeptReplay(files_->LastReplay(), true)) PlaySameBalls(*replay);
    });
}

void MainWindow::PlaySameBalls(const Replay& replay) {
    // As a new game: after a resolution in progress, with the records written.
    game_.WhenIdle([this, replay] {
        Handle([this, replay] {
            StoreRecords();
            HideRecords();
            recordsBehindReplay_ = false;
            ReplayState start = replay.start;
            // Our best score, and it runs at once (under a minimised window, from the restore on).
            start.bestScore = ::pelm::ReadBestScore(files_->Scores()).value_or(game_.State().BestScore);
            start.paused = start.halted = false;
            start.suspendedFor = game_.State().SuspendedFor & static_cast<uint8_t>(Suspension::Minimised);
            raceSeeds_.assign(replay.seeds.begin(), replay.seeds.end());
            raceScore_ = replay.end.score;
            game_.StartFrom(replay.well, start);
        });
    });
}

void MainWindow::LeaveReplay() {
    if (!viewer_) return;
    viewer_.reset();
    keyPreview_->Intercept(nullptr);
    if (replayBar_ != nullptr) replayBar_->hide();
    ShowGameInPlayAgain();
}

void MainWindow::ShowGameInPlayAgain() {
    // The records panel comes back as it was, its name field ready for typing.
    if (recordsBehindReplay_) {
        recordsBehindReplay_ = false;
        RecordsScreen().show();
        RecordsScreen().raise();
        RecordsScreen().Name()->setFocus(Qt::OtherFocusReason);
    }
    PaintField();
    PaintPreview();
    RefreshView();
}

bool MainWindow::ReplayKey(const QKeyEvent& key) {
    if (!viewer_) return false;
    switch (key.key()) {
        case Qt::Key_Escape: LeaveReplay(); break;
        case Qt::Key_Space:
        case Qt::Key_P: viewer_->SetPaused(!viewer_->Paused()); break;
        case Qt::Key_Right:
        case Qt::Key_Period: viewer_->Step(); break;
        case Qt::Key_Plus:
        case Qt::Key_Equal: viewer_->Faster(); break;
        case Qt::Key_Minus: viewer_->Slower(); break;
        default: break;
    }
    // Keys without a meaning here are swallowed too, so none reaches the paused game.
    return true;
}

void MainWindow::ShowReplayState() {
    if (!viewer_) return;
    RefreshView();
    // A replay watched from the records ends back at them, once the viewer's
    // own event is over.
    if (recordsBehindReplay_ && viewer_->Player().Over())
        QTimer::singleShot(0, this, [this] {
            Handle([this] {
                // Checked again because the task was queued: the replay may have been left or
                // replaced since, and several updates may each have queued one. Leaving at once
                // would destroy the viewer inside its own callback.
                if (viewer_ && recordsBehindReplay_ && viewer_->Player().Over()) LeaveReplay();
            });
        });
    // The bar runs from 0 to 1000, so a progress of 0.5 shows as 500; the cast rounds down.
    replayBar_->setValue(static_cast<int>(viewer_->Progress() * 1000));
    const double speed = viewer_->Speed();
    // Any speed below 1 reads as ½, while 2.0 reads as 2 without decimals.
    const QString speedText = speed < 1 ? QStringLiteral("½") : QString::number(speed);
    replayBar_->setFormat(viewer_->Paused()
                              ? QCoreApplication::translate("MainWindow", "Повтор ×%1, пауза").arg(speedText)
                              : QCoreApplication::translate("MainWindow", "Повтор ×%1").arg(speedText));
}

}  // namespace pelm
