#include "ui/window/key_preview.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

#include <utility>

namespace pelm {

std::optional<PlayerAction> ActionForKey(int qtKey) {
    static constexpr struct {
        int qtKey;
        Action action;
    } keys[] = {
        {Qt::Key_Left, Action::MoveLeft}, {Qt::Key_Right, Action::MoveRight},   {Qt::Key_Up, Action::Rotate},
        {Qt::Key_Down, Action::StepDown}, {Qt::Key_Pause, Action::TogglePause},
    };
    for (const auto& key : keys)
        if (key.qtKey == qtKey) return PlayerAction{key.action};
    return std::nullopt;
}

KeyPreview::KeyPreview(QWidget* window, std::function<void(int)> onKey)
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
        onKey_(keyEvent->key());
    }
    return false;
}

}  // namespace pelm
