// The painted chrome of the borderless window: picture elements (title bar
// pieces, borders, buttons), the rounded window shape, and dragging the
// window by some of its pictures.
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRegion>
#include <QSet>
#include <QSize>
#include <QWidget>

#include <functional>

namespace pelm {

// A picture on the window: drawn at its own size from the top-left corner,
// or stretched over the whole area. Drawn pixel for pixel (no smoothing), so it
// stays sharp when the screen scales the window.
class PictureBox : public QWidget {
public:
    PictureBox(const QString& name, QWidget* parent);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    void SetStretch(bool stretch);
    // A click: the left button pressed and released over the picture.
    void SetOnClick(std::function<void()> onClick);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    bool stretch_ = false;
    bool pressed_ = false;
    std::function<void()> onClick_;
};

// The window's outline: a rectangle whose corners are rounded by an ellipse
// of `corner` x `corner` pixels (22 at 100 %).
QRegion RoundedWindowRegion(QSize size, int corner = 22);

// Limits a child's painting (and input) to the part of it inside the window's
// outline (in window coordinates). A window mask cuts pixels on X11 but only
// limits input on Wayland; a translucent window whose children that cover the
// corners are clipped this way shows the same rounded corners on both.
void ClipToOutline(QWidget* child, const QRegion& outline);

// The window is a Wayland client. There the compositor places windows and
// ignores a window's own move(), and it never tells a window that it was
// restored from a minimise.
bool OnWayland();

// Moves the window while a mouse button (any button) is held down on one of
// its drag handles: on Wayland through the compositor's interactive move (the
// only way a Wayland window moves); elsewhere by following the mouse until the
// button is released, the window's start taken from the press itself and
// moved by the pointer's travel since, so that a stale idea of the window's
// own position (as after a reparenting window manager framed it) never
// throws it aside.
class WindowDragger : public QObject {
public:
    explicit WindowDragger(QWidget* window);

    void AddHandle(QWidget* handle);
    bool IsHandle(const QWidget* widget) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    QSet<const QObject*> handles_;
    bool following_ = false;
    QPoint pressOnScreen_;  // the pointer on the screen at the press
    QPoint windowAtPress_;  // the window's top-left corner on the screen then
};

}  // namespace pelm
