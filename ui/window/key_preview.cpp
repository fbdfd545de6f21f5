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

KeyPreview::KeyPreview(QWidget* window, std::function<void(int)> onKey, ShortcutHandler onShortcut)
    : window_(window), onKey_(std::move(onKey)), onShortcut_(std::move(onShortcut)) {
    QCoreApplication::instance()->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    if (auto* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    // A key press comes to the top-level window first and is then sent on to
    // the focused control (and maybe its parents). Looking at it on the window
    // sees each press exactly once, before any control does.
    if (event->type() == QEvent::KeyPress && window_ && watched->isWindowType() &&
        watched == window_->window()->windowHandle()) {
        // An open pop-up menu owns the keys (on Wayland they still arrive at
        // the window): Escape closes the menu rather than pausing the game.
        if (QApplication::activePopupWidget() != nullptr) return false;
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (onShortcut_ && onShortcut_(keyEvent->key(), keyEvent->modifiers(), keyEvent->isAutoRepeat())) return true;
        onKey_(keyEvent->key());
    }
    return false;
}

}  // namespace pelm
