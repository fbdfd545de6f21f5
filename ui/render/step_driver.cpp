/*
 * Runs the step function from a single-shot QTimer; starting a running timer restarts its
 * countdown, which is how a later request replaces an earlier one.
 */
#include "ui/render/step_driver.h"

#include <algorithm>

namespace pelm {

StepDriver::StepDriver(std::function<void()> step, QObject* parent) : QObject(parent), step_(std::move(step)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        if (step_) step_();
    });
}

void StepDriver::Schedule(int delayMs) { timer_.start(std::max(delayMs, 0)); }

void StepDriver::Cancel() { timer_.stop(); }

}  // namespace pelm
