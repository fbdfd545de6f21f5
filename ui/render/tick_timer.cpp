#include "ui/render/tick_timer.h"

namespace pelm {

TickTimer::TickTimer(QObject* parent) : TickTimer(std::make_unique<TimerWait>(), parent) {}

TickTimer::TickTimer(std::unique_ptr<OneShotWait> wait, QObject* parent) : QObject(parent), wait_(std::move(wait)) {
    // One shot per wait: the next wait is started by hand once the tick has
    // been handled, so ticks can neither pile up nor be caught up.
    wait_->SetOnTimeout([this] { OnTimeout(); });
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
        wait_->Start(interval_);
    } else {
        wait_->Stop();
    }
}

// A wait runs only while ticks may come (Rearm stops it otherwise, and inside
// the handler), so a wait that ends is a tick.
void TickTimer::OnTimeout() {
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
