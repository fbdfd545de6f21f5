#include "ui/window/key_preview.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

#include <utility>

namespace pelm {

uint16_t VirtualKeyCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Pause: return 19;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        default: break;
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<uint16_t>(qtKey);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<uint16_t>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return static_cast<uint16_t>(112 + (qtKey - Qt::Key_F1));
    return 0;
}

KeyPreview::KeyPreview(QWidget* window, std::function<void(uint16_t)> onKey)
    : window_(window), onKey_(std::move(onKey)) {
    QCoreApplication::instance()->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    if (auto* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void KeyPreview::AddCommand(QAction* command) { commands_ << command; }

void KeyPreview::LeaveKeysTo(QWidget* field) { field_ = field; }

QAction* KeyPreview::CommandOf(const QKeyEvent& event) const {
    if (field_ && field_->hasFocus()) return nullptr;
    // The keypad does not make another key of these.
    const QKeySequence key(QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    for (QAction* command : commands_)
        if (command != nullptr && command->shortcuts().contains(key)) return command;
    return nullptr;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    // A key press comes to the top-level window first and is then sent on to
    // the focused control (and maybe its parents). Looking at it on the window
    // sees each press exactly once, before any control does.
    if (event->type() == QEvent::KeyPress && window_ && watched->isWindowType() &&
        watched == window_->window()->windowHandle()) {
        // An open pop-up menu owns the keys (on Wayland they still arrive at
        // the window): Escape closes the menu rather than pausing the game,
        // the arrows move through the menu rather than the column.
        if (QApplication::activePopupWidget() != nullptr) return false;
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (QAction* command = CommandOf(*keyEvent)) {
            // A held key acts once: a held P does not flicker the pause.
            if (!keyEvent->isAutoRepeat()) command->trigger();
            return true;
        }
        if (const uint16_t code = VirtualKeyCode(keyEvent->key()); code != 0) onKey_(code);
    }
    return false;
}

}  // namespace pelm
