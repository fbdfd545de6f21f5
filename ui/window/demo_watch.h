// What the demo ("Показать игру компьютера") watches of the player, from the
// application's events before any control sees them. The idle start: when no
// press (a key, a mouse button, the wheel, on any of the program's windows,
// its menus too; the gamepad through Touched) came for `idleMs` since the
// wait began, `idle` is called to start the demo; the first press ends the
// wait for good. And while a demo plays, a mouse press on the window is
// offered to `press`, which takes it (true: it goes no further) to leave the demo.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace pelm {

class DemoWatch : public QObject {
public:
    // `idle` returns false when the demo cannot start now (a dialog is open,
    // the window is minimised): the wait then begins again. It lives as long
    // as `window`.
    DemoWatch(QWidget* window, std::function<bool()> idle, std::function<bool(QWidget* pressed)> press);
    ~DemoWatch() override;
    DemoWatch(const DemoWatch&) = delete;
    DemoWatch& operator=(const DemoWatch&) = delete;

    // The wait for the idle start begins (once: a wait ended by the player
    // does not begin again); 0 or less waits for nothing.
    void BeginIdleWait(int idleMs);
    bool IdleWaiting() const { return idle_.isActive(); }
    // The player did something the events do not show (the gamepad).
    void Touched();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    std::function<bool()> onIdle_;
    std::function<bool(QWidget*)> onPress_;
    QTimer idle_;
    bool touched_ = false;
};

}  // namespace pelm
