#include "ui/window/key_preview.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

#include <optional>
#include <utility>

#include "ui/window/bindings.h"

namespace pelm {

KeyPreview::KeyPreview(QWidget* window, const Bindings& bindings, std::function<void(const PlayerAction&)> onAction)
    : window_(window), bindings_(bindings), onAction_(std::move(onAction)) {
    QCoreApplication::instance()->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    if (auto* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void KeyPreview::AddCommand(QAction* command) { commands_ << command; }

void KeyPreview::LeaveKeysTo(QWidget* field) { field_ = field; }

QList<QKeySequence> KeyPreview::CommandKeys() const {
    QList<QKeySequence> keys;
    for (const QAction* command : commands_)
        if (command != nullptr) keys << command->shortcuts();
    return keys;
}

QAction* KeyPreview::CommandOf(const QKeyEvent& event) const {
    if (field_ && field_->hasFocus()) return nullptr;
    // Only Shift, Ctrl, Alt and Meta make another key of these (not the keypad,
    // nor a layout's group switch).
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeySequence key(QKeyCombination(held, Qt::Key(event.key())));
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
        if (intercept_ && intercept_(*keyEvent)) return true;
        if (QAction* command = CommandOf(*keyEvent)) {
            // A held key acts once: a held P does not flicker the pause.
            if (!keyEvent->isAutoRepeat()) command->trigger();
            return true;
        }
        if (const std::optional<Action> action = bindings_.ForKey(keyEvent->keyCombination())) onAction_({*action});
    }
    return false;
}

}  // namespace pelm
