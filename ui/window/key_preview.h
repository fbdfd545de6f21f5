// The window's key preview: every key press that reaches the main window is
// seen here first, whatever control has the focus. A key of one of the
// window's commands (a QAction's shortcut) triggers it and goes no further; a
// key bound to a player action (ui/window/bindings.h) is handed to the
// window's action handler and then goes on to the focused control as usual,
// as does any other key.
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

#include "game/player_action.h"

class QKeyEvent;

namespace pelm {

class Bindings;

class KeyPreview : public QObject {
public:
    // Watches the key presses delivered to `window`'s top-level window, and
    // calls onAction with the action `bindings` give each (auto-repeats too:
    // a held Down drops fast). `bindings` must outlive the preview.
    KeyPreview(QWidget* window, const Bindings& bindings, std::function<void(const PlayerAction&)> onAction);
    // A press of one of `command`'s shortcuts triggers it (a held key's
    // repeats do not) and is not handed on. The command must not be added to
    // a widget, or Qt's shortcut map would trigger it as well.
    void AddCommand(QAction* command);
    // While `field` has the focus every key is its own: no command acts (the
    // player's actions still do).
    void LeaveKeysTo(QWidget* field);
    // Every shortcut of the commands: keys no player action may take.
    QList<QKeySequence> CommandKeys() const;
    // While set, every key press goes to `keys` first; one it takes (true)
    // reaches nothing else, neither a command nor the game.
    void Intercept(std::function<bool(const QKeyEvent&)> keys) { intercept_ = std::move(keys); }
    ~KeyPreview() override;
    KeyPreview(const KeyPreview&) = delete;
    KeyPreview& operator=(const KeyPreview&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The command whose shortcut the press is; none while the field has the focus.
    QAction* CommandOf(const QKeyEvent& event) const;

    QPointer<QWidget> window_;
    const Bindings& bindings_;
    std::function<void(const PlayerAction&)> onAction_;
    std::function<bool(const QKeyEvent&)> intercept_;
    QList<QPointer<QAction>> commands_;
    QPointer<QWidget> field_;
};

}  // namespace pelm
