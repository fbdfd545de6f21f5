// The game's tick timer: one tick at a time on the UI thread,
// never queued, never caught up. After a tick the next wait of one full
// interval starts only when the handler has returned and the timer is not
// held. A change of Enabled or Interval to a new value starts the wait afresh
// (from inside the handler: the new wait starts when the handler returns).
//
// Usage:
//   pelm::TickTimer timer;                      // enabled, 200 ms, but not started
//   timer.SetHandler([&] { OnTick(); });
//   ... start-up steps ...
//   timer.Start();                               // start-up done: ticks may come
//   // in the tick handler, after the game's tick:
//   if (game.Resolving()) timer.Hold();          // no wait while the resolution runs
//   // when the resolution is over (after the last Game::Step()):
//   if (!game.Resolving()) timer.Release();      // the next wait starts now
// Host::SetTimerEnabled/TimerInterval/SetTimerInterval map to
// SetEnabled/Interval/SetInterval one to one.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/render/one_shot_wait.h"

namespace pelm {

class TickTimer : public QObject {
public:
    explicit TickTimer(QObject* parent = nullptr);
    // Runs on `wait` in place of the event loop's clock (tests move it by hand).
    explicit TickTimer(std::unique_ptr<OneShotWait> wait, QObject* parent = nullptr);

    // The tick. It must not let an exception out: Qt's event loop cannot
    // carry one (the window's handlers catch and report their errors).
    void SetHandler(std::function<void()> handler);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);  // the same value: nothing happens
    uint16_t Interval() const { return interval_; }
    void SetInterval(uint16_t ms);  // 0 becomes 1000; the same value: nothing happens

    // No tick comes before Start(), whatever Enabled says. A second call does nothing.
    void Start();
    bool Started() const { return started_; }

    // While held, no wait runs and no tick comes. Release starts a full wait.
    // Holding twice or releasing an unheld timer does nothing.
    void Hold();
    void Release();
    bool Held() const { return held_; }

    // A wait is running: a tick will come when it ends.
    bool Waiting() const { return wait_->Active(); }

private:
    void OnTimeout();
    // Starts a full wait if ticks may come now, otherwise stops the wait.
    void Rearm();

    std::unique_ptr<OneShotWait> wait_;
    std::function<void()> handler_;
    bool enabled_ = true;
    uint16_t interval_ = 200;
    bool started_ = false;
    bool held_ = false;
    bool inHandler_ = false;
};

}  // namespace pelm
