// The records table's commands: a new game (from the menu or the records
// panel's button), making the panel when it is first needed and showing it, renaming the new record's holder, and
// writing the table (merged with what other running games wrote) at a game's
// end, at a new game and when the window closes.
#include "ui/window/main_window.h"

#include <QCoreApplication>

#include <filesystem>
#include <system_error>

#include "media/music_player.h"
#include "media/options.h"
#include "ui/window/error_report.h"
#include "ui/window/key_preview.h"
#include "ui/records/records_panel.h"
#include "ui/render/paint_box.h"

namespace pelm {

void MainWindow::StartNewGame() {
    // A resolution still running finishes first, and the whole command waits
    // for it: that resolution may end the game and open the records panel,
    // which the new game must then close again.
    if (game_.Resolving()) {
        game_.WhenIdle([this] { Handle([this] { StartNewGame(); }); });
        return;
    }
    // A table that cannot be written does not hold the next game back.
    StoreRecords();
    HideRecords();
    // A replay shown over the old game closes, and the panel does not come
    // back after it: the new game is the one to see.
    recordsBehindReplay_ = false;
    LeaveReplay();
    LeaveDemo();
    // It runs under the green lamp, also when the old one was paused or the
    // records were shown over it.
    raceSeeds_.clear();  // a replay raced before gives no more columns
    raceScore_.reset();  // and the best score on record is the one to beat again
    game_.NewGame(options_->Get<int>(Option::StartLevel));
    // The music switch is the player's choice: with it on, the music starts
    // again from the first track; with it off, it stays silent.
    if (options_->Music()) music_->RestartFromFirst();
}

RecordsPanel& MainWindow::RecordsScreen() {
    if (screen_.recordsPanel != nullptr) return *screen_.recordsPanel;
    auto* panel = new RecordsPanel(stage_);
    screen_.recordsPanel = panel;
    panel->setObjectName(QStringLiteral("recordsPanel"));
    panel->hide();
    panel->setAccessibleName(QCoreApplication::translate("MainWindow", "Рекорды"));
    panel->setAccessibleDescription(QCoreApplication::translate("MainWindow", "Таблица рекордов"));
    panel->ShowTable(records_);
    PlaceRecords();
    connect(panel, &RecordsPanel::buttonActivated, this, [this] { OnNameConfirmed(); });
    connect(panel, &RecordsPanel::nameTextChanged, this, [this](const QString& text) { OnNameEdited(text); });
    connect(panel, &RecordsPanel::replayRequested, this, [this](int row) { OnWatchRecord(row); });
    // Keys typed into the name field are the field's, not the game's.
    keyPreview_->LeaveKeysTo(panel->Name());
    return *panel;
}

bool MainWindow::RecordsShown() const {
    return screen_.recordsPanel != nullptr && screen_.recordsPanel->isVisibleTo(this);
}

void MainWindow::HideRecords() {
    if (screen_.recordsPanel != nullptr) screen_.recordsPanel->hide();
}

void MainWindow::PlaceRecords() {
    screen_.recordsPanel->setGeometry(screen_.playfield->geometry());
    screen_.recordsPanel->SetZoom(zoom_);
    screen_.recordsPanel->raise();
}

void MainWindow::EndRecordsOnDemand() {
    if (!(game_.State().SuspendedFor & static_cast<uint8_t>(Suspension::RecordsShown))) return;
    HideRecords();
    recordsBehindReplay_ = false;
    game_.Resume(Suspension::RecordsShown);
}

void MainWindow::OnNewGame() {
    Handle([this] { StartNewGame(); });
}

void MainWindow::OnShowRecords() {
    Handle([this] {
        game_.Suspend(Suspension::RecordsShown);
        RecordsScreen().ShowOnDemand();
    });
}

void MainWindow::OnNameConfirmed() {
    Handle([this] {
        if (RecordsScreen().IsNewGameMode()) {
            records_.ApplyNameBeforeNewGame(RecordsScreen().NameText(), RecordsPanel::DefaultName().toStdString());
            RecordsScreen().ShowTable(records_);
            StartNewGame();
        } else {
            HideRecords();
        }
        game_.Resume(Suspension::RecordsShown);
    });
}

void MainWindow::OnNameEdited(const QString& text) {
    Handle([this, &text] {
        records_.Rename(text.toStdString());
        RecordsScreen().ShowTable(records_);
    });
}

void MainWindow::StoreRecords() {
    QString failure;
    try {
        records_.SaveMerged(files_->Scores());
        recordsFailureReported_ = false;
        // The replays of rows that left the table go with them.
        for (const std::string& name : records_.TakeDroppedReplays()) {
            std::error_code ignored;
            if (files_->HasPlayerFolder()) std::filesystem::remove(files_->ReplaysFolder() / name, ignored);
        }
        return;
    } catch (const std::exception& error) {
        failure = ErrorText(error);
    }
    // Outside the catch block: the box runs an event loop of its own.
    if (closingOnSignal_) {
        Report(failure, ReportTo::Stderr);
    } else if (!recordsFailureReported_) {
        recordsFailureReported_ = true;
        Report(failure, ReportTo::MessageBox);
    }
}

void MainWindow::SaveOnClose() { StoreRecords(); }

void MainWindow::CloseOnSignal() {
    closingOnSignal_ = true;
    close();
}

}  // namespace pelm
