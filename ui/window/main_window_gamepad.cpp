// The gamepad's actions handed to the window's own handlers, so that the pad
// obeys exactly the rules of the keys and the mouse: what the controls table
// (ui/window/bindings.h) binds to a player action is that action (a bomb at
// the cursor's cell), the rest is the window's. An open menu or message box
// takes the pad as the keys it stands for.
#include "ui/window/main_window.h"
#include "ui/window/match_session.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <optional>

#include "ui/records/records_panel.h"
#include "ui/window/demo_watch.h"
#include "ui/window/gamepad.h"

namespace pelm {
namespace {

// The key an action stands for in a menu or a message box; 0 for none.
int DialogKey(PadAction action) {
    switch (action) {
        case PadAction::Left: return Qt::Key_Left;
        case PadAction::Right: return Qt::Key_Right;
        case PadAction::Up: return Qt::Key_Up;
        case PadAction::Down: return Qt::Key_Down;
        case PadAction::Rotate: return Qt::Key_Return;
        case PadAction::Cancel:
        case PadAction::Menu: return Qt::Key_Escape;
        default: return 0;
    }
}

void SendKey(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

}  // namespace

void MainWindow::UpdatePadPolling() {
    if (!gamepad_) return;
    // A match in play reads the pad at the pace of a level-one tick.
    if (match_)
        gamepad_->SetGameState(!match_->Standing(), 200);
    else
        gamepad_->SetGameState(tickTimer_.Enabled(), tickTimer_.Interval());
}

void MainWindow::OnGamepad(PadAction action) {
    // The player is there (a pad pulled out says nothing of that).
    if (action != PadAction::Disconnected) demoWatch_->Touched();
    // A menu or a message box open over the game takes the pad as keys.
    QWidget* dialog = QApplication::activePopupWidget();
    if (dialog == nullptr) dialog = QApplication::activeModalWidget();
    if (dialog != nullptr) {
        QWidget* focus = QApplication::focusWidget();
        if (const int key = DialogKey(action); key != 0)
            SendKey(focus != nullptr && dialog->isAncestorOf(focus) ? focus : dialog, key);
        return;
    }
    // Any button leaves the demo, and does nothing else.
    if (demo_) {
        if (action != PadAction::Disconnected) Handle([this] { LeaveDemo(); });
        return;
    }

    if (match_) {
        MatchPad(action);
        UpdatePadPolling();
        return;
    }
    // What stands for a player action goes through the controls table.
    if (const std::optional<Action> bound = bindings_.ForPad(action)) {
        switch (*bound) {
            case Action::Rotate:
                // In the records panel A confirms the name as it stands, as Enter does.
                if (RecordsShown())
                    OnNameConfirmed();
                else
                    OnPlayerAction({Action::Rotate});
                break;
            case Action::Bomb: {
                // At the bomb cursor's cell, by the same rules as a click there.
                if (!padCursor_) break;
                const QPoint cell = *padCursor_;
                padCursor_.reset();
                PaintField();
                OnPlayerAction({Action::Bomb, cell.x(), cell.y()});
                break;
            }
            default: OnPlayerAction({*bound}); break;
        }
        UpdatePadPolling();
        return;
    }

    // The rest is the window's: the menu, the bomb cursor, a pad unplugged.
    const auto moveCursor = [this](int dx, int dy) {
        if (!padCursor_) return;
        padAim_ = QPoint(std::clamp(padCursor_->x() + dx, 0, ColCount - 1),
                         std::clamp(padCursor_->y() + dy, 0, RowCount - 1));
        padCursor_ = padAim_;
        PaintField();
    };
    switch (action) {
        case PadAction::Up: break;  // rotation is on A, as it is not a move
        case PadAction::Cancel: break;
        case PadAction::Menu: OnGameMenuButton(); break;
        case PadAction::AimShow:
            padCursor_ = padAim_;
            PaintField();
            break;
        case PadAction::AimLeft: moveCursor(-1, 0); break;
        case PadAction::AimRight: moveCursor(1, 0); break;
        case PadAction::AimUp: moveCursor(0, -1); break;
        case PadAction::AimDown: moveCursor(0, 1); break;
        case PadAction::Disconnected:
            // Whatever the pad held is let go without firing; a running game waits
            // for its player.
            if (padCursor_) {
                padCursor_.reset();
                PaintField();
            }
            if (tickTimer_.Enabled()) OnPauseButton();
            break;
        default: break;  // bound to player actions above
    }
    UpdatePadPolling();
}

}  // namespace pelm
