#include "ui/render/one_shot_wait.h"

namespace pelm {

TimerWait::TimerWait() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (onTimeout_) onTimeout_();
    });
}

void TimerWait::SetOnTimeout(std::function<void()> onTimeout) { onTimeout_ = std::move(onTimeout); }

}  // namespace pelm
