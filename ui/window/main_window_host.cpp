// The Host calls: what the rules ask of the window (paint, play a sound, the
// tick timer and the resolution's steps, the end of a game, the cursor, the
// best score on file and the time of day).
#include "ui/window/main_window.h"

#include <QDateTime>

#include <chrono>
#include <exception>

#include "media/effects.h"
#include "storage/counter_text.h"
#include "storage/game_files.h"
#include "storage/replay_file.h"
#include "ui/window/error_report.h"
#include "ui/render/paint_box.h"
#include "ui/records/records_panel.h"

namespace pelm {

void MainWindow::PaintField() {
    screen_.playfield->ShowNow();
    RefreshView();
}

void MainWindow::PaintPreview() { screen_.preview->ShowNow(); }

void MainWindow::PlayEffect(Effect effect) {
    if (effects_) effects_->Play(effect);
}

void MainWindow::SetTimerEnabled(bool enabled) { tickTimer_.SetEnabled(enabled); }
uint16_t MainWindow::TimerInterval() const { return tickTimer_.Interval(); }
void MainWindow::SetTimerInterval(uint16_t ms) { tickTimer_.SetInterval(ms); }
void MainWindow::ScheduleStep(int delayMs) { steps_.Schedule(delayMs); }

void MainWindow::GameOver() {
    // The rules have drawn the well and stopped the tick.
    RecordsScreen().ShowAfterGameOver();
    const auto showTable = [this] {
        RecordsScreen().ShowTable(records_);
        if (records_.RecordSlot() != NoRecordSlot) RecordsScreen().HighlightRow(records_.RecordSlot());
    };
    // The game's replay: always as the last game's, and for a record as the
    // row's own, named by when it ended and its score.
    const Replay replay = game_.Recording();
    SaveReplay(files_->LastReplay(), replay);
    const std::string recordReplay =
        "record-" + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")).toStdString() + "-" +
        CounterText(game_.State().Score) + std::string(ReplayExtension);
    const bool entered = records_
                             .EnterScore(CounterText(game_.State().Score), RecordsScreen().NameText(),
                                         game_.State().StartLevel, recordReplay)
                             .has_value();
    showTable();
    if (!entered) return;
    if (files_->HasPlayerFolder()) SaveReplay((files_->ReplaysFolder() / recordReplay).string(), replay);
    // Stored at once, under the name the field holds: a crash or a kill at
    // the name field keeps it (Enter stores the name again). The table then
    // also shows what other running games have stored, the new row where it
    // stands among them.
    StoreRecords();
    showTable();
}

void MainWindow::SaveReplay(const std::string& path, const Replay& replay) {
    if (path.empty()) return;
    try {
        SaveReplayFile(path, replay);
    } catch (const std::exception& error) {
        // Told, but no box at the end of a game: the game itself is not hurt.
        Report(ErrorText(error), ReportTo::Stderr);
    }
}

void MainWindow::SetCursorSlot(int slot) { cursors_.SetSlot(this, slot); }

std::optional<int64_t> MainWindow::ReadBestScore() { return ::pelm::ReadBestScore(files_->Scores()); }

uint32_t MainWindow::TimeOfDayMs() {
    // Racing a replay: its columns' seeds first, in order.
    if (!raceSeeds_.empty()) {
        const uint32_t seed = raceSeeds_.front();
        raceSeeds_.pop_front();
        return seed;
    }
    return ClockTimeOfDayMs();
}

uint32_t MainWindow::ClockTimeOfDayMs() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<uint32_t>(sinceEpoch % (24LL * 60 * 60 * 1000));
}

}  // namespace pelm
