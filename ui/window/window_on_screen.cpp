#include "ui/window/window_on_screen.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QVariant>

#include <algorithm>

namespace pelm {
namespace {

// Marks a dialog placed by this filter (and so placed again at its next showing).
constexpr const char* PlacedHere = "pelmPlacedOverTheWindow";

}  // namespace

WindowOnScreen::WindowOnScreen(QWidget* window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

WindowOnScreen::~WindowOnScreen() { qApp->removeEventFilter(this); }

QPoint WindowOnScreen::Origin() const {
    if (origin_) return *origin_;
    return window_ ? window_->mapToGlobal(QPoint(0, 0)) : QPoint();
}

bool WindowOnScreen::eventFilter(QObject* watched, QEvent* event) {
    if (window_ == nullptr) return false;
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget == nullptr || widget->window() != window_) break;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            origin_ = (mouse->globalPosition() - mouse->position()).toPoint() - widget->mapTo(window_, QPoint(0, 0));
            break;
        }
        // Moved by the program or by the window manager: the window knows its place again.
        case QEvent::Move:
            if (watched == window_) origin_.reset();
            break;
        // A dialog on its way to the screen, which would centre itself over
        // the window's own idea of its place: centred over the window where
        // the pointer found it instead (every time it shows, as it would).
        // A dialog its owner gave a place keeps it.
        case QEvent::Show: {
            auto* dialog = qobject_cast<QWidget*>(watched);
            if (!origin_ || dialog == nullptr || !dialog->isWindow() || dialog->windowType() != Qt::Dialog) break;
            if (dialog->parentWidget() == nullptr || dialog->parentWidget()->window() != window_) break;
            if (dialog->testAttribute(Qt::WA_Moved) && !dialog->property(PlacedHere).toBool()) break;
            QPoint corner = *origin_ + QPoint(window_->width() / 2, window_->height() / 2) -
                            QPoint(dialog->width() / 2, dialog->height() / 2);
            if (const QScreen* screen = window_->screen()) {
                const QRect area = screen->availableGeometry();
                corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - dialog->width())));
                corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - dialog->height())));
            }
            dialog->move(corner);  // the dialog's own centring leaves a moved dialog alone
            dialog->setProperty(PlacedHere, true);
            break;
        }
        default: break;
    }
    return false;
}

}  // namespace pelm
