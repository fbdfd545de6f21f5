// The records table's commands: a new game (from the menu or the records
// panel's button), showing the panel, renaming the new record's holder, and
// writing the table (merged with what other running games wrote) at a game's
// end, at a new game and when the window closes.
#include "ui/window/main_window.h"

#include <filesystem>
#include <system_error>

#include "media/music_player.h"
#include "media/options.h"
#include "ui/window/error_report.h"
#include "ui/records/records_panel.h"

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
    screen_.recordsPanel->hide();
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

void MainWindow::EndRecordsOnDemand() {
    if (!(game_.State().SuspendedFor & static_cast<uint8_t>(Suspension::RecordsShown))) return;
    screen_.recordsPanel->hide();
    recordsBehindReplay_ = false;
    game_.Resume(Suspension::RecordsShown);
}

void MainWindow::OnNewGame() {
    Handle([this] { StartNewGame(); });
}

void MainWindow::OnShowRecords() {
    Handle([this] {
        game_.Suspend(Suspension::RecordsShown);
        screen_.recordsPanel->ShowOnDemand();
    });
}

void MainWindow::OnNameConfirmed() {
    Handle([this] {
        if (screen_.recordsPanel->IsNewGameMode()) {
            records_.ApplyNameBeforeNewGame(screen_.recordsPanel->NameText(),
                                            RecordsPanel::DefaultName().toStdString());
            screen_.recordsPanel->ShowTable(records_);
            StartNewGame();
        } else {
            screen_.recordsPanel->hide();
        }
        game_.Resume(Suspension::RecordsShown);
    });
}

void MainWindow::OnNameEdited(const QString& text) {
    Handle([this, &text] {
        records_.Rename(text.toStdString());
        screen_.recordsPanel->ShowTable(records_);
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
