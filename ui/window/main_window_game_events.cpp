// The handlers that hand the player's and the timer's events to the rules:
// the tick, keys, the mouse over the playfield, the pause button, and the
// window being minimised or restored.
#include "ui/window/main_window.h"
#include "ui/window/match_session.h"
#include "ui/window/replay_viewer.h"

#include <algorithm>
#include <optional>

namespace pelm {

std::pair<int, int> MainWindow::CellUnder(int x, int y) const {
    // Floor division, so that a pixel left of or above the playfield maps to
    // a cell outside the well rather than to column or row 0.
    const int cell = std::max(CellSize(), 1);
    const auto floorDiv = [cell](int v) { return v >= 0 ? v / cell : -1 - (-1 - v) / cell; };
    return {floorDiv(x), floorDiv(y)};
}

void MainWindow::OnTick() {
    Handle([this] { game_.Tick(); });
    ++ticksRun_;
    // A landing's resolution runs on after the tick; the next wait starts when it is over.
    if (game_.Resolving()) tickTimer_.Hold();
}

void MainWindow::OnPlayerAction(const PlayerAction& action) {
    // A replay or the demo shown over the game, or a match: nothing reaches the game.
    if (viewer_ || demo_ || match_) return;
    Handle([this, action] { game_.Act(action); });
}

void MainWindow::OnPlayfieldPress(int x, int y) {
    const std::optional<Action> action = bindings_.ForPlayfieldClick();
    if (!action) return;
    const auto [col, row] = CellUnder(x, y);
    OnPlayerAction({*action, col, row});
}

void MainWindow::OnPlayfieldHover(int x, int y) {
    Handle([this, x, y] {
        const auto [col, row] = CellUnder(x, y);
        game_.HoverAt(col, row);
    });
}

void MainWindow::OnPauseButton() {
    Handle([this] {
        // A match pauses as a whole; the game beneath waits as it is.
        if (match_) {
            if (!match_->Ended()) match_->SetPlayerPaused(!match_->PlayerPaused());
            return;
        }
        // Over a replay the button pauses the replay; the game beneath waits as it is.
        if (viewer_) {
            viewer_->SetPaused(!viewer_->Paused());
            return;
        }
        if (demo_) {
            LeaveDemo();
            return;
        }
        game_.Act({Action::TogglePause});
    });
}

void MainWindow::OnMinimised() {
    Handle([this] {
        LeaveDemo();  // nobody watches it
        game_.Suspend(Suspension::Minimised);
        if (match_) match_->SetHeld(MatchSession::Hold::Minimised, true);
    });
}

void MainWindow::OnRestored() {
    Handle([this] {
        game_.Resume(Suspension::Minimised);
        if (match_) match_->SetHeld(MatchSession::Hold::Minimised, false);
    });
}

}  // namespace pelm
