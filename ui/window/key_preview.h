// The window's key preview: every key press that reaches the main window is
// handed to the window's key handler first, whatever control has the focus,
// and then goes on to that control as usual. Only a press that the window's
// shortcut handler takes is swallowed. Also the keys' game actions.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

#include "game/player_action.h"

namespace pelm {

// The action a key (Qt::Key) stands for in the game: Left, Right, Up (turn),
// Down (a quarter row down) and Pause; nullopt for any other key.
std::optional<PlayerAction> ActionForKey(int qtKey);

class KeyPreview : public QObject {
public:
    // Watches the key presses delivered to `window`'s top-level window, and
    // calls onKey with the Qt key of every one (auto-repeats too).
    // `onShortcut`, when given, sees each press first (Qt key, modifiers,
    // auto-repeat); a press it returns true for goes no further.
    using ShortcutHandler = std::function<bool(int qtKey, Qt::KeyboardModifiers modifiers, bool autoRepeat)>;
    KeyPreview(QWidget* window, std::function<void(int qtKey)> onKey, ShortcutHandler onShortcut = {});
    ~KeyPreview() override;
    KeyPreview(const KeyPreview&) = delete;
    KeyPreview& operator=(const KeyPreview&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    std::function<void(int)> onKey_;
    ShortcutHandler onShortcut_;
};

}  // namespace pelm
