// Drives a resolution step by step: Host::ScheduleStep(ms) becomes one call
// of the step function ms from now, on the UI thread (precise single shot).
//
// Usage:
//   pelm::StepDriver steps([&] { game.Step(); /* then: release the tick timer if done */ });
//   void MainWindow::ScheduleStep(int delayMs) { steps.Schedule(delayMs); }
// At most one step is pending: a new Schedule replaces a pending one, so a
// step is never run twice for one request.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace pelm {

class StepDriver : public QObject {
public:
    explicit StepDriver(std::function<void()> step, QObject* parent = nullptr);

    void Schedule(int delayMs);  // negative counts as 0: as soon as the event loop runs
    void Cancel();
    bool Pending() const { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> step_;
};

}  // namespace pelm
