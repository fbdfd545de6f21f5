// The single wait the tick timer runs on: started for a number of
// milliseconds, it calls back once when they are up unless stopped or started
// again first. The game uses a precise QTimer; tests put a clock of their own
// in its place and move it by hand.
#pragma once

#include <QTimer>

#include <functional>

namespace pelm {

class OneShotWait {
public:
    virtual ~OneShotWait() = default;
    // What runs when a wait ends. Set once, before the first Start.
    virtual void SetOnTimeout(std::function<void()> onTimeout) = 0;
    // Starts a wait of `ms` afresh; a running wait is dropped.
    virtual void Start(int ms) = 0;
    virtual void Stop() = 0;
    virtual bool Active() const = 0;
};

// The wait on the event loop's clock.
class TimerWait : public OneShotWait {
public:
    TimerWait();
    void SetOnTimeout(std::function<void()> onTimeout) override;
    void Start(int ms) override { timer_.start(ms); }
    void Stop() override { timer_.stop(); }
    bool Active() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> onTimeout_;
};

}  // namespace pelm
