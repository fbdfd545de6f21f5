// The Host calls: what the rules ask of the window (paint, play a sound, the
// tick timer and the resolution's steps, the end of a game, the cursor, the
// best score on file and the time of day).
#include "ui/window/main_window.h"

#include <chrono>

#include "media/effects.h"
#include "storage/counter_text.h"
#include "ui/render/paint_box.h"
#include "ui/records/records_panel.h"

namespace pelm {

void TForm1::PaintField() {
    PaintBox1->ShowNow();
    RefreshView();
}

void TForm1::PaintPreview() { PaintBox2->ShowNow(); }

void TForm1::PlayEffect(Effect effect) {
    if (effects_) effects_->Play(effect);
}

void TForm1::SetTimerEnabled(bool enabled) { main_timer.SetEnabled(enabled); }
uint16_t TForm1::TimerInterval() const { return main_timer.Interval(); }
void TForm1::SetTimerInterval(uint16_t ms) { main_timer.SetInterval(ms); }
void TForm1::ScheduleStep(int delayMs) { steps_.Schedule(delayMs); }

void TForm1::GameOver() {
    // The rules have drawn the well and stopped the tick.
    Panel3->ShowAfterGameOver();
    const auto showTable = [this] {
        Panel3->ShowTable(records_);
        if (records_.RecordSlot() != NoRecordSlot) Panel3->HighlightRow(records_.RecordSlot());
    };
    const bool entered = records_.EnterScore(CounterText(game_.State().Score), Panel3->NameText()).has_value();
    showTable();
    if (!entered) return;
    // Stored at once, under the name the field holds: a crash or a kill at
    // the name field keeps it (Enter stores the name again). The table then
    // also shows what other running games have stored, the new row where it
    // stands among them.
    StoreRecords();
    showTable();
}

void TForm1::SetCursorSlot(int slot) { cursors_.SetSlot(this, slot); }

std::optional<int64_t> TForm1::ReadBestScore() { return ::pelm::ReadBestScore(files_->Scores()); }

uint32_t TForm1::TimeOfDayMs() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<uint32_t>(sinceEpoch % (24LL * 60 * 60 * 1000));
}

}  // namespace pelm
