// "Игра вдвоём": a match of two wells in the wider window. The single game
// waits paused beneath it; the title and bottom bars stretch over both wells;
// the keys, the gamepad and the clicks go to the match's sides; leaving it
// brings the single game back at its size and place.
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

#include <chrono>

#include "media/effects.h"
#include "media/options.h"
#include "ui/window/chrome.h"
#include "ui/window/gamepad.h"
#include "ui/records/records_panel.h"
#include "ui/render/paint_box.h"
#include "ui/window/key_preview.h"
#include "ui/window/main_window.h"
#include "ui/window/match_dialog.h"
#include "ui/window/match_session.h"
#include "ui/window/match_view.h"
#include "ui/window/modifier_keys.h"
#include "ui/window/replay_viewer.h"

namespace pelm {
namespace {

// The game menu's items that act on the single game: they wait for the match's end.
std::vector<QAction*> SingleGameItems(const PopupMenus& menus) {
    return {menus.newGame,       menus.openGame,      menus.openFile, menus.saveGame,     menus.saveGameAs,
            menus.watchLastGame, menus.playSameBalls, menus.showDemo, menus.playTogether, menus.records};
}

}  // namespace

void MainWindow::OnPlayTogether() {
    Handle([this] {
        if (match_) return;
        PauseIfRunning();
        RefreshView();
        MatchDialog dialog(lastSides_, this);
        if (dialog.exec() != QDialog::Accepted) return;
        lastSides_ = dialog.Sides();
        MatchSetup setup;
        setup.sides = lastSides_;
        using namespace std::chrono;
        setup.seed = static_cast<uint32_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() &
                                           0xffffffffu);
        setup.startLevel = options_->Get<int>(Option::StartLevel);
        StartMatch(setup);
    });
}

void MainWindow::StartMatch(const MatchSetup& setup) { ShowMatch(setup, nullptr); }

void MainWindow::WatchMatch(const MatchReplay& replay) { ShowMatch(replay.setup, &replay); }

void MainWindow::ShowMatch(const MatchSetup& setup, const MatchReplay* replay) {
    LeaveMatch();
    LeaveReplay();
    LeaveDemo();
    // The single game waits paused, as a dialog leaves it.
    PauseIfRunning();
    if (RecordsShown()) {
        screen_.recordsPanel->hide();
        recordsBehindMatch_ = true;
    }
    placeBeforeMatch_ = pos();
    matchView_ = new MatchView(stage_);
    for (QWidget* single :
         {static_cast<QWidget*>(screen_.leftBorder), static_cast<QWidget*>(screen_.playfield), screen_.sidePanel})
        single->hide();
    matchView_->show();
    for (QAction* item : SingleGameItems(*menus_)) item->setEnabled(false);
    menus_->leaveMatch->setVisible(true);
    matchView_->SetOnWellPress([this](Side side, int col, int row) {
        Handle([this, side, col, row] {
            if (match_ && match_->Person(side)) match_->Act(side, {Action::Bomb, col, row});
        });
    });
    const auto play = [this](Effect effect) {
        if (effects_) effects_->Play(effect);
    };
    const auto changed = [this] { RefreshView(); };
    if (replay != nullptr)
        match_ = std::make_unique<MatchSession>(*replay, *matchView_, play, changed);
    else
        match_ = std::make_unique<MatchSession>(setup, *matchView_, play, changed);
    keyPreview_->Intercept([this](const QKeyEvent& key) { return MatchKey(key); });
    // The wider window, at the zoom the screen holds for it.
    ApplyZoom(ZoomToShow());
    if (!fullScreen_) HoldPlace(pos());
    placeInMatch_ = pos();
    if (minimised_) match_->SetHeld(MatchSession::Hold::Minimised, true);
    UpdatePadPolling();
}

void MainWindow::LeaveMatch() {
    if (!match_) return;
    match_.reset();
    keyPreview_->Intercept(nullptr);
    delete matchView_;
    matchView_ = nullptr;
    for (QWidget* single :
         {static_cast<QWidget*>(screen_.leftBorder), static_cast<QWidget*>(screen_.playfield), screen_.sidePanel})
        single->show();
    for (QAction* item : SingleGameItems(*menus_)) item->setEnabled(true);
    menus_->leaveMatch->setVisible(false);
    // The single game's size, zoom and place, as before the match.
    ApplyZoom(ZoomToShow());
    // Where it stood, moved as far as the player dragged the wider window.
    if (!fullScreen_) HoldPlace(placeBeforeMatch_ + (pos() - placeInMatch_));
    if (recordsBehindMatch_) {
        recordsBehindMatch_ = false;
        RecordsScreen().show();
        RecordsScreen().raise();
    }
    PaintField();
    PaintPreview();
    RefreshView();
    UpdatePadPolling();
}

void MainWindow::ShowMatchLooks() {
    if (matchView_ == nullptr) return;
    matchView_->ApplyLooks(SheetOf(ballLook_), LoadZoomed("backdrop"), skin_, ballLook_, zoom_);
}

bool MainWindow::MatchKey(const QKeyEvent& key) {
    if (!match_) return false;
    // Over: a key (not a held one, nor a modifier alone) leaves.
    if (match_->Ended()) {
        if (key.isAutoRepeat() || IsModifierKey(key.key())) return true;
        Handle([this] { LeaveMatch(); });
        return true;
    }
    switch (key.key()) {
        case Qt::Key_Escape:
            if (fullScreen_) return false;  // out of the full screen first
            Handle([this] {
                if (match_->Standing())
                    LeaveMatch();
                else
                    match_->SetPlayerPaused(true);
            });
            return true;
        case Qt::Key_P:
        case Qt::Key_Pause:
            if (!key.isAutoRepeat()) OnPauseButton();
            return true;
        default: break;
    }
    for (const Side side : {Side::Left, Side::Right}) {
        if (!match_->Person(side)) continue;
        const Bindings keys(MatchSideBindings(side));
        if (const std::optional<Action> action = keys.ForKey(key.keyCombination())) {
            Handle([this, side, action] { match_->Act(side, {*action}); });
            return true;
        }
    }
    return false;
}

void MainWindow::MatchPad(PadAction action) {
    if (!match_) return;
    if (action == PadAction::Disconnected) {
        // A running match waits for its player.
        match_->SetPlayerPaused(true);
        return;
    }
    if (match_->Ended()) {
        if (action == PadAction::Rotate || action == PadAction::Pause) LeaveMatch();
        return;
    }
    if (action == PadAction::Menu) {
        OnGameMenuButton();
        return;
    }
    const std::optional<Action> bound = bindings_.ForPad(action);
    if (!bound) return;
    if (*bound == Action::TogglePause) {
        match_->SetPlayerPaused(!match_->PlayerPaused());
        return;
    }
    // Each pad plays a person side, in order: the first pad the first one,
    // a second pad the second (a bomb needs its aim: the mouse's).
    int pad = gamepad_->ActingPad();
    for (const Side side : {Side::Left, Side::Right})
        if (match_->Person(side) && pad-- == 0) {
            if (*bound != Action::Bomb) match_->Act(side, {*bound});
            return;
        }
}

void MainWindow::HoldMatchForMenus() {
    for (QMenu* menu : {menus_->gameMenu, menus_->optionsMenu, menus_->helpMenu}) {
        connect(menu, &QMenu::aboutToShow, this, [this] {
            if (match_) match_->SetHeld(MatchSession::Hold::Menu, true);
        });
        connect(menu, &QMenu::aboutToHide, this, [this] {
            if (match_) match_->SetHeld(MatchSession::Hold::Menu, false);
        });
    }
}

}  // namespace pelm
