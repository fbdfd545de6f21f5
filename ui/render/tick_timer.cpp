#include "ui/render/tick_timer.h"

namespace pelm {

TickTimer::TickTimer(QObject* parent) : QObject(parent) {
    // One shot per wait: the next wait is started by hand once the tick has
    // been handled, so ticks can neither pile up nor be caught up.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { OnTimeout(); });
}

void TickTimer::SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }

void TickTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Rearm();
}

void TickTimer::SetInterval(uint16_t ms) {
    if (ms == 0) ms = 1000;
    if (ms == interval_) return;
    interval_ = ms;
    Rearm();
}

void TickTimer::Start() {
    if (started_) return;
    started_ = true;
    Rearm();
}

void TickTimer::Hold() {
    if (held_) return;
    held_ = true;
    Rearm();
}

void TickTimer::Release() {
    if (!held_) return;
    held_ = false;
    Rearm();
}

void TickTimer::Rearm() {
    // Inside the handler the wait starts when the handler returns.
    if (enabled_ && started_ && !held_ && !inHandler_) {
        timer_.start(interval_);
    } else {
        timer_.stop();
    }
}

void TickTimer::OnTimeout() {
    if (!enabled_ || !started_ || held_ || inHandler_) return;
    struct HandlerScope {
        TickTimer& timer;
        explicit HandlerScope(TickTimer& t) : timer(t) { timer.inHandler_ = true; }
        ~HandlerScope() {
            timer.inHandler_ = false;
            timer.Rearm();
        }
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;
    } scope(*this);
    if (handler_) handler_();
}

}  // namespace pelm
