/*
 * Paints image widgets that report clicks, builds the rounded outline and clips children to it,
 * and moves the window by its handles. The dragger filters the handles' events: a press records
 * the pointer and the window's corner, moves place the window from those two points, and the
 * release of the last button ends the drag. The filter consumes the press, so outside full screen
 * a PictureBox that is a handle does not report clicks.
 */
#include "ui/window/chrome.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <utility>

namespace pelm {

PictureBox::PictureBox(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureBox::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PictureBox::SetStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void PictureBox::SetOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }

void PictureBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (stretch_)
        painter.drawImage(rect(), picture_);
    else
        painter.drawImage(QPoint(0, 0), picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is down clears this, and the left release then is
    // no click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the pressed widget even when the pointer has left it, so the
    // position is tested again.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (!click || !onClick_) return;
    onClick_();
}

// Joins two crossing bars and four corner ellipses. For 100 x 50 and a corner of 22 the bars are
// 78 x 50 at x = 11 and 100 x 28 at y = 11.
QRegion RoundedWindowRegion(QSize size, int corner) {
    const int Corner = corner;  // the ellipse that rounds each corner
    const int Radius = Corner / 2;
    const int w = size.width();
    const int h = size.height();
    // Below one ellipse's size the bars would get a negative width or height, so the plain
    // rectangle is used.
    if (w < Corner || h < Corner) return QRegion(0, 0, w, h);
    QRegion region(Radius, 0, w - Corner, h);
    region += QRegion(0, Radius, w, h - Corner);
    region += QRegion(0, 0, Corner, Corner, QRegion::Ellipse);
    region += QRegion(w - Corner, 0, Corner, Corner, QRegion::Ellipse);
    region += QRegion(0, h - Corner, Corner, Corner, QRegion::Ellipse);
    region += QRegion(w - Corner, h - Corner, Corner, Corner, QRegion::Ellipse);
    return region;
}

void ClipToOutline(QWidget* child, const QRegion& outline) {
    // A mask is in the child's own coordinates: for a child at (80, 0) the window's point (90, 5)
    // becomes (10, 5). pos() is relative to the parent, so the child must sit directly in the
    // window.
    child->setMask(outline.translated(-child->pos()) & QRegion(child->rect()));
}

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

WindowDragger::WindowDragger(QWidget* window) : QObject(window), window_(window) {}

void WindowDragger::AddHandle(QWidget* handle) {
    handles_.insert(handle);
    handle->installEventFilter(this);
}

bool WindowDragger::IsHandle(const QWidget* widget) const { return handles_.contains(widget); }

bool WindowDragger::eventFilter(QObject* watched, QEvent* event) {
    if (!window_ || !handles_.contains(watched)) return false;
    // A full-screen window stays where it is.
    if (window_->isFullScreen()) {
        // Ends a drag under way, so it does not resume when the window leaves full screen.
        following_ = false;
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt reports the second press of a double click as this type, and it must start a drag
        // too.
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            QWindow* handle = window_->windowHandle();
            // A Wayland compositor moves the window by itself. On X11 the
            // window manager's move is not asked for: Qt would tell it where
            // the press was from the window's own idea of its place, which
            // can be stale, and the manager would throw the window that far.
            following_ = !OnWayland() || handle == nullptr || !handle->startSystemMove();
            pressOnScreen_ = mouse->globalPosition().toPoint();
            // The handle's corner on the screen, from the press, less its place in the window.
            const auto* handleWidget = static_cast<QWidget*>(watched);
            // A press at (510, 305), at (10, 5) in a handle that lies at (100, 0) in the window,
            // gives (400, 300).
            windowAtPress_ = (mouse->globalPosition() - mouse->position()).toPoint() -
                             handleWidget->mapTo(window_.data(), QPoint(0, 0));
            return true;
        }
        case QEvent::MouseMove:
            if (following_) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                // Reckoned from the press and not from the last move, so skipped or rounded moves
                // add up to no drift.
                window_->move(windowAtPress_ + mouse->globalPosition().toPoint() - pressOnScreen_);
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            if (following_) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                // buttons() no longer holds the released one, so with two held the drag goes on
                // until both are up.
                if (mouse->buttons() == Qt::NoButton) following_ = false;
                return true;
            }
            return false;
        default: return false;
    }
}

}  // namespace pelm
