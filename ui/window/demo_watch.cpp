/*
 * Filters the application's events for two callbacks: the idle timer runs onIdle_ if it elapses
 * untouched, and a mouse press on window_ goes to onPress_, whose answer decides whether the event
 * stops there. The presses watched for also go through Touched, whose flag is never reset, so one
 * that comes before BeginIdleWait rules the wait out too.
 */
#include "ui/window/demo_watch.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

namespace pelm {

DemoWatch::DemoWatch(QWidget* window, std::function<bool()> idle, std::function<bool(QWidget* pressed)> press)
    : QObject(window), window_(window), onIdle_(std::move(idle)), onPress_(std::move(press)) {
    idle_.setSingleShot(true);
    idle_.setTimerType(Qt::PreciseTimer);
    connect(&idle_, &QTimer::timeout, this, [this] {
        // start() without an argument waits the interval given to BeginIdleWait again; after a
        // true the single-shot timer stays stopped.
        if (!touched_ && onIdle_ && !onIdle_()) idle_.start();
    });
    QCoreApplication::instance()->installEventFilter(this);
}

DemoWatch::~DemoWatch() {
    if (auto* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void DemoWatch::BeginIdleWait(int idleMs) {
    if (touched_ || idleMs <= 0) return;
    idle_.start(idleMs);
}

void DemoWatch::Touched() {
    touched_ = true;
    idle_.stop();
}

bool DemoWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin: Touched(); break;
        default: return false;
    }
    // A press is seen on the window system's window, then on the control
    // under the pointer: there it is offered to leave the demo.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || window_ == nullptr || widget->window() != window_ || !onPress_) return false;
    return onPress_(widget);
}

}  // namespace pelm
