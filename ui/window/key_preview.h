// The window's key preview: every key press that reaches the main window is
// seen here first, whatever control has the focus. A key of one of the
// window's commands (a QAction's shortcut) triggers it and goes no further;
// any other is handed to the window's key handler and then goes on to the
// focused control as usual.
//
// The commands are looked up here rather than left to Qt's shortcut map,
// which acts only in the active window: on an X server without a window
// manager the game's window is never made active, and there, as everywhere,
// its keys still act.
#pragma once

#include <QAction>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

#include "game/player_action.h"

class QKeyEvent;

namespace pelm {

// The action a key (Qt::Key) stands for in the game: Left, Right, Up (turn),
// Down (a quarter row down) and Pause; nullopt for any other key.
std::optional<PlayerAction> ActionForKey(int qtKey);

class KeyPreview : public QObject {
public:
    // Watches the key presses delivered to `window`'s top-level window, and
    // calls onKey with the Qt key of every one (auto-repeats too).
    KeyPreview(QWidget* window, std::function<void(int qtKey)> onKey);
    // A press of one of `command`'s shortcuts triggers it (a held key's
    // repeats do not) and is not handed on. The command must not be added to
    // a widget, or Qt's shortcut map would trigger it as well.
    void AddCommand(QAction* command);
    // While `field` has the focus every key is its own: no command acts (the
    // key handler still sees the keys).
    void LeaveKeysTo(QWidget* field);
    ~KeyPreview() override;
    KeyPreview(const KeyPreview&) = delete;
    KeyPreview& operator=(const KeyPreview&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The command whose shortcut the press is; none while the field has the focus.
    QAction* CommandOf(const QKeyEvent& event) const;

    QPointer<QWidget> window_;
    std::function<void(int)> onKey_;
    QList<QPointer<QAction>> commands_;
    QPointer<QWidget> field_;
};

}  // namespace pelm
