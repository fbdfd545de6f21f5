// Where the game's window really is on the screen. Under a reparenting window
// manager the window's own idea of its place (pos(), mapToGlobal) can stay at
// the screen's corner after a fresh start: the manager frames and places it
// after the window asked where it was, and tells it nothing more until it
// moves it again. Every mouse event still carries the pointer's place on the
// screen from the window system, so the pointer over any element of the
// window tells where the window is. Menus are placed from that, and a dialog
// that would centre itself over the window (about, settings, a file dialog, a
// message box) is centred over the window where the pointer found it.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace pelm {

class WindowOnScreen : public QObject {
public:
    // Watches the mouse events of `window` and its elements (an application
    // event filter, removed with this object).
    explicit WindowOnScreen(QWidget* window);
    ~WindowOnScreen() override;
    WindowOnScreen(const WindowOnScreen&) = delete;
    WindowOnScreen& operator=(const WindowOnScreen&) = delete;

    // The window's top-left corner on the screen: as the last mouse event over
    // it found it; before any, or after the window was moved, its own idea.
    QPoint Origin() const;
    // A point of the window (in its own coordinates) on the screen.
    QPoint OnScreen(QPoint inWindow) const { return Origin() + inWindow; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    std::optional<QPoint> origin_;  // learnt from the pointer
};

}  // namespace pelm
